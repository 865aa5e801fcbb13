/*
 * Plays short text scripts against a launched game session and checks the outcome, the failure
 * report and the calls made on the input device. play() parses a script, hands the session, log,
 * report and optional device to a runner, and runs it; reportText() then reads back what the
 * runner wrote. Session, log and report live for a whole case, so a second play() carries on from
 * the state the first one left. The camera case steps the session itself, without a script.
 */
#include "hosts/headless/ScriptRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "android/JavaClassNames.h"
#include "android/desktop/DesktopJavaSide.h"
#include "android/jni/JavaMethodRegistry.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "framework/KeyBackEvent.h"
#include "framework/SoundPlayer.h"
#include "game/app/GameState.h"
#include "game/flow/GameControl.h"
#include "hosts/common/HostLog.h"
#include "hosts/common/HostSession.h"
#include "hosts/common/SceneQuery.h"
#include "hosts/headless/Script.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/GLFixture.h"

namespace {

/// The real game launched without a renderer, a script played against it, and
/// the failure report captured.
class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // In HelloWorldPlaysToTheFirstScreen the folder is
        // script_runner_HelloWorldPlaysToTheFirstScreen under the temporary directory, so cases do
        // not share files.
        folder = std::filesystem::temp_directory_path() /
                 ("script_runner_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short never reached TearDown, so its folder may still be there.
        std::filesystem::remove_all(folder);
        options.assets = CUPCAKE_ASSET_DIR;
        options.writable = (folder / "writable").string();
        options.storage = (folder / "storage").string();
        options.seed = 1;
        report = std::tmpfile();
        session = std::make_unique<hosts::HostSession>(options);
        // A failed ASSERT returns from SetUp, so launch() runs only after prepare() succeeded.
        // gtest then skips the test body but still calls TearDown.
        ASSERT_TRUE(session->prepare());
        ASSERT_TRUE(session->launch());
    }

    void TearDown() override {
        session.reset();
        // The game's own singletons outlive a session; each case starts afresh.
        GameControl::getInstance()->reset();
        // reset() works through the live instance, so the destruction has to come after it.
        GameControl::destroyInstance();
        KeyBackEvent::destroyInstance();
        SoundPlayer::destroyInstance();
        resetGameState();
        engine::AudioEngine::destroyInstance();
        // tmpfile() returns null when it fails, and fclose() must not be given null. Closing also
        // deletes the temporary file.
        if (report) std::fclose(report);
        std::filesystem::remove_all(folder);
    }

    // A parse error is a non-fatal failure here, so the run still goes ahead with whatever was
    // parsed. The runner lasts for this one call.
    hosts::ScriptRunner::Outcome play(const std::string& text, const std::string& scriptFolder = "",
                                      hosts::ScriptDevice* device = nullptr) {
        hosts::Script script;
        // A script parsed from text has no file of its own, so the folder for its relative picture
        // paths is given by hand. With .../scripts, shots/face.jpg becomes
        // .../scripts/shots/face.jpg.
        script.folder = scriptFolder;
        std::string error;
        EXPECT_TRUE(hosts::Script::parse(text, "t", script, error)) << error;
        hosts::ScriptRunner::Definition def;
        def.session = session.get();
        def.log = &log;
        def.shotsFolder = folder.string();
        def.report = report;
        def.device = device;
        hosts::ScriptRunner runner(def);
        return runner.run(script);
    }

    // Flushes what the runner wrote, goes back to the start and reads to the end in pieces of up
    // to 512 bytes. The position is then at the end again, so a later play() appends and the next
    // call returns the text of all runs so far.
    std::string reportText() const {
        std::fflush(report);
        std::rewind(report);
        std::string text;
        char buffer[512];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, report)) text.append(buffer, n);
        return text;
    }

    std::filesystem::path folder;
    hosts::HostOptions options;
    hosts::HostLog log{nullptr};
    std::FILE* report = nullptr;
    // Owned here. Runners and recording devices hold a plain pointer or reference to it, so it has
    // to stay alive until TearDown.
    std::unique_ptr<hosts::HostSession> session;
};

TEST_F(ScriptRunnerTest, HelloWorldPlaysToTheFirstScreen) {
    EXPECT_EQ(play("wait-screen LoadingLayer 1\nexpect-log \"audio: playEffect bwick/loading.mp3\"\n"),
              hosts::ScriptRunner::Outcome::COMPLETED)
        << reportText();
}

