#include "game/app/CupcakeApplication.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "android/JavaClassNames.h"
#include "android/jni/JavaMethodRegistry.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/io/FileUtils.h"
#include "game/app/LoadingLayer.h"
#include "game/eating/AnimaLayer.h"
#include "game/flow/GameControl.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

class CupcakeApplicationTest : public testing_support::GameFixture {
protected:
    int javaCalls(const char* cls, const char* method) {
        return static_cast<int>(android::JavaMethodRegistry::getInstance().callsOf(cls, method).size());
    }
    Armature* logo() {
        for (Node* child : runningScreen()->getChildren()) {
            if (auto* a = dynamic_cast<Armature*>(child)) return a;
        }
        return nullptr;
    }
    CupcakeApplication app;
};

TEST_F(CupcakeApplicationTest, LaunchMakesTheViewAndShowsTheLogoWithoutAFade) {
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
    EXPECT_TRUE(app.launchFinished());
    ASSERT_NE(director()->getOpenGLView(), nullptr);
    EXPECT_EQ(director()->getOpenGLView()->getTitle(), "My Game");
    EXPECT_FALSE(director()->isDisplayStats());
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(javaCalls(android::java::kAdsClass, "preloadAllAds"), 1);
    EXPECT_FLOAT_EQ(AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.8f);
    step();
    EXPECT_NE(dynamic_cast<LoadingLayer*>(runningScreen()), nullptr);
    EXPECT_TRUE(audioPlayed("playEffect", "bwick/loading.mp3"));
    step();
    EXPECT_FALSE(GameControl::getInstance()->isChanging());
}

TEST_F(CupcakeApplicationTest, AViewThatIsThereIsKeptWithItsFrame) {
    GLView* view = GLView::create("host view");
    view->setFrameSize(768, 1024);
    director()->setOpenGLView(view);
    app.launchFinished();
    EXPECT_EQ(director()->getOpenGLView(), view);
    // The no-border design resolution of the 768 x 1024 frame.
    EXPECT_NEAR(view->getDesignResolutionSize().width, 720.0f, 1e-3f);
    EXPECT_NEAR(view->getDesignResolutionSize().height, 960.0f, 1e-3f);
}

TEST_F(CupcakeApplicationTest, BackgroundStopsTheLoopAndForegroundBringsItBack) {
    app.launchFinished();
    step();
    app.didEnterBackground();
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_TRUE(audioPlayed("pauseBackgroundMusic", ""));
    app.willEnterForeground();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_EQ(javaCalls(android::java::kAdsClass, "requestFullScreenAd"), 1);
    EXPECT_TRUE(audioPlayed("resumeBackgroundMusic", ""));
}

TEST_F(CupcakeApplicationTest, TheLogoHopsToTheIntroSevenTenthsAfterItsAnimationCompletes) {
    app.launchFinished();
    step();
    Armature* armature = logo();
    ASSERT_NE(armature, nullptr);
    ArmatureAnimation::MovementEventCallback screenCallback = armature->getAnimation()->getMovementEventCallFunc();
    ASSERT_TRUE(screenCallback);
    // Start and loop-end events start nothing: 0.75 s on, the characters are still
    // unloaded and no switch has begun (the logo itself takes about two seconds).
    screenCallback(armature, MovementEventType::START, "x");
    screenCallback(armature, MovementEventType::LOOP_COMPLETE, "x");
    advance(0.75);
    EXPECT_FALSE(ArmatureDataManager::getInstance()->isFileRegistered("npc1/NewAnimation1.ExportJson"));
    EXPECT_FALSE(GameControl::getInstance()->isChanging());
    bool completed = false;
    armature->getAnimation()->setMovementEventCallFunc(
        [&](Armature* a, MovementEventType type, const std::string& id) {
            if (type == MovementEventType::COMPLETE) completed = true;
            screenCallback(a, type, id);
        });
    for (int i = 0; i < 600 && !completed; ++i) step();
    ASSERT_TRUE(completed) << "the logo animation must complete";
    EXPECT_EQ(ArmatureDataManager::getInstance()->isFileRegistered("npc1/NewAnimation1.ExportJson"), false);
    advance(0.65);
    EXPECT_FALSE(GameControl::getInstance()->isChanging());
    advance(0.1);
    EXPECT_TRUE(GameControl::getInstance()->isChanging());
    EXPECT_TRUE(ArmatureDataManager::getInstance()->isFileRegistered("npc1/NewAnimation1.ExportJson"));
    EXPECT_NE(ArmatureDataManager::getInstance()->getArmatureData("NewAnimation3"), nullptr);
    advance(0.6);
    EXPECT_NE(dynamic_cast<AnimaLayer*>(runningScreen()), nullptr);
}

TEST_F(CupcakeApplicationTest, WithoutItsArmatureTheLogoMovesOnAfterTheAnimationsTime) {
    // A broken logo file found ahead of the assets' own stands for a missing one.
    const std::filesystem::path shadow = std::filesystem::path(writable) / "shadow";
    std::filesystem::create_directories(shadow / "bwick");
    std::ofstream(shadow / "bwick" / "bwick.ExportJson") << "{";
    std::vector<std::string> paths = FileUtils::getInstance()->getSearchPaths();
    paths.insert(paths.begin(), shadow.string() + "/");
    FileUtils::getInstance()->setSearchPaths(paths);
    app.launchFinished();
    step();
    ASSERT_NE(dynamic_cast<LoadingLayer*>(runningScreen()), nullptr);
    EXPECT_EQ(logo(), nullptr);
    EXPECT_EQ(log.count("LoadingLayer: no logo armature from bwick/bwick.ExportJson; the intro follows after 2 s"), 1);
    // The animation's 2 s, then the usual 0.7 s.
    advance(2.65);
    EXPECT_FALSE(GameControl::getInstance()->isChanging());
    advance(0.1);
    EXPECT_TRUE(GameControl::getInstance()->isChanging());
    advance(0.6);
    EXPECT_NE(dynamic_cast<AnimaLayer*>(runningScreen()), nullptr);
}

}  // namespace
