/*
 * Checks when actions start, advance, pause, stop and finish, mostly by putting nodes on the
 * fixture's running scene and counting frames. A test gives a node its actions, calls step(n) to
 * run n director frames of 1/60 s, and compares positions, call counts or reference counts with
 * what that many frames should give. Callbacks that add actions, move nodes or destroy them in the
 * middle of an update get special attention, since the manager is then walking the table being
 * changed. The last test steps a separate manager by hand, with no director frame.
 */
#include "engine/actions/ActionManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "tests/engine/actions/ActionTestSupport.h"

using namespace engine;

namespace {

using ActionManagerTest = actions_test::ActionFixture;

TEST_F(ActionManagerTest, MovesARunningNodeOverItsDuration) {
    Node* n = addNode({10.0f, 20.0f});
    n->runAction(MoveBy::create(1.0f, {60.0f, -30.0f}));
    // Thirty frames are half of the second, so x is 10 + 60/2 = 40 and y is 20 - 30/2 = 5.
    step(30);
    EXPECT_NEAR(n->getPositionX(), 40.0f, 1e-3f);
    EXPECT_NEAR(n->getPositionY(), 5.0f, 1e-3f);
    step(30);
    // The end is compared exactly, while the midpoint has a tolerance: a finished move must leave
    // no rounding error behind.
    EXPECT_EQ(n->getPosition(), Vec2(70.0f, -10.0f));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, RunActionNeverStepsSynchronously) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(CallFunc::create([&] { ++calls; }));
    n->runAction(MoveBy::create(0.0f, {0.0f, -300.0f}));
    n->runAction(Hide::create());
    // Nothing may have happened yet, not even for the instant actions and the zero-length move:
    // runAction only queues them, and the step below applies all three.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(n->getPosition(), Vec2(0.0f, 0.0f));
    EXPECT_TRUE(n->isVisible());
    step();
    // A zero-length move applies fully at its first step.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->getPosition(), Vec2(0.0f, -300.0f));
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, AnActionAddedDuringAnUpdateFirstStepsAtTheNextOne) {
    Node* first = addNode();
    Node* later = addNode();
    Node* fresh = addNode();
    std::vector<int> order;
    // This call ends in the same update in which it queues three more: one on its own node, one on
    // a node the manager already knows, and one on a node with no actions so far.
    first->runAction(CallFunc::create([&] {
        order.push_back(1);
        first->runAction(CallFunc::create([&] { order.push_back(2); }));
        later->runAction(CallFunc::create([&] { order.push_back(3); }));
        fresh->runAction(CallFunc::create([&] { order.push_back(4); }));
    }));
    // `later` already has actions, so the manager visits it after `first` in
    // the same update: what was added to it meanwhile must still wait.
    later->runAction(DelayTime::create(10.0f));
    step();
    EXPECT_EQ(order, (std::vector<int>{1}));
    step();
    // Targets go in the order they first got actions.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(ActionManagerTest, ANodeThatIsNotRunningWaitsUntilItEnters) {
    Node* n = Node::create();
    // The node has no parent yet, so this reference keeps it alive while the frames below drain
    // the pool. It is given back once the scene holds the node.
    n->retain();
    int calls = 0;
    n->runAction(Sequence::create(MoveTo::create(0.5f, {100.0f, 0.0f}), CallFunc::create([&] { ++calls; })));
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    step(40);
    EXPECT_EQ(calls, 0);
    // The move starts from where the node is when it starts, not when it was run.
    n->setPosition(50.0f, 0.0f);
    scene->addChild(n);
    n->release();
    EXPECT_EQ(n->getPosition(), Vec2(50.0f, 0.0f));
    step();
    // The move lasts 30 frames and now covers 50 to 100, so its first frame adds 50/30. Had the 40
    // waiting frames counted, it would already be over.
    EXPECT_NEAR(n->getPositionX(), 50.0f + 50.0f / 30.0f, 1e-3f);
    step(29);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->getPosition(), Vec2(100.0f, 0.0f));
}

