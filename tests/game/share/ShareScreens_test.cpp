// What the two share overlays have in common: the touch barrier, the back key
// and close button, and the album save with its two dialogs.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "android/desktop/DesktopJavaSide.h"
#include "engine/core/GLView.h"
#include "framework/RWVisibleRect.h"
#include "engine/image/Image.h"
#include "game/data/GameData.h"
#include "game/share/SharePeople.h"
#include "game/share/SharePeople2.h"
#include "tests/game/share/ShareFixture.h"
#include "engine/render/Renderer.h"
#include "tests/support/GLFixture.h"

using namespace engine;

namespace {

enum class Screen { Party, Group };

/// The overlays as they are, plus a way to hold the "saving" flag.
struct PartyProbe : SharePeople {
    void hold() { saving = true; }
};
struct GroupProbe : SharePeople2 {
    void hold() { saving = true; }
};

std::string screenName(const ::testing::TestParamInfo<Screen>& info) {
    return info.param == Screen::Party ? "SharePeople" : "SharePeople2";
}

class ShareScreensTest : public share_test::ShareFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        ShareFixture::SetUp();
        ASSERT_TRUE(registerCharacters());
        showHost();
    }
    /// Opens the overlay as its screen does: the party's on the scene at z 200
    /// (after saving a party picture), the photo corner's on its host at z 1.
    ByBaseStep* open() {
        ByBaseStep* overlay = nullptr;
        if (GetParam() == Screen::Party) {
            writePicture(GameData::newSharePath(), 400, 500, Color4B(230, 120, 40, 255));
            overlay = createInit<PartyProbe>();
            if (overlay) scene()->addChild(overlay, 200);
        } else {
            overlay = createInit<GroupProbe>();
            if (overlay) host->addChild(overlay, 1);
        }
        step(2);
        return overlay;
    }
    static bool saving(ByBaseStep* overlay) {
        if (auto* p = dynamic_cast<SharePeople*>(overlay)) return p->isSaving();
        return static_cast<SharePeople2*>(overlay)->isSaving();
    }
    std::vector<std::string> albumPictures() const {
        std::vector<std::string> out;
        for (const std::string& f : filesIn(albumFolder()))
            if (f.size() > 4 && f.compare(f.size() - 4, 4, ".jpg") == 0) out.push_back(f);
        return out;
    }
};

TEST_P(ShareScreensTest, TakesEveryTouchWhileUpAndTheCloseButtonRemovesIt) {
    ByBaseStep* overlay = open();
    ASSERT_NE(overlay, nullptr);
    overlay->retain();
    for (Vec2 p : {Vec2(320, 500), Vec2(20, 20), Vec2(620, 940)}) tap(p.x, p.y);
    EXPECT_EQ(host->touches, 0);
    tapWidget(overlay->getUiRoot(), "album_btn_close");
    step();
    EXPECT_EQ(overlay->getParent(), nullptr);
    tap(320, 500);
    EXPECT_EQ(host->touches, 1);
    overlay->release();
}

TEST_P(ShareScreensTest, TheBackKeyClosesOnlyTheOverlay) {
    ByBaseStep* overlay = open();
    ASSERT_NE(overlay, nullptr);
    overlay->retain();
    pressBack();
    step();
    EXPECT_EQ(overlay->getParent(), nullptr);
    EXPECT_TRUE(dialogs().empty()) << "the scene's start-over question must not come up";
    EXPECT_NE(host->getParent(), nullptr);
    overlay->release();
    // The next press goes to the scene again.
    pressBack();
    step();
    EXPECT_EQ(dialogs().size(), 1u);
}

TEST_P(ShareScreensTest, TheAlbumKeepsAJpegAndSaysSoWithInputBackOn) {
    testing_support::GLHarness gl(640, 960);
    ASSERT_TRUE(gl.ok());
    ByBaseStep* overlay = open();
    ASSERT_NE(overlay, nullptr);
    // The album asks for the storage root while it saves: input is off by then.
    std::vector<bool> inputWhileSaving;
    android::JavaMethodRegistry::getInstance().registerStaticMethod(
        android::java::kSystemFunctionClass, "getSdCardPath", "()Ljava/lang/String;",
        [&](const android::JavaArgs&) {
            inputWhileSaving.push_back(inputOn());
            return android::JavaValue(storage);
        });
    tapWidget(overlay->getUiRoot(), "album_btn_album");
    step();
    EXPECT_EQ(inputWhileSaving, std::vector<bool>{false});
    const std::vector<std::string> pictures = albumPictures();
    ASSERT_EQ(pictures.size(), 1u);
    auto* image = new Image();
    EXPECT_TRUE(image->initWithImageFile(pictures[0]));
    if (GetParam() == Screen::Party) {
        EXPECT_EQ(image->getWidth(), 400);
        EXPECT_EQ(image->getHeight(), 500);
    } else {
        EXPECT_EQ(image->getWidth(), 464);
        EXPECT_EQ(image->getHeight(), 510);
    }
    image->release();
    EXPECT_EQ(dialogs(), std::vector<std::string>{kSaved});
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(saving(overlay));
    // The dialog is in front of the overlay: its OK button takes the tap.
    advance(0.3);
    tapDialogOk();
    EXPECT_TRUE(dialogs().empty());
    tapWidget(overlay->getUiRoot(), "album_btn_album");
    step();
    EXPECT_EQ(dialogs(), std::vector<std::string>{kSaved});
}

