/*
 * Steps the Director through frames with mainLoop and checks when a scene change, a stop or an end
 * takes effect. Scene changes are requests that wait for the next frame, so the tests look at the
 * running scene before and after it. A separate table checks the visible rectangle GLView derives
 * from frame size and design size.
 */
#include "engine/core/Director.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/GLView.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

class DirectorTest : public ::testing::Test {
protected:
    // The singleton is destroyed after each test, so the next fixture does not inherit a running
    // scene, a stopped state or an end hook.
    void TearDown() override { Director::destroyInstance(); }
    Director* d = Director::getInstance();
};

TEST_F(DirectorTest, AReplacementTakesEffectAtTheSwapPointAndHoldsItsOwnReference) {
    Scene* first = Scene::create();
    d->runWithScene(first);
    EXPECT_EQ(d->getRunningScene(), nullptr);
    d->mainLoop(1.0f / 60);
    EXPECT_EQ(d->getRunningScene(), first);
    EXPECT_TRUE(first->isRunning());
    EXPECT_EQ(first->getReferenceCount(), 1u);

    Scene* second = Scene::create();
    bool firstRanThisFrame = false;
    // The outgoing scene's timers still run in the frame of the swap.
    first->schedule([&](float) { firstRanThisFrame = true; }, 0.0f, "probe");
    d->replaceScene(second);
    EXPECT_EQ(d->getRunningScene(), first);
    // Without this reference the swap could free first, and the checks below would read a
    // destroyed object. The count of 1 afterwards is this reference, so the director has dropped
    // its own.
    first->retain();
    d->mainLoop(1.0f / 60);
    EXPECT_TRUE(firstRanThisFrame);
    EXPECT_EQ(d->getRunningScene(), second);
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(first->getReferenceCount(), 1u);
    first->release();
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFrames) {
    int ticks = 0;
    Scene* s = Scene::create();
    d->runWithScene(s);
    // This frame puts s on stage, so the zero ticks below come from stopAnimation and not from a
    // scene still waiting for its swap.
    d->mainLoop(1.0f / 60);
    s->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    d->stopAnimation();
    d->mainLoop(1.0f / 60);
    EXPECT_EQ(ticks, 0);
    d->startAnimation();
    d->mainLoop(1.0f / 60);
    EXPECT_EQ(ticks, 1);
}

TEST_F(DirectorTest, EndCallsTheHookInsteadOfExiting) {
    bool ended = false;
    d->setEndHook([&] { ended = true; });
    d->end();
    EXPECT_TRUE(ended);
}

struct FrameCase {
    float frameW, frameH;
    float visibleW, visibleH;
    float originX, originY;
};

TEST(GLView, NoBorderShowsTheCentreOfTheDesign) {
    // The larger ratio sets the scale and the other axis is cropped equally on both sides. For 720
    // x 1280 the ratios are 1.125 and 1.333; 720 / 1.333 leaves 540 of 640 visible, and half of
    // the missing 100 is the origin's x, 50.
    const FrameCase cases[] = {
        {640, 960, 640, 960, 0, 0},
        {768, 1024, 640, 853.333f, 0, 53.333f},
        {720, 1280, 540, 960, 50, 0},
    };
    for (const auto& c : cases) {
        GLView* v = GLView::create("My Game");
        v->setFrameSize(c.frameW, c.frameH);
        v->setDesignResolutionSize(640, 960, ResolutionPolicy::NO_BORDER);
        EXPECT_NEAR(v->getVisibleSize().width, c.visibleW, 1e-2f) << c.frameW;
        EXPECT_NEAR(v->getVisibleSize().height, c.visibleH, 1e-2f) << c.frameW;
        EXPECT_NEAR(v->getVisibleOrigin().x, c.originX, 1e-2f) << c.frameW;
        EXPECT_NEAR(v->getVisibleOrigin().y, c.originY, 1e-2f) << c.frameW;
        // The frame's top-left pixel is the visible rectangle's top-left corner.
        Vec2 topLeft = v->framePointToDesign(Vec2(0, 0));
        EXPECT_NEAR(topLeft.x, c.originX, 1e-2f);
        // Design y grows upward while frame y grows downward, so frame y 0 lands at the origin
        // plus the visible height.
        EXPECT_NEAR(topLeft.y, c.originY + c.visibleH, 1e-2f);
    }
    AutoreleasePool::getInstance().clear();
}

}  // namespace