TEST_F(ActionManagerTest, ANodeThatLeavesThePausesItsActionsUntilItIsBack) {
    Node* n = addNode();
    n->retain();
    n->runAction(MoveBy::create(1.0f, {60.0f, 0.0f}));
    step(15);
    // Passing false keeps the actions; they stand still while the node is off the scene. The extra
    // reference taken above keeps the node alive meanwhile.
    n->removeFromParentAndCleanup(false);
    step(20);
    // Fifteen frames moved it by 15 and the 20 detached ones added nothing, which leaves 45 frames
    // for the remaining 45 units.
    EXPECT_NEAR(n->getPositionX(), 15.0f, 1e-3f);
    scene->addChild(n);
    step(45);
    EXPECT_EQ(n->getPositionX(), 60.0f);
    n->release();
}

TEST_F(ActionManagerTest, ACallOnAQueuedSceneRunsOneFrameAfterTheSwap) {
    Scene* next = Scene::create();
    int calledInFrame = 0;
    // The frame in progress is not yet in the total while its actions run, hence the + 1. With a
    // total of 5 before the swap, swapFrame is 6 and the call must record 7.
    next->runAction(CallFunc::create([&] { calledInFrame = static_cast<int>(director()->getTotalFrames()) + 1; }));
    director()->replaceScene(next);
    const int swapFrame = static_cast<int>(director()->getTotalFrames()) + 1;
    step();
    EXPECT_EQ(director()->getRunningScene(), next);
    // Zero means not called: the new scene is already the running one after the swap frame, but
    // its action has to wait for the next.
    EXPECT_EQ(calledInFrame, 0);
    step();
    EXPECT_EQ(calledInFrame, swapFrame + 1);
}

TEST_F(ActionManagerTest, ANodeEnteredByACallbackStartsAtTheNextUpdate) {
    Node* parent = addNode();
    Node* waiting = Node::create();
    waiting->retain();
    int calls = 0;
    parent->runAction(CallFunc::create([&] { parent->addChild(waiting); }));
    // Queued after the parent's, so the manager would reach it in the same update.
    waiting->runAction(CallFunc::create([&] { ++calls; }));
    step();
    // The node entered during this update, before the manager could reach it, and its own call
    // must still wait for the next one.
    EXPECT_TRUE(waiting->isRunning());
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
    waiting->release();
}

TEST_F(ActionManagerTest, ANodeMovedToAnotherParentByACallbackKeepsItsPace) {
    // The node goes through exit and enter inside the update; its actions
    // neither lose nor gain a frame.
    Node* mover = addNode();
    Node* holder = addNode();
    Node* moved = Node::create();
    mover->addChild(moved);
    // The delay takes six frames, so the node changes parent during the sixth update, with its own
    // move under way.
    mover->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                                          // The parent's reference may be the last one, so the
                                          // node is held across the gap between leaving one parent
                                          // and joining the other.
                                          moved->retain();
                                          moved->removeFromParentAndCleanup(false);
                                          holder->addChild(moved);
                                          moved->release();
                                      })));
    moved->runAction(MoveBy::create(1.0f, {60.0f, 0.0f}));
    step(60);
    EXPECT_EQ(moved->getParent(), holder);
    // Sixty frames for a one-second move: a frame lost in the change of parent would leave it at
    // 59, still running.
    EXPECT_EQ(moved->getPositionX(), 60.0f);
    EXPECT_EQ(moved->getNumberOfRunningActions(), 0u);
}

// Every shape of a 0.5 s action, run at 1/60 s, ends on the 30th update.
struct HalfSecond {
    const char* name;
    // A function and not a ready action, because the table is initialised before any fixture has
    // set the engine up. It also gives the test a fresh action for its node.
    FiniteTimeAction* (*make)();
};

const HalfSecond kHalfSeconds[] = {
    {"delay", []() -> FiniteTimeAction* { return DelayTime::create(0.5f); }},
    {"two moves", []() -> FiniteTimeAction* {
         return Sequence::create(MoveBy::create(0.25f, {1.0f, 0.0f}), MoveBy::create(0.25f, {1.0f, 0.0f}));
     }},
    {"delays of 0.2 and 0.3", []() -> FiniteTimeAction* {
         // The instant action in the middle takes no time, so the two delays still add up to 0.5
         // s.
         return Sequence::create(DelayTime::create(0.2f), Show::create(), DelayTime::create(0.3f));
     }},
    {"spawn", []() -> FiniteTimeAction* {
         // The spawn lasts as long as its longest child, so the 0.1 s move does not shorten it.
         return Spawn::create(MoveBy::create(0.1f, {1.0f, 0.0f}), ScaleTo::create(0.5f, 2.0f));
     }},
    {"repeat", []() -> FiniteTimeAction* { return Repeat::create(DelayTime::create(0.125f), 4); }},
    {"eased", []() -> FiniteTimeAction* { return EaseExponentialOut::create(MoveTo::create(0.5f, {9.0f, 9.0f})); }},
};

