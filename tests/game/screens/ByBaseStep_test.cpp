/*
 * Puts a small screen derived from ByBaseStep into the real controller, dispatcher and dialog code
 * and checks where taps and the back key end up. The probe screen writes its hook calls into a
 * journal held by the fixture, so a test shows a screen, taps fixed coordinates and compares the
 * journal. Scene switches, fades and dialogs need frames to take effect, so tests step between an
 * action and its check. The controller, the sound player and a static title-screen flag outlive a
 * test, and the teardown puts them back.
 */
#include "game/screens/ByBaseStep.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "framework/KeyBackEvent.h"
#include "framework/MyDialog.h"
#include "framework/SoundPlayer.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/screens/HomeLayer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

/// A screen with a small layout: next, back, home and one button of its own,
/// in a row at y 100 (x 100, 200, 300, 400; 80 x 80 each).
class ProbeScreen : public ByBaseStep {
public:
    // The journal is borrowed and must outlive the screen. It is set before init, ahead of any
    // hook that could write through it.
    static ProbeScreen* create(std::vector<std::string>* journal, bool consumeBack = false) {
        auto* s = new ProbeScreen();
        s->journal = journal;
        s->consumeBack = consumeBack;
        s->init();
        s->autorelease();
        return s;
    }
    bool init() override {
        if (!ByBaseStep::init()) return false;
        ui::Layout* root = ui::Layout::create();
        root->setContentSize(Size(640, 960));
        // The name decides the route: the three public names go to the base's shared handlers,
        // while own_button is unknown to the base and arrives in touchEnd.
        const char* names[] = {"public_btn_next", "public_btn_back", "public_btn_home", "own_button"};
        for (int i = 0; i < 4; ++i) {
            ui::Button* b = ui::Button::create();
            b->setName(names[i]);
            b->setContentSize(Size(80, 80));
            // With centred anchors, button i covers x from 60 + 100i to 140 + 100i and y from 60
            // to 140, so own_button (i = 3) spans 360 to 440 and a tap at 400 lands in its middle.
            b->setAnchorPoint(Vec2(0.5f, 0.5f));
            b->setPosition(Vec2(100.0f + 100.0f * i, 100.0f));
            root->addChild(b);
        }
        uiRoot = root;
        addChild(root, 1);
        return true;
    }
    void touchEnd(ui::Widget* w) override { journal->push_back("touchEnd " + w->getName()); }
    void nextClick() override { journal->push_back("next"); }
    // Returning false passes the key on to the wrapper scene; true ends its journey here.
    bool onBack() override {
        journal->push_back("screen back");
        return consumeBack;
    }
    std::vector<std::string>* journal = nullptr;
    bool consumeBack = false;
};

class ByBaseStepTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A new audio engine per test keeps effects recorded earlier out of playedNextSound.
        AudioEngine::destroyInstance();
        // The start-over builds the real title screen, which needs its pictures.
        FileUtils::getInstance()->setSearchPaths({CUPCAKE_ASSET_DIR});
    }
    void TearDown() override {
        GameControl::getInstance()->reset();
        GameControl::destroyInstance();
        KeyBackEvent::destroyInstance();
        SoundPlayer::destroyInstance();
        EngineFixture::TearDown();
        AudioEngine::destroyInstance();
        // The flag is static, so a start-over answered with yes would otherwise leak into the next
        // test.
        HomeLayer::needShowCross = false;
    }
    /// Shows `screen` in a MyGameScene through the controller (first switch, no fade).
    void show(ByBaseStep* screen) {
        // setNextScene only queues the wrapper; change performs the switch, and the two frames let
        // the screen enter and unlock.
        GameControl::getInstance()->setNextScene(MyGameScene::create(screen));
        GameControl::getInstance()->change(false, false);
        step(2);
    }
    bool playedNextSound() {
        // The cast is unchecked, so the engine must be running on the recording backend.
        auto* rec = static_cast<RecordingBackend*>(AudioEngine::getInstance()->getBackend());
        for (const auto& c : rec->getCalls()) {
            if (c.name == "playEffect" && c.path == "sound/new/next.mp3") return true;
        }
        return false;
    }
    static MyDialog* findDialog(Node* n) {
        // Looks at direct children only, so callers pass the scene that the dialog was added to.
        for (Node* c : n->getChildren()) {
            if (auto* d = dynamic_cast<MyDialog*>(c)) return d;
        }
        return nullptr;
    }
    std::vector<std::string> journal;
};

