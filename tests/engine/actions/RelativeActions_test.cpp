/*
 * Checks that relative actions add their change to whatever the node's value is at that moment, so
 * they combine with each other, with timers and with values set directly. Tests stop halfway to
 * look or interfere, then run to the end; 30 steps are half a second. The last test is the
 * contrast: an absolute move ends on its target regardless.
 */
#include <gtest/gtest.h>

#include "tests/engine/actions/ActionTestSupport.h"

using namespace engine;

namespace {

using RelativeActionsTest = actions_test::ActionFixture;

// Halfway x is 10 + 30 − 15 = 25, and y has already gained its full 30.
TEST_F(RelativeActionsTest, TwoMovesAtOnceAddUp) {
    Node* n = addNode({10.0f, 10.0f});
    n->runAction(MoveBy::create(1.0f, {60.0f, 0.0f}));
    n->runAction(MoveBy::create(0.5f, {0.0f, 30.0f}));
    n->runAction(MoveBy::create(1.0f, {-30.0f, 0.0f}));
    step(30);
    EXPECT_NEAR(n->getPositionX(), 25.0f, 1e-3f);
    EXPECT_NEAR(n->getPositionY(), 40.0f, 1e-3f);
    step(30);
    EXPECT_NEAR(n->getPositionX(), 40.0f, 1e-3f);
    EXPECT_NEAR(n->getPositionY(), 40.0f, 1e-3f);
}

TEST_F(RelativeActionsTest, AMoveKeepsWhatCodeSetMeanwhile) {
    Node* n = addNode();
    n->runAction(MoveBy::create(1.0f, {60.0f, 0.0f}));
    step(30);
    // The move has added 30 so far, making x 230, and must add just its other 30 to reach 260.
    n->setPosition(n->getPositionX() + 200.0f, 100.0f);
    step(30);
    EXPECT_NEAR(n->getPositionX(), 260.0f, 1e-3f);
    EXPECT_EQ(n->getPositionY(), 100.0f);
}

TEST_F(RelativeActionsTest, AJumpInPlaceStacksWithATimerThatMovesTheNodeEveryFrame) {
    // A carousel-like timer shifts the node each frame while it hops.
    Node* n = addNode({0.0f, 50.0f});
    n->schedule([n](float) { n->setPositionX(n->getPositionX() + 1.0f); }, 0.0f, "drift");
    n->runAction(JumpBy::create(0.8f, {0.0f, 0.0f}, 20.0f, 2));
    // A hop lasts 0.4 s or 24 frames, so frame 12 is the top of the first one: 50 + 20.
    step(12);
    EXPECT_NEAR(n->getPositionY(), 70.0f, 1e-3f);
    step(36);
    EXPECT_NEAR(n->getPositionY(), 50.0f, 1e-3f);
    EXPECT_NEAR(n->getPositionX(), 48.0f, 1e-3f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(RelativeActionsTest, RotationAndScaleChangesStackToo) {
    Node* n = addNode();
    n->runAction(RotateBy::create(1.0f, 90.0f));
    n->runAction(RotateBy::create(1.0f, -30.0f));
    n->runAction(ScaleBy::create(1.0f, 2.0f));
    step(30);
    n->setRotation(n->getRotation() + 100.0f);
    // Scaling from 1 to 2 adds 0.5 per half: 1.5 + 1 + 0.5 = 3. Multiplying by the remaining ratio
    // would give 3.33 instead.
    n->setScale(n->getScale() + 1.0f);
    step(30);
    EXPECT_NEAR(n->getRotation(), 160.0f, 1e-3f);
    EXPECT_NEAR(n->getScale(), 3.0f, 1e-3f);
}

TEST_F(RelativeActionsTest, AMoveToEndsWhereItWasToldWhateverHappensMeanwhile) {
    Node* n = addNode();
    n->runAction(MoveTo::create(1.0f, {60.0f, 60.0f}));
    // A zero move running alongside must not write back a position it remembered at its start.
    n->runAction(MoveBy::create(1.0f, {0.0f, 0.0f}));
    step(30);
    n->setPosition(500.0f, 500.0f);
    step(30);
    EXPECT_EQ(n->getPosition(), Vec2(60.0f, 60.0f));
}

}  // namespace
