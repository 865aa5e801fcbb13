/*
 * Puts the game on top of the engine fixture for one test, with temporary folders, asset paths and
 * a desktop Java side, and takes it apart again afterwards. Game state and game singletons go
 * first, while the director still exists, then the engine's own, and the folders last. The other
 * methods load characters and look at the result through the running scene and the recorded audio
 * calls.
 */
#include "tests/support/GameFixture.h"

#include <stdlib.h>

#include <filesystem>

#include "android/desktop/DesktopJavaSide.h"
#include "android/jni/JavaMethodRegistry.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "framework/KeyBackEvent.h"
#include "framework/SoundPlayer.h"
#include "game/app/GameState.h"
#include "game/flow/GameControl.h"

namespace testing_support {

namespace {
std::string makeTempFolder(const char* label) {
    // mkdtemp() writes over the six X in place, so it needs a buffer it can change and not a
    // literal. The folder it creates has a name no other run is using.
    std::string pattern = std::string("/tmp/cupcake-") + label + "-XXXXXX";
    std::string folder = mkdtemp(pattern.data());
    return folder;
}
}  // namespace

GameFixture::GameFixture() = default;
// Defined here because the header only declares DesktopJavaSide, and the unique_ptr needs the full
// type to delete it.
GameFixture::~GameFixture() = default;

void GameFixture::SetUp() {
    EngineFixture::SetUp();
    resetGameState();
    writable = makeTempFolder("writable") + "/";
    storage = makeTempFolder("storage");
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({CUPCAKE_ASSET_DIR});
    files->setWritablePath(writable);
    engine::Settings::destroyInstance();
    engine::AudioEngine::destroyInstance();
    android::JavaMethodRegistry::getInstance().reset();
    android::JavaSideSettings settings;
    settings.storageRoot = storage;
    javaSide = std::make_unique<android::DesktopJavaSide>(settings);
    // The drand48 family starts from the same point in each test, so its numbers repeat from run
    // to run.
    srand48(1234);
}

void GameFixture::TearDown() {
    // While the engine still runs: the records' pieces release through it.
    resetGameState();
    // Asking first avoids creating a GameControl just to reset it.
    if (GameControl::hasInstance()) GameControl::getInstance()->reset();
    GameControl::destroyInstance();
    KeyBackEvent::destroyInstance();
    SoundPlayer::destroyInstance();
    EngineFixture::TearDown();
    engine::ArmatureDataManager::destroyInstance();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::AudioEngine::destroyInstance();
    engine::Settings::destroyInstance();
    javaSide.reset();
    android::JavaMethodRegistry::getInstance().reset();
    std::filesystem::remove_all(writable);
    std::filesystem::remove_all(storage);
}

testing::AssertionResult GameFixture::registerCharacters(const std::vector<int>& numbers) {
    for (int n : numbers) {
        const std::string path = "npc" + std::to_string(n) + "/NewAnimation" + std::to_string(n) + ".ExportJson";
        // Stops at the first file that fails; the characters before it stay registered.
        if (!engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path)) {
            return testing::AssertionFailure() << "no armature " << path;
        }
    }
    return testing::AssertionSuccess();
}

engine::Node* GameFixture::runningScreen() const {
    engine::Scene* scene = director()->getRunningScene();
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) scene = transition->getInScene();
    // Tested after the transition is swapped for its incoming scene, so an empty incoming scene
    // gives null as well.
    if (!scene || scene->getChildren().empty()) return nullptr;
    return scene->getChildren().at(0);
}

bool GameFixture::audioPlayed(const std::string& call, const std::string& path) const {
    auto* recorder = dynamic_cast<engine::RecordingBackend*>(engine::AudioEngine::getInstance()->getBackend());
    // With any other backend nothing was recorded, so the answer is the same false as for a sound
    // that was not played.
    if (!recorder) return false;
    for (const auto& c : recorder->getCalls()) {
        if (c.name == call && c.path == path) return true;
    }
    return false;
}

}  // namespace testing_support