TEST_F(ByBaseStepTest, RoutesTheSharedButtonsAndTheOthersByName) {
    ProbeScreen* screen = ProbeScreen::create(&journal);
    show(screen);
    ASSERT_FALSE(screen->isInputLocked());
    tap(100, 100);
    tap(400, 100);
    EXPECT_EQ(journal, (std::vector<std::string>{"next", "touchEnd own_button"}));

    // Released outside: nothing.
    journal.clear();
    // The press lands on own_button but the release at (600, 600) is far outside its square, so it
    // does not count as a click.
    touchDown(0, 400, 100);
    touchUp(0, 600, 600);
    EXPECT_TRUE(journal.empty());

    // The base back button finds no kept scene, logs and plays its sound.
    tap(200, 100);
    EXPECT_TRUE(log.contains("preScene is null or curentScene"));
    EXPECT_TRUE(playedNextSound());
}

TEST_F(ByBaseStepTest, ButtonsAreIgnoredWhileTheScreenFadesInAndOut) {
    ProbeScreen* first = ProbeScreen::create(&journal);
    // The lock is already on before the screen is shown; finishing the entrance is what lifts it.
    EXPECT_TRUE(first->isInputLocked());
    GameControl::getInstance()->setNextScene(MyGameScene::create(first));
    GameControl::getInstance()->change(false, true);
    step(10);  // mid-fade
    EXPECT_TRUE(first->isInputLocked());
    dispatcher()->setEnabled(true);  // even if input were on, the screen ignores its buttons
    tap(400, 100);
    EXPECT_TRUE(journal.empty());
    advance(1.0);
    EXPECT_FALSE(first->isInputLocked());

    GameControl::getInstance()->setNextScene(MyGameScene::create(ProbeScreen::create(&journal)));
    GameControl::getInstance()->change(false, true);
    // Two frames are far less than the fade, so this shows that the outgoing screen locks at the
    // start of the switch and not at its end.
    step(2);
    EXPECT_TRUE(first->isInputLocked());
}

TEST_F(ByBaseStepTest, TheBackKeyReachesTheDialogThenTheScreenThenTheWrapper) {
    ProbeScreen* screen = ProbeScreen::create(&journal);
    show(screen);
    pressBack();  // the screen declines; the wrapper opens the start-over dialog
    EXPECT_EQ(journal, (std::vector<std::string>{"screen back"}));
    step(20);
    MyDialog* dialog = findDialog(GameControl::getInstance()->getCurentScene());
    ASSERT_NE(dialog, nullptr);
    // The wording tells the two ways in apart: the back key asks this question, the home button a
    // different one.
    EXPECT_EQ(dialog->getMessage(), "Do you want to start over with a new game?");

    journal.clear();
    pressBack();  // the dialog takes it and closes as "no"
    // An empty journal proves that the open dialog took the key before the screen was asked.
    EXPECT_TRUE(journal.empty());
    step(20);
    EXPECT_EQ(findDialog(GameControl::getInstance()->getCurentScene()), nullptr);
    // Answering no must leave nothing behind: the flag stays down and no scene is queued.
    EXPECT_FALSE(HomeLayer::needShowCross);
    EXPECT_EQ(GameControl::getInstance()->getNextScene(), nullptr);
}

