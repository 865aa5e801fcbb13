/*
 * Checks how actions that wrap other actions share out time: sequences, spawns, repeats, speed
 * changes and easing. Most tests run the composite on a scene node and record the frame numbers at
 * which callbacks fire, which shows drift or a lost frame directly. Two tests skip the manager and
 * call startWithTarget and then update with a fraction of the duration, to reach values that
 * ordinary stepping would not, such as past the end or backwards. Another steps its own manager in
 * coarse steps that do not divide the round evenly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/actions/ActionTestSupport.h"

using namespace engine;

namespace {

using CompositesTest = actions_test::ActionFixture;

TEST_F(CompositesTest, InstantActionsInASequenceFireWhenItsTimeReachesThem) {
    Node* n = addNode();
    std::vector<int> frames;
    int frame = 0;
    // Makes a new callback at each call; they all share the frame counter by reference and so
    // record the frame in which they fire.
    auto mark = [&] { return CallFunc::create([&] { frames.push_back(frame); }); };
    n->runAction(Sequence::create(mark(), DelayTime::create(0.1f), mark(), mark(), DelayTime::create(0.25f), mark()));
    for (frame = 1; frame <= 25; ++frame) step();
    // The first mark fires on the first step. The 0.1 s delay ends on frame 6, where both marks
    // after it fire together, and 0.35 s in all gives frame 21.
    EXPECT_EQ(frames, (std::vector<int>{1, 6, 6, 21}));
}

TEST_F(CompositesTest, ASequenceStartsEachChildFromTheStateTheOneBeforeLeft) {
    Node* n = addNode();
    n->runAction(Sequence::create(MoveTo::create(0.5f, {100.0f, 0.0f}), MoveBy::create(0.5f, {0.0f, 60.0f}),
                                  MoveTo::create(0.5f, {0.0f, 0.0f})));
    // Each child starts at its own start time; a frame that passes it already
    // moves the next child by the few nanoseconds it is late.
    step(30);
    EXPECT_NEAR(n->getPositionX(), 100.0f, 1e-4f);
    EXPECT_NEAR(n->getPositionY(), 0.0f, 1e-4f);
    step(15);
    EXPECT_NEAR(n->getPositionY(), 30.0f, 1e-3f);
    step(15);
    EXPECT_NEAR(n->getPositionX(), 100.0f, 1e-4f);
    EXPECT_NEAR(n->getPositionY(), 60.0f, 1e-4f);
    step(30);
    // The last move ends with the sequence, so its target is reached exactly.
    EXPECT_EQ(n->getPosition(), Vec2(0.0f, 0.0f));
}

TEST_F(CompositesTest, ASpawnRunsItsChildrenTogetherAndLastsAsLongAsTheLongest) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(Spawn::create(MoveBy::create(0.5f, {30.0f, 0.0f}), RotateBy::create(0.25f, 90.0f),
                               CallFunc::create([&] { ++calls; })));
    step();
    EXPECT_EQ(calls, 1);
    step(14);
    EXPECT_NEAR(n->getPositionX(), 15.0f, 1e-3f);
    // The rotation is complete after its own 15 frames and must hold at 90 while the longer move
    // goes on.
    EXPECT_EQ(n->getRotation(), 90.0f);
    step(14);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    step();
    EXPECT_EQ(n->getPositionX(), 30.0f);
    EXPECT_EQ(n->getRotation(), 90.0f);
    // The instant child fired on the first step and must not fire again as the spawn goes on or
    // ends.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositesTest, RepeatRunsItsRoundsBackToBack) {
    Node* n = addNode();
    std::vector<int> frames;
    int frame = 0;
    n->runAction(Repeat::create(
        Sequence::create(MoveBy::create(0.1f, {10.0f, 0.0f}), CallFunc::create([&] { frames.push_back(frame); })), 3));
    // One frame short of the three rounds of six, the action must still be running.
    for (frame = 1; frame <= 17; ++frame) step();
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    step();
    EXPECT_EQ(frames, (std::vector<int>{6, 12, 18}));
    EXPECT_EQ(n->getPositionX(), 30.0f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositesTest, RepeatOfAnInstantFiresEveryRoundAtOnce) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 3));
    step();
    // The rounds have no length, so all three are due at once and a single step must make every
    // call.
    EXPECT_EQ(calls, 3);
}

TEST_F(CompositesTest, RepeatForeverKeepsItsRoundsOnSchedule) {
    // Wait 2.0 s, then jump for 0.8 s, for ever: each jump starts 168 frames
    // after the one before, however many rounds have gone.
    Node* n = addNode({50.0f, 100.0f});
    std::vector<int> starts;
    int frame = 0;
    n->runAction(RepeatForever::create(Sequence::create(DelayTime::create(2.0f),
                                                        CallFunc::create([&] { starts.push_back(frame); }),
                                                        JumpBy::create(0.8f, {0.0f, 0.0f}, 20.0f, 2))));
    // Runs up to the 41st start, on frame 120 + 168 x 40 = 6840, and 60 frames beyond. The
    // 48-frame jump is over by then and the next wait has begun, so the node is back at its
    // starting height.
    for (frame = 1; frame <= 120 + 168 * 40 + 60; ++frame) step();
    ASSERT_EQ(starts.size(), 41u);
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_EQ(starts[i], 120 + 168 * static_cast<int>(i)) << i;
    EXPECT_NEAR(n->getPositionY(), 100.0f, 1e-3f);
}

TEST_F(CompositesTest, RepeatForeverCarriesTheOvershootOfEachRound) {
    // Rounds of 0.25 s stepped by 0.1 s: round k ends at 0.25k, so the calls
    // come on the steps that first reach 0.25, 0.5, 0.75, 1.0, ...
    ActionManager own;
    Node* n = Node::create();
    std::vector<int> steps;
    int stepNo = 0;
    own.addAction(RepeatForever::create(Sequence::create(DelayTime::create(0.25f),
                                                         CallFunc::create([&] { steps.push_back(stepNo); }))),
                  n, false);
    for (stepNo = 1; stepNo <= 20; ++stepNo) own.update(0.1f);
    // A step is 0.1 s, so round k ends on the first step at or after 2.5k: 2.5 gives 3, 5 gives 5,
    // 7.5 gives 8. If the overshoot were dropped, every round would take three steps: 3, 6, 9.
    EXPECT_EQ(steps, (std::vector<int>{3, 5, 8, 10, 13, 15, 18, 20}));
}

TEST_F(CompositesTest, RepeatForeverOfTwoMovesComesBackToItsStartEveryRound) {
    Node* n = addNode({0.0f, 300.0f});
    n->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.8f, {0.0f, 20.0f}), MoveBy::create(0.8f, {0.0f, -20.0f}))));
    for (int round = 1; round <= 10; ++round) {
        // One round is 2 x 0.8 s, or 96 frames. An error left by one round would add up over the
        // ten.
        step(96);
        EXPECT_NEAR(n->getPositionY(), 300.0f, 1e-3f) << round;
    }
    // Half a round further the node is at the top of its path.
    step(48);
    EXPECT_NEAR(n->getPositionY(), 320.0f, 1e-3f);
}

TEST_F(CompositesTest, ARepeatForeverInsideACompositeIsRefusedWithALogLine) {
    // It has no end, so the composite would never run it.
    auto forever = [] { return RepeatForever::create(RotateBy::create(1.0f, 90.0f)); };
    // A refused child makes the whole composite null, whatever its place among the children.
    EXPECT_EQ(Sequence::create(DelayTime::create(1.0f), forever()), nullptr);
    EXPECT_EQ(Spawn::create(forever(), DelayTime::create(1.0f)), nullptr);
    EXPECT_EQ(Repeat::create(forever(), 2), nullptr);
    EXPECT_EQ(EaseSineIn::create(forever()), nullptr);
    EXPECT_EQ(log.count("repeat-forever cannot be a child"), 4);
    // Sped up on its own it is fine.
    Node* n = addNode();
    n->runAction(Speed::create(forever(), 2.0f));
    step(30);
    // Half a second at double speed is one second of the rotation.
    EXPECT_NEAR(n->getRotation(), 90.0f, 1e-3f);
}

TEST_F(CompositesTest, SpeedScalesTime) {
    Node* n = addNode();
    auto* speed = Speed::create(MoveBy::create(1.0f, {60.0f, 0.0f}), 2.0f);
    n->runAction(speed);
    // A quarter of a second at double speed covers half of the move, so x is 30.
    step(15);
    EXPECT_NEAR(n->getPositionX(), 30.0f, 1e-3f);
    // The new speed applies from here on and leaves the progress made so far alone: 0.5 s at half
    // speed adds 15 units, and the last 15 at normal speed take 15 frames.
    speed->setSpeed(0.5f);
    step(30);
    EXPECT_NEAR(n->getPositionX(), 45.0f, 1e-3f);
    speed->setSpeed(1.0f);
    step(15);
    EXPECT_EQ(n->getPositionX(), 60.0f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositesTest, AnEasedSpawnFollowsTheCurveOvershootIncluded) {
    Node* n = Node::create();
    auto* eased = EaseBackOut::create(Spawn::create(ScaleTo::create(1.0f, 2.0f), MoveTo::create(0.5f, {10.0f, 0.0f})));
    // Driven by hand: update takes the fraction of the duration, from 0 to 1, and not seconds.
    eased->startWithTarget(n);
    eased->update(0.5f);
    // backOut(0.5) = 1.087697: past the end, and back by t = 1.
    EXPECT_NEAR(n->getScale(), 1.0f + 1.087697f, 1e-4f);
    // The shorter move has already ended by then, so the overshoot does not carry it past its
    // target; only the scale, which lasts the whole second, goes beyond.
    EXPECT_EQ(n->getPositionX(), 10.0f);
    eased->update(1.0f);
    EXPECT_EQ(n->getScale(), 2.0f);
}

TEST_F(CompositesTest, AnEasedSequenceRewindsWhenItsCurveRunsBack) {
    Node* n = Node::create();
    auto* seq = Sequence::create(MoveTo::create(0.5f, {100.0f, 0.0f}), MoveTo::create(0.5f, {100.0f, 100.0f}));
    seq->startWithTarget(n);
    seq->update(0.75f);
    EXPECT_NEAR(n->getPositionY(), 50.0f, 1e-3f);
    // Going back to 0.25 lands in the first move, so the second must first be taken back to its
    // start. Otherwise y would stay at 50 while x returned to 50.
    seq->update(0.25f);
    EXPECT_NEAR(n->getPositionX(), 50.0f, 1e-3f);
    EXPECT_NEAR(n->getPositionY(), 0.0f, 1e-3f);
    seq->update(1.0f);
    EXPECT_EQ(n->getPosition(), Vec2(100.0f, 100.0f));
}

TEST_F(CompositesTest, ACloneOfARunningSequenceRunsOnItsOwn) {
    Node* a = addNode();
    Node* b = addNode();
    auto* seq = Sequence::create(MoveBy::create(0.5f, {30.0f, 0.0f}), MoveBy::create(0.5f, {0.0f, 30.0f}));
    seq->setTag(5);
    a->runAction(seq);
    step(45);
    // The original is 45 frames in, halfway through its second move. The clone must not inherit
    // that: 15 frames later it is halfway through its first move, with y still 0.
    b->runAction(seq->clone());
    // The tag is copied with the clone, so it can be found on the other node.
    EXPECT_EQ(b->getActionByTag(5)->getTag(), 5);
    step(15);
    EXPECT_EQ(a->getPosition(), Vec2(30.0f, 30.0f));
    EXPECT_NEAR(b->getPositionX(), 15.0f, 1e-3f);
    EXPECT_EQ(b->getPositionY(), 0.0f);
}

}  // namespace
