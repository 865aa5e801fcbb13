/*
 * Surrounds the game with what a device would give it, drives it frame by frame and takes it down
 * again. Setup fills engine-wide singletons (file search paths, the director's view, the clock and
 * random sources), so the session owns state that outlives its own members unless `shutdown`
 * undoes it. Each step lets the game run for `dt` and then adds that to `clock`, which a pinned
 * wall clock reads back through a captured `this`. The camera preview is polled once per step by
 * comparing serial numbers.
 */
#include "hosts/common/HostSession.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "android/desktop/DesktopJavaSide.h"
#include "android/desktop/JavaSideSettings.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/io/FileUtils.h"
#include "engine/image/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "game/bridges/CameraHelper.h"
#include "hosts/common/GameApplication.h"

namespace hosts {

// Folds "." and ".." by text alone, so symbolic links are not resolved: "build/../assets/" from
// /home/u gives "/home/u/assets". When the working directory cannot be read, the path is used as
// given. A lone "/" keeps its slash.
std::string absolutePath(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    std::string s = (ec ? std::filesystem::path(path) : p.lexically_normal()).string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

HostSession::HostSession(const HostOptions& o) : options(o) {}

HostSession::~HostSession() { shutdown(); }

// The assets are checked before any folder is made, so a mistyped assets path leaves nothing
// behind on disk.
bool HostSession::prepare() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string assets = absolutePath(options.assets);
    if (!files->isDirectoryExist(assets)) {
        engine::log("host: no assets at %s (run build/bin/assetgen --out build/assets)", assets.c_str());
        return false;
    }
    writableFolder = absolutePath(options.writable.empty() ? defaultWritableFolder() : options.writable);
    storageFolder = absolutePath(options.storage.empty() ? defaultStorageFolder() : options.storage);
    for (const std::string& folder : {writableFolder, storageFolder}) {
        if (!files->createDirectory(folder)) {
            engine::log("host: cannot make the folder %s", folder.c_str());
            return false;
        }
    }
    files->setSearchPaths({assets});
    files->setWritablePath(writableFolder);

    if (options.seed) {
        // The game seeds from the wall clock and names files by it; pinned to
        // the host's own clock, two runs see the same times.
        engine::setWallClockSource([this] {
            // Split in whole microseconds to keep both fields integral: a clock of 1.5 s gives
            // 1500000, so the epoch plus 1 second and 500000 microseconds. The source reads
            // `clock` live, so time stands still within a frame.
            double micros = std::floor(clock * 1e6);
            int64_t whole = static_cast<int64_t>(micros);
            return engine::WallTime{kPinnedEpochSeconds + whole / 1000000, whole % 1000000};
        });
        long seed = *options.seed;
        // The generator carries its own state inside the lambda and wraps modulo 2^64. Seed 0
        // starts it at 1. The shift by 33 keeps the top 31 bits, since the low bits of such a
        // generator repeat quickly; results therefore stay below 2^31.
        uint64_t state = static_cast<uint64_t>(seed) * 0x9E3779B97F4A7C15ull + 1;
        engine::setArc4RandomSource([state]() mutable {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            return static_cast<uint32_t>(state >> 33);
        });
    }

    android::JavaSideSettings settings = android::JavaSideSettings::desktopDefaults();
    settings.storageRoot = storageFolder;
    settings.cameraPictureFile = options.cameraPicture.empty() ? "" : absolutePath(options.cameraPicture);
    settings.albumPictureFile = options.albumPicture.empty() ? "" : absolutePath(options.albumPicture);
    settings.moreGameUrl = options.moreGamesUrl;
    javaSide = std::make_unique<android::DesktopJavaSide>(settings);

    engine::Director* director = engine::Director::getInstance();
    // The hook just raises a flag, so the frame in progress finishes before the host's loop sees
    // it and tears down.
    director->setEndHook([this] { endRequested = true; });
    // The device hands the game its view with the frame already sized, as a
    // phone's platform does; the game reads the frame size from it at launch.
    if (!director->getOpenGLView()) {
        engine::GLView* view = engine::GLView::create("My Game");
        view->setFrameSize(static_cast<float>(options.frameWidth), static_cast<float>(options.frameHeight));
        director->setOpenGLView(view);
    }
    return true;
}

bool HostSession::launch() {
    if (application) return true;
    application = createGameApplication();
    if (!application || !application->launchFinished()) {
        engine::log("host: the game did not start");
        return false;
    }
    if (options.seed) engine::seedRandom(*options.seed);
    return true;
}

// The order matters: settling first lets a camera change show in this very frame, and the clock
// moves last, so the first frame sees 0 and, with steps of 0.02, the third sees 0.04.
void HostSession::stepFrame(double dt, bool settleJavaSide) {
    if (settleJavaSide && javaSide) javaSide->waitUntilIdle();
    syncCameraPreview();
    engine::Director::getInstance()->mainLoop(static_cast<float>(dt));
    clock += dt;
}

void HostSession::syncCameraPreview() {
    engine::Director* director = engine::Director::getInstance();
    engine::Renderer* renderer = director->getRenderer();
    if (!renderer || !javaSide) return;
    const uint64_t serial = javaSide->getPreviewSerial();
    if (serial == previewSerial) return;
    // Stored before the picture is fetched, so a preview that yields no image is tried once per
    // serial and not again every frame.
    previewSerial = serial;
    // The preview shows the picture the camera will hand over, and no more of it can be shown.
    engine::Image* image = javaSide->newPreviewImage(CameraHelper::largestShownRows());
    if (!image) {
        renderer->setBackdrop(nullptr);
        return;
    }
    engine::Texture2D* texture = engine::Texture2D::createWithImage(image);
    image->release();
    engine::Sprite* preview = texture ? engine::Sprite::createWithTexture(texture) : nullptr;
    if (!preview) {
        renderer->setBackdrop(nullptr);
        return;
    }
    // As a phone's preview fills its view: the visible screen covered, aspect kept, centred.
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = preview->getContentSize();
    if (size.width > 0.0f && size.height > 0.0f) {
        // The larger ratio covers the screen and lets the rest overhang. A 480x640 preview on
        // 640x960 has ratios 1.33 and 1.5; 1.5 makes it 720x960, with 40 points cut off at each
        // side.
        preview->setScale(std::max(visible.width / size.width, visible.height / size.height));
    }
    preview->setPosition(engine::Vec2(origin.x + visible.width * 0.5f, origin.y + visible.height * 0.5f));
    renderer->setBackdrop(preview);
}

// The flag makes background and foreground calls strictly alternate, however often the host
// reports them, and nothing is passed on before `launch` has made the application.
void HostSession::enterBackground() {
    if (inBackground || !application) return;
    inBackground = true;
    application->didEnterBackground();
}

void HostSession::enterForeground() {
    if (!inBackground || !application) return;
    inBackground = false;
    application->willEnterForeground();
}

// Runs once; the hosts call it themselves and the destructor calls it again as a fallback for
// early exits.
void HostSession::shutdown() {
    if (shutDown) return;
    shutDown = true;
    application.reset();
    // Asks for a living director first, because plain `getInstance` could create one just to
    // destroy it.
    if (engine::Director::getInstanceIfAlive()) {
        // The preview's texture belongs to the host's context, still current here.
        if (engine::Renderer* renderer = engine::Director::getInstance()->getRenderer()) {
            renderer->setBackdrop(nullptr);
        }
        engine::Director::getInstance()->setRenderer(nullptr);
        engine::Director::destroyInstance();
    }
    // Cached textures hold GL names of the host's context, which is still current here.
    engine::TextureCache::destroyInstance();
    javaSide.reset();
    if (options.seed) {
        // The clock source captured `this`, so it must be gone before the session is.
        engine::setWallClockSource({});
        engine::setArc4RandomSource({});
    }
}

}  // namespace hosts
