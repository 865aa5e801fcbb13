/*
 * Checks timed actions through a table in which a row holds a factory, a starting state, a way to
 * read the node and expected values at chosen times. The same rows are used three times: with
 * update called directly, through real frames, and on a clone next to its original. Separate tests
 * cover zero durations, a blink that is stopped early, reverses that undo a group of actions, and
 * kinds that have no reverse. Frames are 1/60 s, so a row's action needs 60 steps.
 */
#include "engine/actions/ActionInterval.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/engine/actions/ActionTestSupport.h"

using namespace engine;

namespace {

using Values = std::vector<float>;

struct Kind {
    const char* name;
    std::function<ActionInterval*()> make;  // every one lasts 1 s
    // Runs before the action starts, because relative actions and those that go from the current
    // value to a target take their starting point from the node.
    std::function<void(Node*)> setUp;
    std::function<Values(Node*)> read;
    // Kept in ascending order, and the last entry must be for t = 1: the test through frames takes
    // it as the final state.
    std::vector<std::pair<float, Values>> samples;  // t → values
};

// The readers turn different properties into a list of floats, so one comparison serves the whole
// table.
Values position(Node* n) { return {n->getPositionX(), n->getPositionY()}; }
Values scale(Node* n) { return {n->getScaleX(), n->getScaleY()}; }
Values rotation(Node* n) { return {n->getRotation()}; }
Values opacity(Node* n) { return {static_cast<float>(n->getOpacity())}; }
// Visibility becomes 1 or 0 to fit the same comparison.
Values visible(Node* n) { return {n->isVisible() ? 1.0f : 0.0f}; }
Values color(Node* n) {
    Color3B c = n->getColor();
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> k = {
        {"MoveTo", [] { return MoveTo::create(1.0f, {100.0f, 50.0f}); }, [](Node* n) { n->setPosition(20.0f, 10.0f); },
         position, {{0.25f, {40.0f, 20.0f}}, {0.5f, {60.0f, 30.0f}}, {1.0f, {100.0f, 50.0f}}}},
        {"MoveBy", [] { return MoveBy::create(1.0f, {100.0f, -40.0f}); }, [](Node* n) { n->setPosition(20.0f, 10.0f); },
         position, {{0.25f, {45.0f, 0.0f}}, {0.5f, {70.0f, -10.0f}}, {1.0f, {120.0f, -30.0f}}}},
        // Two hops of 20: at the top at t = 1/4 and 3/4, on the ground at 1/2.
        {"JumpBy", [] { return JumpBy::create(1.0f, {100.0f, 0.0f}, 20.0f, 2); }, [](Node*) {}, position,
         {{0.125f, {12.5f, 15.0f}}, {0.25f, {25.0f, 20.0f}}, {0.5f, {50.0f, 0.0f}}, {0.75f, {75.0f, 20.0f}},
          {1.0f, {100.0f, 0.0f}}}},
        {"JumpBy in place", [] { return JumpBy::create(1.0f, {0.0f, 0.0f}, 60.0f, 1); },
         [](Node* n) { n->setPosition(5.0f, 5.0f); }, position,
         {{0.25f, {5.0f, 50.0f}}, {0.5f, {5.0f, 65.0f}}, {1.0f, {5.0f, 5.0f}}}},
        {"JumpTo", [] { return JumpTo::create(1.0f, {100.0f, 40.0f}, 30.0f, 1); }, [](Node*) {}, position,
         {{0.5f, {50.0f, 50.0f}}, {1.0f, {100.0f, 40.0f}}}},
        {"ScaleTo uniform", [] { return ScaleTo::create(1.0f, 2.0f); }, [](Node*) {}, scale,
         {{0.5f, {1.5f, 1.5f}}, {1.0f, {2.0f, 2.0f}}}},
        {"ScaleTo mirrored", [] { return ScaleTo::create(1.0f, -0.76f, 0.76f); }, [](Node*) {}, scale,
         {{0.5f, {0.12f, 0.88f}}, {1.0f, {-0.76f, 0.76f}}}},
        {"ScaleBy", [] { return ScaleBy::create(1.0f, 3.0f); }, [](Node* n) { n->setScale(0.5f); }, scale,
         {{0.5f, {1.0f, 1.0f}}, {1.0f, {1.5f, 1.5f}}}},
        {"RotateTo", [] { return RotateTo::create(1.0f, -30.0f); }, [](Node*) {}, rotation,
         {{0.5f, {-15.0f}}, {1.0f, {-30.0f}}}},
        {"RotateTo the short way", [] { return RotateTo::create(1.0f, 10.0f); },
         [](Node* n) { n->setRotation(350.0f); }, rotation, {{0.5f, {360.0f}}, {1.0f, {370.0f}}}},
        {"RotateBy", [] { return RotateBy::create(1.0f, 180.0f); }, [](Node* n) { n->setRotation(180.0f); }, rotation,
         {{0.5f, {270.0f}}, {1.0f, {360.0f}}}},
        {"FadeTo", [] { return FadeTo::create(1.0f, 55); }, [](Node*) {}, opacity, {{0.5f, {155.0f}}, {1.0f, {55.0f}}}},
        {"FadeIn", [] { return FadeIn::create(1.0f); }, [](Node* n) { n->setOpacity(0); }, opacity,
         {{0.5f, {128.0f}}, {1.0f, {255.0f}}}},
        {"FadeOut", [] { return FadeOut::create(1.0f); }, [](Node*) {}, opacity,
         {{0.25f, {191.0f}}, {1.0f, {0.0f}}}},
        {"TintTo", [] { return TintTo::create(1.0f, 0, 100, 255); }, [](Node*) {}, color,
         {{0.5f, {128.0f, 178.0f, 255.0f}}, {1.0f, {0.0f, 100.0f, 255.0f}}}},
        // Each of the two blinks is hidden for the first half of its slice.
        {"Blink", [] { return Blink::create(1.0f, 2); }, [](Node*) {}, visible,
         {{0.1f, {0.0f}}, {0.3f, {1.0f}}, {0.6f, {0.0f}}, {0.8f, {1.0f}}, {1.0f, {1.0f}}}},
        {"DelayTime", [] { return DelayTime::create(1.0f); }, [](Node* n) { n->setPosition(1.0f, 2.0f); }, position,
         {{0.5f, {1.0f, 2.0f}}, {1.0f, {1.0f, 2.0f}}}},
        {"ReverseTime of ScaleTo", [] { return ReverseTime::create(ScaleTo::create(1.0f, 2.0f)); }, [](Node*) {}, scale,
         {{0.25f, {1.75f, 1.75f}}, {1.0f, {1.0f, 1.0f}}}},
    };
    return k;
}

using IntervalActionsTest = actions_test::ActionFixture;

TEST_F(IntervalActionsTest, EachKindHasItsValueAtSampleTimes) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        Node* n = Node::create();
        k.setUp(n);
        ActionInterval* a = k.make();
        ASSERT_NE(a, nullptr);
        EXPECT_FLOAT_EQ(a->getDuration(), 1.0f);
        // Must come before the first update, so that the action has its target and starting
        // values.
        a->startWithTarget(n);
        for (const auto& [t, expected] : k.samples) {
            a->update(t);
            Values got = k.read(n);
            // Stops the test on a size mismatch before the loop indexes both lists.
            ASSERT_EQ(got.size(), expected.size());
            for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-4f) << "t = " << t;
        }
    }
}