TEST_F(ActionManagerTest, AHalfSecondSequenceCompletesOnThe30thFrame) {
    for (const HalfSecond& c : kHalfSeconds) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        int firedOnFrame = 0;
        int frame = 0;
        // The callback reads the frame number by reference, so it records the frame in which it
        // fires and not the value at the time of creation.
        n->runAction(Sequence::create(c.make(), CallFunc::create([&] { firedOnFrame = frame; })));
        for (frame = 1; frame <= 29; ++frame) step();
        EXPECT_EQ(firedOnFrame, 0);
        EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
        // The loop has left frame at 30, so a call made in this step records 30.
        step();
        EXPECT_EQ(firedOnFrame, 30);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        n->removeFromParent();
    }
}

TEST_F(ActionManagerTest, StopsByTagFirstMatchOrAll) {
    Node* n = addNode();
    Action* a = n->runAction(MoveBy::create(1.0f, {60.0f, 0.0f}));
    Action* b = n->runAction(MoveBy::create(1.0f, {0.0f, 60.0f}));
    Action* c = n->runAction(RotateBy::create(1.0f, 60.0f));
    a->setTag(7);
    b->setTag(7);
    c->setTag(8);
    EXPECT_EQ(n->getActionByTag(7), a);
    EXPECT_EQ(n->getActionByTag(8), c);
    EXPECT_EQ(n->getActionByTag(9), nullptr);
    step(6);
    // Two actions carry tag 7; this stops the one added first and leaves the other running.
    n->stopActionByTag(7);
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(n->getActionByTag(7), b);
    step(6);
    // The x move was stopped after 6 frames and stays at 6, while the y move has had all 12.
    EXPECT_NEAR(n->getPositionX(), 6.0f, 1e-3f);
    EXPECT_NEAR(n->getPositionY(), 12.0f, 1e-3f);
    n->stopAllActionsByTag(7);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    step(6);
    // The y move keeps its 12 units after being stopped, and the rotation, with another tag, has
    // gone on for 18 frames at one degree a frame.
    EXPECT_NEAR(n->getPositionY(), 12.0f, 1e-3f);
    EXPECT_NEAR(n->getRotation(), 18.0f, 1e-3f);
    n->stopAction(c);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, StopAllActionsOfOneNodeLeavesOthers) {
    Node* a = addNode();
    Node* b = addNode();
    a->runAction(MoveBy::create(1.0f, {60.0f, 0.0f}));
    a->runAction(RotateBy::create(1.0f, 60.0f));
    b->runAction(MoveBy::create(1.0f, {60.0f, 0.0f}));
    step(10);
    a->stopAllActions();
    step(10);
    // The first node keeps what its 10 frames gave it in both position and rotation; stopping does
    // not undo progress.
    EXPECT_NEAR(a->getPositionX(), 10.0f, 1e-3f);
    EXPECT_NEAR(a->getRotation(), 10.0f, 1e-3f);
    EXPECT_NEAR(b->getPositionX(), 20.0f, 1e-3f);
}

TEST_F(ActionManagerTest, PausingOneTargetLeavesOthersAndItsListenersWorking) {
    Node* paused = addNode();
    paused->setContentSize({640.0f, 960.0f});
    Node* other = addNode();
    paused->runAction(MoveBy::create(1.0f, {60.0f, 0.0f}));
    other->runAction(MoveBy::create(1.0f, {60.0f, 0.0f}));
    int touches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++touches;
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, paused);
    step(10);
    manager()->pauseTarget(paused);
    EXPECT_TRUE(manager()->isTargetPaused(paused));
    step(20);
    tap(100.0f, 100.0f);
    // The pause concerns actions alone: a listener tied to the paused node still gets the touch.
    EXPECT_EQ(touches, 1);
    EXPECT_NEAR(paused->getPositionX(), 10.0f, 1e-3f);
    // That is 10 frames, then 20, then the two that the tap itself takes.
    EXPECT_NEAR(other->getPositionX(), 32.0f, 1e-3f);
    // Paused time does not count: it resumes where it stopped.
    manager()->resumeTarget(paused);
    step(10);
    EXPECT_NEAR(paused->getPositionX(), 20.0f, 1e-3f);
}

