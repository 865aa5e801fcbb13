/*
 * Drives the scene controller through whole switches with a running director, frame by frame, and
 * reads its state, the log and reference counts after the stages. A wrapper is queued with
 * setNextScene, then change moves it from the queue to the current place, and later frames let the
 * director swap it in and the changing flag drop. The first argument of change keeps the outgoing
 * wrapper for gotoPreScene, the second puts a fade in between. Log counts add up within a test, so
 * each expected number includes the refusals before it.
 */
#include "game/flow/GameControl.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/scene/TransitionScene.h"
#include "game/flow/BaseScene.h"
#include "game/flow/MyGameScene.h"
#include "game/screens/BaseStepLayer.h"
#include "game/flow/SceneChange.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class GameControlTest : public testing_support::EngineFixture {
protected:
    // The controller is a singleton, so a wrapper or flag left in it would reach the next test. It
    // is emptied and destroyed before the base fixture is torn down.
    void TearDown() override {
        GameControl::getInstance()->reset();
        GameControl::destroyInstance();
        EngineFixture::TearDown();
    }
    /// A wrapper the test holds a reference to, so its count can be read.
    BaseScene* wrapper() {
        BaseScene* s = BaseScene::create(engine::createInit<BaseStepLayer>());
        s->retain();
        held.push_back(s);
        return s;
    }
    // Gives back the test's own references. Tests call it last, since the wrappers' counts and
    // running state are read through these pointers until then.
    void releaseHeld() {
        for (BaseScene* s : held) s->release();
        held.clear();
    }
    GameControl* control() { return GameControl::getInstance(); }
    std::vector<BaseScene*> held;
};

TEST_F(GameControlTest, TheFirstSwitchRunsTheSceneAndClearsTheFlagAFrameLater) {
    BaseScene* first = wrapper();
    control()->setNextScene(first);
    EXPECT_EQ(first->getReferenceCount(), 3u);  // test, pool, queue
    step();  // drain the pool
    control()->change(false, false);
    EXPECT_TRUE(control()->isChanging());
    // The controller's own pointers change at once, while the director only swaps scenes in the
    // next frame.
    EXPECT_EQ(control()->getCurentScene(), first);
    EXPECT_EQ(control()->getNextScene(), nullptr);
    step();  // the swap: the wrapper enters
    EXPECT_EQ(director()->getRunningScene(), first);
    EXPECT_TRUE(control()->isChanging());
    step();  // its first action update clears the flag
    EXPECT_FALSE(control()->isChanging());
    EXPECT_EQ(first->getReferenceCount(), 3u);  // test, controller, engine
    releaseHeld();
}

TEST_F(GameControlTest, QueuingRefusesDuplicatesAndKeepsOnlyTheLastWrapper) {
    BaseScene* a = wrapper();
    BaseScene* b = wrapper();
    step();
    control()->setNextScene(a);
    control()->setNextScene(a);
    EXPECT_EQ(log.count("pScene is null or curentScene or nextScene"), 1);
    // Two references: the test's and the queue's. The refused duplicate added none, and queuing b
    // below takes the queue's away again.
    EXPECT_EQ(a->getReferenceCount(), 2u);
    control()->setNextScene(b);
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(b->getReferenceCount(), 2u);
    control()->setNextScene(nullptr);
    EXPECT_EQ(log.count("pScene is null or curentScene or nextScene"), 2);

    control()->change(false, false);
    step(2);
    control()->setNextScene(b);  // the current wrapper
    EXPECT_EQ(log.count("pScene is null or curentScene or nextScene"), 3);
    releaseHeld();
}