/// A device that writes down what the runner hands it, one word a call, and steps the session.
class RecordingDevice : public hosts::ScriptDevice {
public:
    // Keeps a reference, so the session must outlive the device.
    explicit RecordingDevice(hosts::HostSession& session) : session(session) {}
    // The extra word appears only when joins is true, which tells "began 0 1,1 joined" from "began
    // 0 2,2".
    void touchBegan(int id, engine::Vec2 p, bool joins) override {
        note("began " + std::to_string(id) + at(p) + (joins ? " joined" : ""));
    }
    void touchMoved(int id, engine::Vec2 p) override { note("moved " + std::to_string(id) + at(p)); }
    void touchEnded(int id, engine::Vec2 p) override { note("ended " + std::to_string(id) + at(p)); }
    void touchCancelled(int id) override { note("cancelled " + std::to_string(id)); }
    // Written in whole tenths, so 0.5 is noted as "tilt 5" whatever way a double would print.
    // Anything finer is cut off.
    void setTilt(double x) override { note("tilt " + std::to_string(static_cast<int>(x * 10))); }
    // Half a second per unit of tilt, in either direction: 0.5 gives 0.25 s, or 15 frames. The
    // query is not noted among the calls.
    double tiltLeadIn(double x) const override { return std::abs(x) / 2.0; }
    void backKey() override { note("back"); }
    void enterBackground() override { note("background"); }
    void enterForeground() override { note("foreground"); }
    // Refuses without noting the call, so a test can check that the runner turns false into a
    // failed command.
    bool pickAlbumPicture(const std::string&) override { return false; }
    // The runner leaves stepping to the device it was given, so the session must be stepped here
    // or game time would stand still. The result is false once the game has asked to end.
    bool stepFrame(double dt) override {
        ++frames;
        session.stepFrame(dt, true);
        return !session.isEndRequested();
    }
    // Reports success without writing a picture, and notes nothing, which is why the expected
    // calls stop at "foreground" although a shot follows.
    bool saveShot(const std::string&) override { return true; }

