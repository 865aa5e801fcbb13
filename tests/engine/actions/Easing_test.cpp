/*
 * Checks easing wrappers against a table of expected values. A table row wraps a plain move or
 * scale in one curve, and the tests drive the result in two ways: by calling update with a chosen
 * t on a node of their own, or by running frames through the fixture. The wrapped action makes the
 * curve visible, since a move over 1000 units puts x at 1000 times the eased t. The last test
 * leaves actions out and calls the easing functions directly. Row order in the table matters,
 * because the reverse test picks its rows by index.
 */
#include "engine/actions/Easing.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/actions/ActionTestSupport.h"

using namespace engine;

namespace {

// Expected values come from the closed forms, evaluated independently:
//   rate in t^r, out t^(1/r), in-out (2t)^r/2 | 1 − (2 − 2t)^r/2
//   sine in 1 − cos(πt/2), out sin(πt/2), in-out (1 − cos πt)/2
//   exponential in 2^(10(t−1)), out 1 − 2^(−10t), in-out halves of those
//   elastic out 2^(−10t)·sin((t − p/4)·2π/p) + 1, in and in-out built from it
//   bounce out: four parabolas of 7.5625·t², in = 1 − out(1 − t)
//   back in t²((s + 1)t − s) with s = 1.70158 (s·1.525 for in-out)
struct Curve {
    const char* name;
    // Wraps the given action in the row's curve. The rate or period is fixed inside the lambda, so
    // a test can apply any row without knowing its parameters.
    std::function<ActionInterval*(ActionInterval*)> wrap;
    double expected[5];  // at t = 0.1, 0.25, 0.5, 0.75, 0.9
};

// Paired by index with Curve::expected, so both arrays must keep the same order and length. The
// clone test relies on index 1 being 0.25.
const double kTimes[5] = {0.1, 0.25, 0.5, 0.75, 0.9};

// Elastic rows that pass no period are checked against p = 0.3: out at t = 0.1 is
// 2^(−1)·sin(0.025·2π/0.3) + 1 = 0.5·sin(π/6) + 1 = 1.25. For the rate curves, in-out with r = 3
// at 0.25 gives 0.5³/2 = 0.0625. Add new rows at the end, or the indices in the reverse test will
// point at other curves.
const Curve kCurves[] = {
    {"EaseIn 2", [](ActionInterval* a) { return EaseIn::create(a, 2.0f); }, {0.01, 0.0625, 0.25, 0.5625, 0.81}},
    {"EaseOut 2", [](ActionInterval* a) { return EaseOut::create(a, 2.0f); },
     {0.316228, 0.5, 0.707107, 0.866025, 0.948683}},
    {"EaseInOut 3", [](ActionInterval* a) { return EaseInOut::create(a, 3.0f); },
     {0.004, 0.0625, 0.5, 0.9375, 0.996}},
    {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); },
     {0.012312, 0.076120, 0.292893, 0.617317, 0.843566}},
    {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); },
     {0.156434, 0.382683, 0.707107, 0.923880, 0.987688}},
    {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); },
     {0.024472, 0.146447, 0.5, 0.853553, 0.975528}},
    {"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); },
     {0.001953, 0.005524, 0.03125, 0.176777, 0.5}},
    {"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); },
     {0.5, 0.823223, 0.96875, 0.994476, 0.998047}},
    {"EaseExponentialInOut", [](ActionInterval* a) { return EaseExponentialInOut::create(a); },
     {0.001953, 0.015625, 0.5, 0.984375, 0.998047}},
    {"EaseElasticIn 0.3", [](ActionInterval* a) { return EaseElasticIn::create(a); },
     {0.001953, -0.005524, -0.015625, 0.088388, -0.25}},
    {"EaseElasticOut 0.3", [](ActionInterval* a) { return EaseElasticOut::create(a); },
     {1.25, 0.911612, 1.015625, 1.005524, 0.998047}},
    {"EaseElasticOut 0.6", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.6f); },
     {0.75, 1.153093, 0.984375, 1.0, 1.001953}},
    {"EaseElasticInOut 0.3", [](ActionInterval* a) { return EaseElasticInOut::create(a); },
     {-0.000977, -0.007813, 0.5, 1.007812, 1.000977}},
    {"EaseElasticInOut 0.8", [](ActionInterval* a) { return EaseElasticInOut::create(a, 0.8f); },
     {0.001953, -0.011049, 0.5, 1.011049, 0.998047}},
    {"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); },
     {0.011875, 0.027344, 0.234375, 0.527344, 0.924375}},
    {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); },
     {0.075625, 0.472656, 0.765625, 0.972656, 0.988125}},
    {"EaseBounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); },
     {0.03, 0.117188, 0.5, 0.882812, 0.97}},
    {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); },
     {-0.014314, -0.064137, -0.087698, 0.182590, 0.591172}},
    {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); },
     {0.408828, 0.817410, 1.087697, 1.064137, 1.014314}},
    {"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); },
     {-0.037519, -0.099682, 0.5, 1.099682, 1.037519}},
};

using EasingTest = actions_test::ActionFixture;

