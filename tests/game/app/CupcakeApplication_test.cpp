/*
 * Drives the application from launch through the logo, the intro and the title screen, and into
 * the background and back. A test first prepares what the launch will find, such as a view or
 * damaged assets, then calls launchFinished, moves the game clock on and looks at the running
 * screen, GameControl's changing flag, the log and the recorded Java calls. The early screens
 * change by themselves on timers, so many waits are chosen to end just before or just after such a
 * moment. Damaged assets bring out the paths on which a screen cannot be built.
 */
#include "game/app/CupcakeApplication.h"

#include <gtest/gtest.h>
#include <unistd.h>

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
#include "framework/MyDialog.h"
#include "game/app/LoadingLayer.h"
#include "game/eating/AnimaLayer.h"
#include "game/flow/BaseScene.h"
#include "game/flow/GameControl.h"
#include "game/screens/HomeLayer.h"
#include "tests/support/GameFixture.h"
#include "tests/support/GoneProcess.h"

using namespace engine;

namespace {

class CupcakeApplicationTest : public testing_support::GameFixture {
protected:
    int javaCalls(const char* cls, const char* method) {
        return static_cast<int>(android::JavaMethodRegistry::getInstance().callsOf(cls, method).size());
    }
    // Looks only at the direct children of the running screen and gives null when none is an
    // armature, which is also how a logo that could not be loaded shows itself.
    Armature* logo() {
        for (Node* child : runningScreen()->getChildren()) {
            if (auto* a = dynamic_cast<Armature*>(child)) return a;
        }
        return nullptr;
    }
    /// Files found ahead of the generated assets: `files` (asset path → contents) stand for damaged ones.
    void shadowAssets(const std::vector<std::pair<std::string, std::string>>& files) {
        const std::filesystem::path shadow = std::filesystem::path(writable) / "shadow";
        for (const auto& [path, contents] : files) {
            std::filesystem::create_directories((shadow / path).parent_path());
            std::ofstream(shadow / path, std::ios::binary) << contents;
        }
        std::vector<std::string> paths = FileUtils::getInstance()->getSearchPaths();
        // The shadow folder goes to the front because the first search path that has a file wins.
        // It has to be in place before the screens that use those files are built, so tests call
        // this ahead of launchFinished.
        paths.insert(paths.begin(), shadow.string() + "/");
        FileUtils::getInstance()->setSearchPaths(paths);
    }
    // The dialog hangs on the running scene, beside the screen and not inside it. The result is
    // null when no dialog is open or no scene is running.
    static MyDialog* openDialog() {
        BaseScene* scene = GameControl::getInstance()->getCurentScene();
        for (Node* child : scene ? scene->getChildren() : Vector<Node*>()) {
            if (auto* dialog = dynamic_cast<MyDialog*>(child)) return dialog;
        }
        return nullptr;
    }
    // Each test gets its own application. Making it launches nothing, which leaves room to set a
    // view or shadow assets first.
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
    // The first screen comes in without a fade, so two steps after the launch no change may be
    // under way.
    EXPECT_FALSE(GameControl::getInstance()->isChanging());
}

TEST_F(CupcakeApplicationTest, AViewThatIsThereIsKeptWithItsFrame) {
    GLView* view = GLView::create("host view");
    view->setFrameSize(768, 1024);
    director()->setOpenGLView(view);
    app.launchFinished();
    // The scale is the smaller of 768 / 640 = 1.2 and 1024 / 960 = 1.0667, which gives 768 /
    // 1.0667 = 720 by 1024 / 1.0667 = 960.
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
    // The count runs from the launch on, so one means that neither the launch nor going into the
    // background asked for a full screen ad.
    EXPECT_EQ(javaCalls(android::java::kAdsClass, "requestFullScreenAd"), 1);
    EXPECT_TRUE(audioPlayed("resumeBackgroundMusic", ""));
}

TEST_F(CupcakeApplicationTest, TheLogoHopsToTheIntroSevenTenthsAfterItsAnimationCompletes) {
    app.launchFinished();
    step();
    Armature* armature = logo();
    ASSERT_NE(armature, nullptr);
    // Keeps the screen's own callback so that the test can first feed it single events by hand and
    // later wrap it.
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
    // The wrapper takes the callback's place to note the completion, and must pass each event on,
    // or the screen would never learn that its logo has ended.
    armature->getAnimation()->setMovementEventCallFunc(
        [&](Armature* a, MovementEventType type, const std::string& id) {
            if (type == MovementEventType::COMPLETE) completed = true;
            screenCallback(a, type, id);
        });
    for (int i = 0; i < 600 && !completed; ++i) step();
    ASSERT_TRUE(completed) << "the logo animation must complete";
    // The characters are not loaded at the completion itself; they are expected only once the 0.7
    // s have passed and the change begins.
    EXPECT_EQ(ArmatureDataManager::getInstance()->isFileRegistered("npc1/NewAnimation1.ExportJson"), false);
    // Brackets the delay: 0.65 s after the completion nothing has begun, and at 0.75 s the change
    // is running. The further 0.6 s let it finish.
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
    // A lone brace is not valid JSON, so the file is found but gives no armature.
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

TEST_F(CupcakeApplicationTest, WithoutAnIntroTheLogoGoesOnToTheTitle) {
    // Damaging this background is enough to keep the intro from being built, while the title's own
    // files stay intact.
    shadowAssets({{"PNG/Kitchen/background.jpg", "not a picture"}});
    app.launchFinished();
    advance(4.0);
    EXPECT_NE(dynamic_cast<HomeLayer*>(runningScreen()), nullptr);
    EXPECT_EQ(log.count("LoadingLayer: the intro (AnimaLayer) could not be built; the title screen follows"), 1);
    // The intro was the first showing; the next one is the party.
    EXPECT_FALSE(AnimaLayer::isFirt);
}

/// A screen that moves on by itself to a title screen that cannot be built:
/// it stays, and its back key opens the title's exit question.
struct StrandedCase {
    const char* name;
    // Asset paths with the contents that shadow them, as shadowAssets takes them.
    std::vector<std::pair<std::string, std::string>> damaged;
    double seconds;  ///< from the launch until the screen has tried to open the title
    // The exact log line expected once after the wait; it proves that the title was tried and
    // failed, and not merely that time ran out.
    const char* line;
};

// Adds the parameter to the application fixture, so the cases can use its helpers for shadowed
// assets and dialogs.
class CupcakeApplicationStranded : public CupcakeApplicationTest,
                                   public testing::WithParamInterface<StrandedCase> {};

TEST_P(CupcakeApplicationStranded, TheBackKeyAsksToExit) {
    shadowAssets(GetParam().damaged);
    app.launchFinished();
    step();
    // Before the hop the back key of a screen that moves on by itself does nothing.
    pressBack();
    step();
    EXPECT_EQ(openDialog(), nullptr);
    advance(GetParam().seconds);
    ASSERT_EQ(log.count(GetParam().line), 1) << GetParam().line;
    Node* screen = runningScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(dynamic_cast<HomeLayer*>(screen), nullptr);
    // The failed attempt must not leave the change flag set, since the screen that stays is still
    // in use.
    EXPECT_FALSE(GameControl::getInstance()->isChanging());
    pressBack();
    step();
    MyDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getMessage(), "Are you sure you want to exit this game?");
    // No closes it and the screen stays; the key opens it again.
    dialog->callback(dialog, 0, 1);
    // The callback was called by hand, so the test takes the dialog away itself; left in place, it
    // would be found again below and hide a back key that does nothing.
    dialog->removeFromParent();
    step();
    EXPECT_EQ(runningScreen(), screen);
    pressBack();
    step();
    EXPECT_NE(openDialog(), nullptr);
}

// The first case damages only the title's background, so the logo hands over to the intro and the
// intro is stranded after 3.0 + 0.7 + 6.5 = 10.2 s. The second damages the intro's background too,
// so the logo has nowhere to go and is stranded itself within 4 s.
INSTANTIATE_TEST_SUITE_P(
    Screens, CupcakeApplicationStranded,
    testing::Values(StrandedCase{"intro",
                                 {{"PNG/Cake shop/background.jpg", "not a picture"}},
                                 3.0 + 0.7 + 6.5,
                                 "AnimaLayer: the title screen (HomeLayer) could not be built; staying, the back key "
                                 "asks to exit"},
                    StrandedCase{"logo",
                                 {{"PNG/Kitchen/background.jpg", "not a picture"},
                                  {"PNG/Cake shop/background.jpg", "not a picture"}},
                                 4.0,
                                 "LoadingLayer: the title screen (HomeLayer) could not be built; staying, the back "
                                 "key asks to exit"}),
    [](const testing::TestParamInfo<StrandedCase>& info) { return std::string(info.param.name); });

TEST_F(CupcakeApplicationTest, LaunchingRemovesTheStaleTemporariesOfEveryFolderTheGameSavesInto) {
    const pid_t gone = testing_support::goneProcessId();
    ASSERT_GT(gone, 0);
    // A temporary is named after its target with a dot in front and the writer's process id
    // behind: for process 4321, myHead1.png becomes .myHead1.png.tmp.4321.0. Only the id tells a
    // stale file from one still being written.
    const std::string stale = ".tmp." + std::to_string(gone) + ".0";
    const std::string live = ".tmp." + std::to_string(::getppid()) + ".0";  // alive, and not this process
    const std::string album = storage + "/quillaby";
    const std::string share = album + "/share";
    std::filesystem::create_directories(share);
    // One stale file for each of the three folders, so a folder left out of the cleaning shows up
    // by its path.
    const std::vector<std::string> removed = {writable + ".myHead1.png" + stale, album + "/.1767225613983.jpg" + stale,
                                              share + "/.-12345.png" + stale};
    // A living process's temporary and finished pictures with ordinary names must all survive the
    // launch.
    const std::vector<std::string> kept = {writable + ".myHead2.png" + live, writable + "myHead3.png",
                                           share + "/-12345.png"};
    // The files have to be there before launchFinished, because the launch does the cleaning.
    for (const std::string& path : removed) std::ofstream(path) << "part";
    for (const std::string& path : kept) std::ofstream(path) << "kept";
    app.launchFinished();
    for (const std::string& path : removed) EXPECT_FALSE(std::filesystem::exists(path)) << path;
    for (const std::string& path : kept) EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

}  // namespace