    std::string calls;
    long frames = 0;

private:
    // The casts drop any fraction, so positions compare as plain text. The leading space separates
    // them from the finger number.
    static std::string at(engine::Vec2 p) {
        return " " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    void note(const std::string& call) { calls += call + "\n"; }

    hosts::HostSession& session;
};

TEST_F(ScriptRunnerTest, InputGoesThroughTheDevice) {
    RecordingDevice device(*session);
    // A drag of 0.05 s takes three frames, so 30 units are crossed in moves to 10, 20 and 30, and
    // the finger lifts where the last move ended. The joined mark travels with the began call,
    // before finger 1 is down, so the runner has to look ahead in the script to set it.
    EXPECT_EQ(play("tap 10 20\n"
                   "drag 0 0 30 0 0.05\n"
                   "touch-down 0 1 1\ntouch-down 1 9 9\ntouch-move 1 8 8\ntouch-up 1 8 8\ntouch-up 0 1 1\n"
                   "touch-down 0 2 2\ntouch-up 0 2 2\ntouch-down 1 3 3\ntouch-cancel 1\n"
                   "back\nbackground\nforeground\nshot a.png\n",
                   "", &device),
              hosts::ScriptRunner::Outcome::COMPLETED)
        << reportText();
    // A finger 0 that a second one joins before it lifts says so (the window makes it a Ctrl-drag).
    EXPECT_EQ(device.calls,
              "began 0 10,20\nended 0 10,20\n"
              "began 0 0,0\nmoved 0 10,0\nmoved 0 20,0\nmoved 0 30,0\nended 0 30,0\n"
              "began 0 1,1 joined\nbegan 1 9,9\nmoved 1 8,8\nended 1 8,8\nended 0 1,1\n"
              "began 0 2,2\nended 0 2,2\nbegan 1 3,3\ncancelled 1\n"
              "back\nbackground\nforeground\n");
    // The album's refusal is the command's failure.
    EXPECT_EQ(play("album-pick p.png\n", "", &device), hosts::ScriptRunner::Outcome::FAILED);
    EXPECT_NE(reportText().find("the album was not waiting"), std::string::npos) << reportText();
}

TEST_F(ScriptRunnerTest, ATiltIsHeldForTheDevicesLeadInAsWell) {
    RecordingDevice device(*session);
    // 1 s at 0.5, plus the 0.25 s the device takes to get there, plus the levelling frame.
    EXPECT_EQ(play("tilt 0.5 1\n", "", &device), hosts::ScriptRunner::Outcome::COMPLETED) << reportText();
    // Levelling is a second setTilt call, sent when the hold is over.
    EXPECT_EQ(device.calls, "tilt 5\ntilt 0\n");
    // That makes 76 frames. A runner that ignored the lead-in would stop at 61.
    EXPECT_EQ(device.frames, 60 + 15 + 1);
}

TEST_F(ScriptRunnerTest, ExpectNoLogLooksSinceTheLastScreenItWaitedFor) {
    // The logo's sound is played before the logo screen is found: gone from view after wait-screen.
    EXPECT_EQ(play("expect-no-log \"no such line\"\nwait-screen LoadingLayer 1\nwait 0.1\n"
                   "expect-no-log \"bwick/loading.mp3\"\nexpect-log \"bwick/loading.mp3\"\n"),
              hosts::ScriptRunner::Outcome::COMPLETED)
        << reportText();
    // This run has no wait-screen to move the starting point past the sound, so the line is in
    // view again and the check fails.
    EXPECT_EQ(play("wait 0.5\nexpect-no-log \"bwick/loading.mp3\"\n"), hosts::ScriptRunner::Outcome::FAILED);
}

TEST_F(ScriptRunnerTest, TheReportNamesCommandLineScreenAndLog) {
    EXPECT_EQ(play("wait 0.5\n\nexpect-screen HomeLayer\n"), hosts::ScriptRunner::Outcome::FAILED);
    const std::string text = reportText();
    for (const char* part : {"FAILED: expected the screen HomeLayer, shown is LoadingLayer",
                             "command:   expect-screen HomeLayer", "line:      3", "game time: 0.500 s",
                             "screen:    LoadingLayer", "audio: playEffect bwick/loading.mp3"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
}

TEST_F(ScriptRunnerTest, ExpectNoWidgetFailsOnlyWhileTheNodeIsShown) {
    EXPECT_EQ(play("wait-screen LoadingLayer 1\nexpect-no-widget dialog_btn_no\n"),
              hosts::ScriptRunner::Outcome::COMPLETED)
        << reportText();
    // An empty node is enough to stand for the button, since the check goes by name and visibility
    // and not by type.
    auto* node = engine::Node::create();
    node->setName("dialog_btn_no");
    hosts::shownScene()->addChild(node);
    EXPECT_EQ(play("expect-no-widget dialog_btn_no\n"), hosts::ScriptRunner::Outcome::FAILED);
    EXPECT_NE(reportText().find("a visible node named dialog_btn_no is in the running scene"), std::string::npos)
        << reportText();
    // The node stays a child of the scene, so the run passes because it is hidden and not because
    // it is gone.
    node->setVisible(false);
    EXPECT_EQ(play("expect-no-widget dialog_btn_no\n"), hosts::ScriptRunner::Outcome::COMPLETED) << reportText();
}

TEST_F(ScriptRunnerTest, AfterTheGameEndsOnlyChecksRun) {
    // The game's own exit: the host's end hook must stop the loop instead of the process.
    engine::Director::getInstance()->end();
    // The session object lives on after the end request and can still be asked about it and played
    // against.
    EXPECT_TRUE(session->isEndRequested());
    // The script has to fail at its last line. A report about the missing log text shows that the
    // wait was passed over and that the screen check still ran and passed.
    EXPECT_EQ(play("wait 0.1\nexpect-screen LoadingLayer\nexpect-log headless\n"), hosts::ScriptRunner::Outcome::FAILED);
    EXPECT_NE(reportText().find("no log line contains \"headless\""), std::string::npos) << reportText();
}

TEST_F(ScriptRunnerTest, AfterTheGameEndsInputFails) {
    engine::Director::getInstance()->end();
    EXPECT_EQ(play("wait 0.1\nexpect-screen LoadingLayer\ntap 1 1\n"), hosts::ScriptRunner::Outcome::FAILED);
    EXPECT_NE(reportText().find("the game ended before this command"), std::string::npos) << reportText();
    EXPECT_NE(reportText().find("line:      3"), std::string::npos) << reportText();
}

TEST_F(ScriptRunnerTest, FilesAndPicturesResolveAgainstTheirFolders) {
    // An ofstream does not create missing folders, so share has to exist before the picture is
    // written into it.
    std::filesystem::create_directories(folder / "storage/quillaby/share");
    std::ofstream(folder / "storage/quillaby/share/cake 1.png") << "png";
    std::ofstream(folder / "writable/myHead1.png") << "png";
    // The game opens the album as a screen would; the script answers it.
    android::JavaMethodRegistry& registry = android::JavaMethodRegistry::getInstance();
    jmethodID openAlbum = registry.findStaticMethod(android::java::kAlbumClass, "openAlumn", "()V");
    ASSERT_NE(openAlbum, nullptr);
    // This call leaves the album waiting for a picture. Without it the album-pick below would
    // fail.
    registry.invoke(openAlbum, {});
    const std::string scripts = (folder / "scripts").string();
    // Paths with a space are quoted to stay one argument. The pattern *.png has to match "cake
    // 1.png", and the logged picture path has to lie under the scripts folder.
    EXPECT_EQ(play("expect-file \"storage:quillaby/share/*.png\"\nexpect-file writable:myHead1.png\n"
                   "album-pick \"pictures/my pet.png\"\ncamera-picture shots/face.jpg\n"
                   "expect-log \"album answers the dropped " + scripts + "/pictures/my pet.png\"\n",
                   scripts),
              hosts::ScriptRunner::Outcome::COMPLETED)
        << reportText();
    // camera-picture stores its resolved path in the Java side's settings, so the result is
    // checked there.
    EXPECT_EQ(session->getJavaSide()->getSettings().cameraPictureFile, scripts + "/shots/face.jpg");
    // A second pick finds the album no longer waiting.
    EXPECT_EQ(play("album-pick other.png\n", scripts), hosts::ScriptRunner::Outcome::FAILED);
    EXPECT_NE(reportText().find("the album was not waiting for a picture"), std::string::npos) << reportText();
}

TEST_F(ScriptRunnerTest, TheTimeLimitStopsAWaitingScript) {
    hosts::Script script;
    std::string error;
    ASSERT_TRUE(hosts::Script::parse("wait-screen NoSuchLayer 100\n", "t", script, error));
    // Built by hand because play() does not set a time limit. The limit of 2 s lies far below the
    // 100 the script would wait, so the limit has to end the run.
    hosts::ScriptRunner::Definition def;
    def.session = session.get();
    def.log = &log;
    def.maxSeconds = 2.0;
    def.report = report;
    EXPECT_EQ(hosts::ScriptRunner(def).run(script), hosts::ScriptRunner::Outcome::FAILED);
    EXPECT_NE(reportText().find("the game-time limit of 2 s was reached"), std::string::npos) << reportText();
    // Game time moves in steps of 1/60 s, so the stop may fall up to one frame away from 2 s.
    EXPECT_NEAR(session->getClock(), 2.0, 1.0 / 60.0);
}

}  // namespace

namespace {

TEST_F(ScriptRunnerTest, TheCameraPreviewLiesBehindTheGameWhileTheCameraIsOpen) {
    // The session was launched without a renderer, and the harness attaches one. As a local it is
    // destroyed at the end of the body, so the renderer is detached before TearDown destroys the
    // session.
    testing_support::GLHarness gl(640, 960);
    ASSERT_TRUE(gl.ok());
    android::JavaMethodRegistry& registry = android::JavaMethodRegistry::getInstance();
    // A failed ASSERT inside the lambda leaves the lambda and not the test, but it does keep
    // invoke() from being given a null method.
    auto call = [&](const char* method) {
        jmethodID id = registry.findStaticMethod(android::java::kCameraClass, method, "()V");
        ASSERT_NE(id, nullptr);
        registry.invoke(id, {});
    };
    session->stepFrame(1.0 / 60.0, true);
    // Checked before the camera opens, so that the sprite found later can be put down to
    // openCamera.
    EXPECT_EQ(gl.renderer()->getBackdrop(), nullptr);

    call("openCamera");
    session->stepFrame(1.0 / 60.0, true);
    // The cast gives null both when there is no backdrop and when it is not a sprite. The ASSERT
    // then stops before the pointer is used.
    auto* preview = dynamic_cast<engine::Sprite*>(gl.renderer()->getBackdrop());
    ASSERT_NE(preview, nullptr);
    // The sample photo (480 x 640) covers the visible screen, centred.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Covering takes the larger ratio. For a visible size of 640 x 960 the ratios are 1.33 and
    // 1.5; scale 1.5 makes the photo 720 x 960, which overhangs by 40 on each side, while 1.33
    // would leave gaps above and below.
    EXPECT_FLOAT_EQ(preview->getScale(), std::max(visible.width / 480.0f, visible.height / 640.0f));
    EXPECT_FLOAT_EQ(preview->getPositionX(),
                    engine::Director::getInstance()->getVisibleOrigin().x + visible.width / 2);

    call("closeCamera");
    session->stepFrame(1.0 / 60.0, true);
    EXPECT_EQ(gl.renderer()->getBackdrop(), nullptr);
}

}  // namespace