// Elastic and back curves leave the range 0 to 1, so x may pass 1000 or go below 0 between the
// ends; neither the easing nor the move may clamp it.
TEST_F(EasingTest, EachCurveDrivesItsActionAlongTheClosedForm) {
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        ActionInterval* eased = c.wrap(MoveTo::create(1.0f, {1000.0f, 0.0f}));
        ASSERT_NE(eased, nullptr);
        eased->startWithTarget(n);
        for (int i = 0; i < 5; ++i) {
            eased->update(static_cast<float>(kTimes[i]));
            // The table is rounded to six decimals, an error of up to 5e-7, and x is a float near
            // 1000; 2e-6 leaves room for both.
            EXPECT_NEAR(n->getPositionX() / 1000.0, c.expected[i], 2e-6) << "t = " << kTimes[i];
        }
        // Going back to 0 after 0.9 shows that the position follows from t alone and not from the
        // updates before it. The ends are compared exactly, without a tolerance.
        eased->update(0.0f);
        EXPECT_EQ(n->getPositionX(), 0.0f);
        eased->update(1.0f);
        EXPECT_EQ(n->getPositionX(), 1000.0f);
    }
}

// Frames last 1/60 s, so 48 of them cover the 0.8 s. The scale is absolute and the move relative,
// and both must land without rounding residue: 3 + 100 = 103 and 4 − 100 = −96.
TEST_F(EasingTest, AnEasedActionRunThroughTheManagerEndsExactlyAtItsTarget) {
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        Node* n = addNode({3.0f, 4.0f});
        n->runAction(c.wrap(ScaleTo::create(0.8f, 0.25f)));
        n->runAction(c.wrap(MoveBy::create(0.8f, {100.0f, -100.0f})));
        step(48);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(n->getScale(), 0.25f);
        EXPECT_EQ(n->getPosition(), Vec2(103.0f, -96.0f));
        n->removeFromParent();
    }
}

// The copy is made before the original has started, so it can carry parameters but no running
// state. A lost parameter would show: at t = 0.25 elastic out gives 1.153093 with period 0.6 but
// 0.911612 with 0.3.
TEST_F(EasingTest, ACloneKeepsTheCurveAndItsParameters) {
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        ActionInterval* original = c.wrap(MoveTo::create(1.0f, {1000.0f, 0.0f}));
        ActionInterval* copy = original->clone();
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, original);
        EXPECT_FLOAT_EQ(copy->getDuration(), 1.0f);
        Node* n = Node::create();
        copy->startWithTarget(n);
        copy->update(0.25f);
        EXPECT_NEAR(n->getPositionX() / 1000.0, c.expected[1], 2e-6);
    }
}

TEST_F(EasingTest, TheReverseMirrorsTheCurveInTime) {
    // Reversing an eased move plays the same path backwards: at t it is where
    // the original was at 1 − t.
    const Curve* curves[] = {&kCurves[3], &kCurves[7], &kCurves[10], &kCurves[15], &kCurves[17], &kCurves[13]};
    // The rows picked are sine in, exponential out, elastic out, bounce out, back in and elastic
    // in-out with period 0.8. Most are not symmetric in time, so a reverse that merely kept the
    // same curve would fail.
    for (const Curve* c : curves) {
        SCOPED_TRACE(c->name);
        ActionInterval* forward = c->wrap(MoveBy::create(1.0f, {1000.0f, 0.0f}));
        ActionInterval* backward = forward->reverse();
        ASSERT_NE(backward, nullptr);
        for (double t : kTimes) {
            Node* a = Node::create();
            Node* b = Node::create();
            // The reversed move is relative too, so its node has to begin where the forward move
            // ends. Sine in at t = 0.25 should leave both nodes at 617.317, the forward value for
            // 0.75.
            b->setPosition(1000.0f, 0.0f);
            forward->startWithTarget(a);
            forward->update(static_cast<float>(1.0 - t));
            backward->startWithTarget(b);
            backward->update(static_cast<float>(t));
            EXPECT_NEAR(b->getPositionX(), a->getPositionX(), 2e-3) << "t = " << t;
        }
    }
}

// Exact ends don't follow from the formulas alone: exponential in at 0 would give 2^(−10), about
// 0.00098, and exponential out at 1 would give 0.99902. The functions have to return 0 and 1 there
// for an action to end exactly on its target.
TEST(Easing, EveryCurveMapsZeroToZeroAndOneToOne) {
    using F = double (*)(double);
    const F plain[] = {easing::sineIn,       easing::sineOut,        easing::sineInOut, easing::exponentialIn,
                       easing::exponentialOut, easing::exponentialInOut, easing::bounceIn,  easing::bounceOut,
                       easing::bounceInOut,  easing::backIn,         easing::backOut,   easing::backInOut};
    for (F f : plain) {
        EXPECT_EQ(f(0.0), 0.0);
        EXPECT_EQ(f(1.0), 1.0);
    }
    for (double p : {0.3, 0.6, 0.8}) {
        EXPECT_EQ(easing::elasticIn(0.0, p), 0.0);
        EXPECT_EQ(easing::elasticOut(1.0, p), 1.0);
        EXPECT_EQ(easing::elasticInOut(1.0, p), 1.0);
    }
    EXPECT_EQ(easing::rateInOut(1.0, 3.0), 1.0);
}

}  // namespace