TEST_P(ShareScreensTest, AnAlbumThatCannotBeWrittenSaysSoWithInputBackOn) {
    testing_support::GLHarness gl(640, 960);
    ASSERT_TRUE(gl.ok());
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> undo;
        const char* logLine = "";  ///< a line the failure must have written
    };
    rlimit fileSize{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &fileSize), 0);
    const Case cases[] = {
        {"no storage root", [&] { useStorageRoot(""); }, [&] { useStorageRoot(storage); }},
        {"a storage root that is gone", [&] { useStorageRoot(storage + "/unmounted"); },
         [&] { useStorageRoot(storage); }},
        {"a file where the album folder goes",
         [&] {
             std::filesystem::remove_all(albumFolder());
             std::ofstream(albumFolder()) << "not a folder";
         },
         [&] { std::filesystem::remove(albumFolder()); }},
        // A full card: no file may grow beyond 64 bytes (the write fails instead of raising the signal).
        {"a full storage",
         [&] {
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit tiny = fileSize;
             tiny.rlim_cur = 64;
             setrlimit(RLIMIT_FSIZE, &tiny);
         },
         [&] {
             setrlimit(RLIMIT_FSIZE, &fileSize);
             std::signal(SIGXFSZ, SIG_DFL);
         },
         "File too large"},
    };
    ByBaseStep* overlay = open();
    ASSERT_NE(overlay, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        tapWidget(overlay->getUiRoot(), "album_btn_album");
        step();
        EXPECT_EQ(dialogs(), std::vector<std::string>{kNotSaved});
        // Set CUPCAKE_SHOTS to a folder to keep the dialog's picture.
        if (const char* keep = std::getenv("CUPCAKE_SHOTS"); keep && &c == &cases[0]) {
            advance(0.3);
            gl.renderer()->saveScreenshot(std::string(keep) + "/" + screenName({GetParam(), 0}) + "-not-saved.png");
        }
        EXPECT_TRUE(inputOn());
        EXPECT_FALSE(saving(overlay));
        EXPECT_TRUE(log.contains(c.logLine));
        c.undo();
        EXPECT_TRUE(albumPictures().empty());
        closeDialogs();
    }
}

TEST_P(ShareScreensTest, TheAlbumButtonDoesNothingWhileASaveIsRunning) {
    testing_support::GLHarness gl(640, 960);
    ASSERT_TRUE(gl.ok());
    ByBaseStep* overlay = open();
    ASSERT_NE(overlay, nullptr);
    // The album answers before the save returns, so a second tap can only come
    // while the flag is held; held here by hand.
    ui::Widget* album = ui::Helper::seekWidgetByName(overlay->getUiRoot(), "album_btn_album");
    ASSERT_NE(album, nullptr);
    if (auto* p = dynamic_cast<PartyProbe*>(overlay)) p->hold();
    if (auto* g = dynamic_cast<GroupProbe*>(overlay)) g->hold();
    overlay->touchEnd(album);
    step();
    EXPECT_TRUE(albumPictures().empty());
    EXPECT_TRUE(dialogs().empty());
}

TEST_P(ShareScreensTest, ThePictureWindowLiesInTheFramesOpeningOnEveryFrameShape) {
    // Lower-left corner and size of the picture window; the frame's opening is 464 x 510.
    const Rect window = GetParam() == Screen::Party ? Rect(90, 254, 459, 495) : Rect(85, 250, 464, 510);
    for (Size frame : {Size(640, 960), Size(640, 1136), Size(768, 1024)}) {
        SCOPED_TRACE(::testing::Message() << frame.width << "x" << frame.height);
        GLView* view = GLView::create("My Game");
        view->setFrameSize(frame.width, frame.height);
        Director::getInstance()->setOpenGLView(view);
        namespaceRW::RWVisibleRect::setupVisibleRect(frame, Size(640, 960));
        ByBaseStep* overlay = open();
        ASSERT_NE(overlay, nullptr);
        ui::Widget* box = ui::Helper::seekWidgetByName(overlay->getUiRoot(), "album_bg");
        ASSERT_NE(box, nullptr);
        const Size s = box->getContentSize();
        const Vec2 centre = box->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
        const Vec2 low = namespaceRW::RWVisibleRect::getRealPoint(window.origin.x, window.origin.y);
        EXPECT_GE(low.x, centre.x - 232.5f);
        EXPECT_GE(low.y, centre.y - 255.5f);
        EXPECT_LE(low.x + window.size.width, centre.x + 232.5f);
        EXPECT_LE(low.y + window.size.height, centre.y + 255.5f);
        overlay->removeFromParent();
        step();
    }
}

INSTANTIATE_TEST_SUITE_P(Both, ShareScreensTest, ::testing::Values(Screen::Party, Screen::Group), screenName);

}  // namespace