TEST_F(IntervalActionsTest, EachKindRunThroughFramesEndsExactlyOnItsLastSample) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        Node* n = addNode();
        k.setUp(n);
        n->runAction(k.make());
        step(59);
        // After 59 of the 60 frames the action must still be running; one that finished early
        // would pass the later checks unnoticed.
        EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
        step();
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        // Compared without a tolerance: adding up 60 frame times may not leave an error in the
        // final value, so the last step has to apply t = 1 itself.
        EXPECT_EQ(k.read(n), k.samples.back().second);
        n->removeFromParent();
    }
}

// Both actions are started before either is updated, so running state shared between them would
// move the wrong node or mix up the starting values. The results are compared exactly because both
// go through the same arithmetic.
TEST_F(IntervalActionsTest, ACloneRunsTheSameWayOnItsOwn) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        ActionInterval* original = k.make();
        original->setTag(42);
        ActionInterval* copy = original->clone();
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, original);
        EXPECT_EQ(copy->getTag(), 42);
        Node* a = Node::create();
        Node* b = Node::create();
        k.setUp(a);
        k.setUp(b);
        original->startWithTarget(a);
        copy->startWithTarget(b);
        original->update(0.5f);
        copy->update(0.5f);
        EXPECT_EQ(k.read(a), k.read(b));
    }
}