TEST_F(ByBaseStepTest, HomeAsksToStartOverAndYesFadesToANewTitleScreen) {
    ProbeScreen* screen = ProbeScreen::create(&journal, true);
    show(screen);
    tap(300, 100);
    step(20);
    MyDialog* dialog = findDialog(GameControl::getInstance()->getCurentScene());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getMessage(), "Are you sure you want to start over?");
    Node* yes = dialog->findDescendantByName(MyDialog::kYesButtonName);
    ASSERT_NE(yes, nullptr);
    // Taps are given in world coordinates, so the button's local centre is converted through its
    // parents first.
    Vec2 at = yes->convertToWorldSpace(Vec2(yes->getContentSize().width / 2, yes->getContentSize().height / 2));
    tap(at.x, at.y);
    advance(0.3);  // the dialog has closed and the fade runs; the title screen clears the flag once entered
    EXPECT_TRUE(HomeLayer::needShowCross);
    advance(1.2);
    Scene* running = director()->getRunningScene();
    ASSERT_NE(running, nullptr);
    ASSERT_FALSE(running->getChildren().empty());
    EXPECT_NE(dynamic_cast<HomeLayer*>(running->getChildren().at(0)), nullptr);
}

/// A wrapper that keeps what it is told about its next button.
class NextButtonJournalScene : public BaseScene {
public:
    static NextButtonJournalScene* create(BaseStepLayer* layer) {
        return wrap<NextButtonJournalScene>(layer, "NextButtonJournalScene");
    }
    // Records the request and still forwards it, so the wrapper behaves as it would without the
    // journal.
    void showNextButton(bool show) override {
        told.push_back(show);
        BaseScene::showNextButton(show);
    }
    std::vector<bool> told;
};

TEST_F(ByBaseStepTest, EveryStartOverQuestionSaysItsMessageAndYesGoesToANewTitleScreen) {
    struct Case {
        const char* message;
        bool hideNextButton;
    };
    // The flag follows the asker: the first wording leaves the next button showing, the second has
    // it hidden again.
    for (const Case& c : {Case{"Are you sure you want to start over?", false},
                          Case{"Do you want to start over with a new game?", true}}) {
        SCOPED_TRACE(c.message);
        ProbeScreen* screen = ProbeScreen::create(&journal);
        NextButtonJournalScene* wrapper = NextButtonJournalScene::create(screen);
        ASSERT_NE(wrapper, nullptr);
        GameControl::getInstance()->setNextScene(wrapper);
        GameControl::getInstance()->change(false, false);
        step(2);
        // Showing the screen may already have told the wrapper about its button; clearing leaves
        // just what the start-over causes.
        wrapper->told.clear();

        ByBaseStep::askToStartOver(c.message, c.hideNextButton);
        step(20);
        MyDialog* dialog = findDialog(wrapper);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getMessage(), c.message);
        Node* yes = dialog->findDescendantByName(MyDialog::kYesButtonName);
        ASSERT_NE(yes, nullptr);
        const Size& size = yes->getContentSize();
        const Vec2 at = yes->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        tap(at.x, at.y);
        advance(0.3);
        EXPECT_TRUE(HomeLayer::needShowCross);
        // Queuing the title screen shows the wrapper's next button; only the hiding askers take it back.
        EXPECT_EQ(wrapper->told, c.hideNextButton ? (std::vector<bool>{true, false}) : (std::vector<bool>{true}));
        advance(1.2);
        Scene* running = director()->getRunningScene();
        ASSERT_NE(running, nullptr);
        // typeid demands exactly BaseScene, where a dynamic_cast would also accept a derived
        // wrapper.
        EXPECT_EQ(typeid(*running), typeid(BaseScene));
        ASSERT_FALSE(running->getChildren().empty());
        EXPECT_NE(dynamic_cast<HomeLayer*>(running->getChildren().at(0)), nullptr);
        // Lowered so that the next round's check can pass only if its own dialog raises the flag.
        HomeLayer::needShowCross = false;
    }
}

TEST_F(ByBaseStepTest, AScreenWithoutALayoutStillUnlocks) {
    // Adds nothing to the base, so uiRoot is not filled in and the entrance has to unlock without
    // any buttons to find.
    struct Bare : ByBaseStep {};
    Bare* bare = new Bare();
    bare->init();
    bare->autorelease();
    show(bare);
    EXPECT_FALSE(bare->isInputLocked());
    // A picture that cannot be loaded gives false and leaves the background null.
    EXPECT_FALSE(bare->initBgSprite("PNG/no such background.jpg"));
    EXPECT_EQ(bare->getBackground(), nullptr);
}

}  // namespace