TEST_F(ActionManagerTest, ASecondRunOfARunningActionIsRefusedWithALogLine) {
    Node* a = addNode();
    Node* b = addNode();
    auto* move = MoveBy::create(0.5f, {30.0f, 0.0f});
    // The test runs the same action several times, so it holds a reference that outlives each run.
    move->retain();
    a->runAction(move);
    b->runAction(move);
    EXPECT_EQ(log.count("already running"), 1);
    // Running it again on its own node is refused as well, not just on another one.
    a->runAction(move);
    EXPECT_EQ(log.count("already running"), 2);
    EXPECT_EQ(a->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    step(30);
    EXPECT_EQ(a->getPositionX(), 30.0f);
    EXPECT_EQ(b->getPositionX(), 0.0f);

    // Finished: it may run again (from where the node is now), here or elsewhere.
    a->runAction(move);
    // Restarting on the first node succeeded, so this is the single refusal that brings the count
    // to 3.
    b->runAction(move);
    EXPECT_EQ(log.count("already running"), 3);
    step(30);
    EXPECT_EQ(a->getPositionX(), 60.0f);

    // Stopped half-way: free again.
    a->runAction(move);
    step(15);
    a->stopAction(move);
    b->runAction(move);
    step(30);
    // The second node gets the full 30 units from its own position; the half run on the first node
    // leaves nothing behind.
    EXPECT_EQ(b->getPositionX(), 30.0f);
    EXPECT_EQ(log.count("already running"), 3);
    move->release();
}

TEST_F(ActionManagerTest, AFinishedSequenceMayRunItselfAgainFromItsLastCall) {
    Node* pieces[2] = {addNode(), addNode()};
    int next = 0;
    int rounds = 0;
    Sequence* prompt = nullptr;
    // The pointer is declared first and captured by reference, because the callback needs the
    // sequence that this very call is still creating.
    prompt = Sequence::create(JumpBy::create(0.5f, {0.0f, 0.0f}, 20.0f, 1), CallFunc::create([&] {
                                  ++rounds;
                                  next = 1 - next;
                                  // Restarts the sequence from inside its last call, while the
                                  // update that ends it is still going. The rounds alternate
                                  // between the pieces 0, 1, 0, 1, and the fourth does not
                                  // restart.
                                  if (rounds < 4) pieces[next]->runAction(prompt);
                              }));
    prompt->retain();
    pieces[0]->runAction(prompt);
    // Four rounds of 30 frames, with 5 to spare to show that no fifth round begins.
    step(30 * 4 + 5);
    EXPECT_EQ(rounds, 4);
    EXPECT_EQ(log.count("already running"), 0);
    // Only the test's own reference may remain: being restarted from within an update must not
    // leak one or drop one too many.
    EXPECT_EQ(prompt->getReferenceCount(), 1u);
    prompt->release();
}

// Counts its live instances, so that a test can tell whether a node has really been destroyed
// without touching a pointer that may dangle.
struct Probe : Node {
    static int alive;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    static Probe* create() { return createInit<Probe>(); }
};
int Probe::alive = 0;

// The callback acts on its node in the middle of a sequence, with the rest of that sequence due at
// the same moment and a second action on the node. The manager must neither use a destroyed node
// nor go on with actions that were stopped.
TEST_F(ActionManagerTest, ACallbackMayRemoveOrStopItsOwnNode) {
    struct Case {
        const char* name;
        void (*act)(Node* n, Scene* scene);
        bool nodeSurvives;
        // Removal without clean-up only pauses the node: the sequence finishes
        // the moment it is in, then the node dies with its actions.
        int laterCalls;
    };
    const Case cases[] = {
        {"remove with clean-up", [](Node* n, Scene*) { n->removeFromParent(); }, false, 0},
        {"remove without clean-up", [](Node* n, Scene*) { n->removeFromParentAndCleanup(false); }, false, 1},
        {"stop all its actions", [](Node* n, Scene*) { n->stopAllActions(); }, true, 0},
        {"clear the whole scene", [](Node*, Scene* s) { s->removeAllChildren(); }, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe::alive = 0;
        Probe* n = Probe::create();
        scene->addChild(n);
        int later = 0;
        // The first move ends on the sixth frame. The callback, the zero-length move and the last
        // call all fall due there, so a single step shows whether the rest still ran.
        n->runAction(Sequence::create(MoveBy::create(0.1f, {5.0f, 0.0f}),
                                      CallFunc::create([n, s = scene, act = c.act] { act(n, s); }),
                                      MoveBy::create(0.0f, {100.0f, 0.0f}), CallFunc::create([&] { ++later; })));
        n->runAction(RepeatForever::create(RotateBy::create(0.1f, 10.0f)));
        step(5);
        EXPECT_EQ(Probe::alive, 1);
        step();
        EXPECT_EQ(later, c.laterCalls);
        EXPECT_EQ(Probe::alive, c.nodeSurvives ? 1 : 0);
        // The pointer is used only in the case where the node survives; in the others it already
        // dangles here.
        if (c.nodeSurvives) {
            EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
            float rotation = n->getRotation();
            step(5);
            // The endless rotation must have stopped along with the sequence that made the call.
            EXPECT_EQ(n->getRotation(), rotation);
        }
        scene->removeAllChildren();
        step();
        EXPECT_EQ(Probe::alive, 0);
    }
}

TEST_F(ActionManagerTest, ARemoveSelfActionRemovesItsNode) {
    Probe::alive = 0;
    Probe* n = Probe::create();
    scene->addChild(n);
    n->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create()));
    step(5);
    // The delay takes six frames, so after five the node is still on the scene; the sixth removes
    // and destroys it.
    EXPECT_EQ(n->getParent(), scene);
    step();
    EXPECT_EQ(Probe::alive, 0);
}