TEST_F(GameControlTest, AFadedSwitchRefusesAnotherUntilItsHandOver) {
    BaseScene* first = wrapper();
    BaseScene* second = wrapper();
    BaseScene* third = wrapper();
    control()->setNextScene(first);
    control()->change(false, false);
    step(2);
    ASSERT_FALSE(control()->isChanging());

    control()->change(false, true);
    EXPECT_EQ(log.count("nextScene is null or curentScene"), 1);

    control()->setNextScene(second);
    control()->change(false, true);
    step();
    EXPECT_NE(dynamic_cast<SceneChange*>(director()->getRunningScene()), nullptr);
    // Queuing stays open during a switch; only change is refused. The third wrapper therefore
    // waits and is still queued after the second has taken over.
    control()->setNextScene(third);
    control()->change(false, true);
    EXPECT_EQ(log.count("changing"), 1);
    EXPECT_EQ(control()->getNextScene(), third);

    // 0.5 s of fade, then the hand-over in the next frame.
    advance(0.5);
    EXPECT_TRUE(control()->isChanging());
    step();
    EXPECT_FALSE(control()->isChanging());
    step();
    EXPECT_EQ(director()->getRunningScene(), second);
    EXPECT_TRUE(second->isRunning());
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(first->getReferenceCount(), 1u);  // only the test still holds it
    EXPECT_EQ(control()->getNextScene(), third);
    releaseHeld();
}

TEST_F(GameControlTest, KeepingThePreviousWrapperAllowsGoingBack) {
    BaseScene* first = wrapper();
    BaseScene* second = wrapper();
    control()->setNextScene(first);
    control()->change(false, false);
    step(2);
    control()->gotoPreScene(true);
    EXPECT_EQ(log.count("preScene is null or curentScene"), 1);

    control()->setNextScene(second);
    // Passing true stores first as the previous wrapper, which the return below needs.
    control()->change(true, false);
    EXPECT_EQ(control()->getPreScene(), first);
    step(2);
    EXPECT_EQ(director()->getRunningScene(), second);
    EXPECT_FALSE(control()->isChanging());

    // Going back empties the previous slot, and with false the wrapper being left is not stored in
    // it, so second ends with the test's reference alone.
    control()->gotoPreScene(false);
    EXPECT_EQ(control()->getPreScene(), nullptr);
    EXPECT_EQ(control()->getCurentScene(), first);
    step(2);
    EXPECT_EQ(director()->getRunningScene(), first);
    EXPECT_FALSE(control()->isChanging());
    EXPECT_EQ(second->getReferenceCount(), 1u);
    releaseHeld();
}

TEST_F(GameControlTest, AScreenThatCouldNotBeBuiltIsNeverSwitchedTo) {
    EXPECT_EQ(BaseScene::create(nullptr), nullptr);
    EXPECT_EQ(MyGameScene::create(nullptr), nullptr);
    EXPECT_EQ(log.count("BaseScene: no screen to wrap, refused"), 1);
    EXPECT_EQ(log.count("MyGameScene: no screen to wrap, refused"), 1);

    BaseScene* first = wrapper();
    control()->setNextScene(first);
    control()->change(false, false);
    step(2);
    // A wrapper whose screen went (or was never there) is refused too.
    BaseScene* empty = wrapper();
    empty->removeAllChildren();
    control()->setNextScene(empty);
    EXPECT_EQ(log.count("setNextScene: the scene has no screen, refused"), 1);
    EXPECT_EQ(control()->getNextScene(), nullptr);
    // The refused wrapper left the queue empty, so this change has nothing to switch to and first
    // keeps running.
    control()->change(false, true);
    EXPECT_EQ(log.count("nextScene is null or curentScene"), 1);
    step(2);
    EXPECT_EQ(director()->getRunningScene(), first);
    EXPECT_FALSE(control()->isChanging());
    releaseHeld();
}

TEST_F(GameControlTest, TheStepContainerOperationsFindNothingUnderAWrapper) {
    control()->setNextScene(wrapper());
    control()->change(false, false);
    step(2);
    EXPECT_EQ(control()->isOperateLayer(), nullptr);
    // This call and the next have no expectation of their own: they pass by returning, one with a
    // null argument and one with a picture name.
    control()->endStep(nullptr);
    control()->setOperateBg(std::string("PNG/missing.png"));
    releaseHeld();
}

}  // namespace