// Progress can't be computed as elapsed time over a duration of zero, so these must go straight to
// their end. Order counts as well: MoveBy brings y from 400 to 0 before MoveTo sets (7, 0); the
// other way round y would end at −400.
TEST_F(IntervalActionsTest, AZeroDurationActionAppliesFullyAtItsFirstStep) {
    Node* n = addNode({0.0f, 400.0f});
    n->setRotation(90.0f);
    n->runAction(MoveBy::create(0.0f, {0.0f, -400.0f}));
    n->runAction(RotateTo::create(0.0f, 0.0f));
    n->runAction(MoveTo::create(0.0f, {7.0f, 0.0f}));
    n->runAction(ScaleTo::create(0.0f, 3.0f));
    step();
    EXPECT_EQ(n->getPosition(), Vec2(7.0f, 0.0f));
    EXPECT_EQ(n->getRotation(), 0.0f);
    EXPECT_EQ(n->getScale(), 3.0f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(IntervalActionsTest, ABlinkStoppedHalfwayRestoresTheVisibility) {
    Node* n = addNode();
    Action* blink = n->runAction(Blink::create(1.0f, 2));
    // With two blinks in 1 s a slice is 30 frames and its hidden half 15, so frame 10 falls while
    // the node is hidden.
    step(10);
    EXPECT_FALSE(n->isVisible());
    n->stopAction(blink);
    EXPECT_TRUE(n->isVisible());

    // One that never started has nothing to restore.
    n->setVisible(false);
    // Stopped before its first step, so it has not recorded a visibility. Restoring a default of
    // visible would wrongly show the hidden node.
    n->stopAction(n->runAction(Blink::create(1.0f, 2)));
    EXPECT_FALSE(n->isVisible());
}

TEST_F(IntervalActionsTest, ReversesUndoWhatTheyReverse) {
    Node* n = addNode({10.0f, 10.0f});
    n->setScale(2.0f);
    auto* move = MoveBy::create(0.5f, {30.0f, -20.0f});
    auto* jump = JumpBy::create(0.5f, {10.0f, 0.0f}, 15.0f, 3);
    auto* turn = RotateBy::create(0.5f, 45.0f);
    auto* grow = ScaleBy::create(0.5f, 4.0f);
    // The reverses are created before anything has run, so they must follow from the parameters
    // and not from recorded positions. Halfway x is 10 + 30 + 10 = 50 and the scale 2·4 = 8; the
    // second group takes away 40 and scales by a quarter.
    n->runAction(Sequence::create(Spawn::create(move, jump, turn, grow),
                                  Spawn::create(move->reverse(), jump->reverse(), turn->reverse(), grow->reverse())));
    step(30);
    EXPECT_NEAR(n->getPositionX(), 50.0f, 1e-4f);
    EXPECT_NEAR(n->getScale(), 8.0f, 1e-4f);
    step(30);
    EXPECT_NEAR(n->getPositionX(), 10.0f, 1e-4f);
    EXPECT_NEAR(n->getPositionY(), 10.0f, 1e-4f);
    EXPECT_NEAR(n->getRotation(), 0.0f, 1e-4f);
    EXPECT_NEAR(n->getScale(), 2.0f, 1e-4f);
}

TEST_F(IntervalActionsTest, KindsWithoutAReverseSayItOnce) {
    EXPECT_EQ(MoveTo::create(1.0f, {1.0f, 1.0f})->reverse(), nullptr);
    EXPECT_EQ(log.count("no reverse"), 1);
    // A sequence can be reversed only if its parts can. TintTo has no reverse, so the whole result
    // is null, and the count rises by one, not once more for the sequence.
    EXPECT_EQ(Sequence::create(MoveBy::create(1.0f, {1.0f, 0.0f}), TintTo::create(1.0f, Color3B::RED))->reverse(),
              nullptr);
    EXPECT_EQ(log.count("no reverse"), 2);
}

}  // namespace