TEST_F(ActionManagerTest, HoldsOneReferenceOnTheActionAndNoneOnTheNodeBetweenFrames) {
    Node* n = addNode();
    auto* move = MoveBy::create(0.1f, {5.0f, 0.0f});
    move->retain();
    step();  // drains the pool: the test's reference and the scene's remain
    EXPECT_EQ(move->getReferenceCount(), 1u);
    EXPECT_EQ(n->getReferenceCount(), 1u);
    n->runAction(move);
    // One reference is the test's and one the manager's. The node's count does not change, so a
    // running action does not keep its node alive.
    EXPECT_EQ(move->getReferenceCount(), 2u);
    EXPECT_EQ(n->getReferenceCount(), 1u);
    step(6);
    EXPECT_EQ(move->getReferenceCount(), 1u);
    EXPECT_EQ(n->getReferenceCount(), 1u);
    // A finished action must let go of its target, or a retained one would be left pointing at a
    // node that may be gone.
    EXPECT_EQ(move->getTarget(), nullptr);
    move->release();
}

TEST_F(ActionManagerTest, ADirectlyDrivenManagerStepsItsOwnTable) {
    // A manager of its own, stepped by hand (no director frame).
    ActionManager own;
    // The node never enters a scene and needs no retain, as no director frame runs to drain the
    // pool.
    Node* n = Node::create();
    auto* move = MoveBy::create(0.5f, {30.0f, 0.0f});
    // The last argument says whether the target starts paused. With false the action runs at once,
    // although the node itself is not running.
    own.addAction(move, n, false);
    for (int i = 0; i < 29; ++i) own.update(1.0f / 60.0f);
    EXPECT_EQ(own.getNumberOfRunningActionsInTarget(n), 1u);
    own.update(1.0f / 60.0f);
    EXPECT_EQ(n->getPositionX(), 30.0f);
    EXPECT_EQ(own.getNumberOfRunningActionsInTarget(n), 0u);
    // Added paused: the first update of 0.25 s changes nothing. The one after resumeTarget covers
    // half of the move, so x goes from 30 to 45.
    own.addAction(MoveBy::create(0.5f, {30.0f, 0.0f}), n, true);
    own.update(0.25f);
    EXPECT_EQ(n->getPositionX(), 30.0f);
    own.resumeTarget(n);
    own.update(0.25f);
    EXPECT_EQ(n->getPositionX(), 45.0f);
}

}  // namespace
