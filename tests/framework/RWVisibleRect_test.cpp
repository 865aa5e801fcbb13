/*
 * Checks the sums that fit a 640 x 960 design into frames of other shapes without cutting any of
 * it off. setupVisibleRect stores its results as state shared by the static getters, so it has to
 * run before they are read, and reset has to follow or one case would leak into the next.
 */
#include "framework/RWVisibleRect.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/GLView.h"

using namespaceRW::RWVisibleRect;

namespace {

// A frame and the figures expected for it. For 720 x 1280 the ratios are 1.125 and 1.333; the
// smaller is the scale, so the real height is 1280 / 1.125 = 1137.78. Half of the 177.78 left over
// is 88.89, and the offset keeps only the whole 88.
struct FrameCase {
    float frameW, frameH;
    float scale;
    float realW, realH;
    float offX, offY;
    friend void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.frameW << "x" << c.frameH; }
};

class RWVisibleRectFrames : public ::testing::TestWithParam<FrameCase> {
protected:
    void SetUp() override {
        engine::GLView* view = engine::GLView::create("My Game");
        view->setFrameSize(GetParam().frameW, GetParam().frameH);
        engine::Director::getInstance()->setOpenGLView(view);
        RWVisibleRect::setupVisibleRect(engine::Size(GetParam().frameW, GetParam().frameH), engine::Size(640, 960));
    }
    void TearDown() override {
        RWVisibleRect::reset();
        engine::Director::destroyInstance();
    }
};

TEST_P(RWVisibleRectFrames, FitsTheDesignAndShiftsPointsByTheOffset) {
    const FrameCase& c = GetParam();
    EXPECT_NEAR(RWVisibleRect::getRealDesignScale(), c.scale, 1e-4f);
    EXPECT_NEAR(RWVisibleRect::getRealDesignSize().width, c.realW, 1e-2f);
    EXPECT_NEAR(RWVisibleRect::getRealDesignSize().height, c.realH, 1e-2f);
    EXPECT_EQ(RWVisibleRect::getOffset(), engine::Vec2(c.offX, c.offY));

    // The view shows exactly the real design size, from the origin.
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    EXPECT_NEAR(view->getVisibleSize().width, c.realW, 1e-2f);
    EXPECT_NEAR(view->getVisibleSize().height, c.realH, 1e-2f);
    EXPECT_NEAR(view->getVisibleOrigin().x, 0.0f, 1e-3f);
    EXPECT_NEAR(view->getVisibleOrigin().y, 0.0f, 1e-3f);

    const float ox = c.offX, oy = c.offY;
    struct EdgeCase {
        bool top, bottom, left, right;
        engine::Vec2 expected;
    };
    const EdgeCase edges[] = {
        {false, false, false, false, {100 + ox, 200 + oy}},
        {true, false, false, false, {100 + ox, 200 + 2 * oy}},
        {false, true, false, false, {100 + ox, 200}},
        {true, true, false, false, {100 + ox, 200 + 2 * oy}},  // top wins over bottom
        {false, false, true, false, {100, 200 + oy}},
        {false, false, false, true, {100 + 2 * ox, 200 + oy}},
        {false, false, true, true, {100, 200 + oy}},  // left wins over right
    };
    for (const EdgeCase& e : edges) {
        // With the offset (0, 88), y 200 becomes 288 by default, 376 when held to the top and 200
        // when held to the bottom.
        EXPECT_EQ(RWVisibleRect::getRealPoint(100, 200, e.top, e.bottom, e.left, e.right), e.expected)
            << e.top << e.bottom << e.left << e.right;
    }
    EXPECT_EQ(RWVisibleRect::getCenterOfScene(), engine::Vec2(320 + ox, 480 + oy));
    engine::Rect r = RWVisibleRect::getRealRect(10, 20, 30, 40);
    // Only the corner moves by the offset; width and height stay as given.
    EXPECT_EQ(r, engine::Rect(10 + ox, 20 + oy, 30, 40));
}

INSTANTIATE_TEST_SUITE_P(Frames, RWVisibleRectFrames,
                         ::testing::Values(FrameCase{640, 960, 1.0f, 640, 960, 0, 0},
                                           FrameCase{720, 1280, 1.125f, 640, 1137.78f, 0, 88},
                                           FrameCase{768, 1024, 1.0667f, 720, 960, 40, 0},
                                           FrameCase{1080, 2340, 1.6875f, 640, 1386.67f, 0, 213}));

TEST(RWVisibleRect, ResetForgetsTheLastSetup) {
    RWVisibleRect::setupVisibleRect(engine::Size(768, 1024), engine::Size(640, 960));
    ASSERT_EQ(RWVisibleRect::getOffset(), engine::Vec2(40, 0));
    RWVisibleRect::reset();
    EXPECT_EQ(RWVisibleRect::getOffset(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(RWVisibleRect::getRealDesignScale(), 1.0f);
    EXPECT_EQ(RWVisibleRect::getDesignSize(), engine::Size(640, 960));
    EXPECT_EQ(RWVisibleRect::getRealDesignSize(), engine::Size(640, 960));
    // Once the offset is zero again, the top and right flags have nothing to add and the point
    // comes back unchanged.
    EXPECT_EQ(RWVisibleRect::getRealPoint(100, 200, true, false, false, true), engine::Vec2(100, 200));
    // This test does not use the fixture above, so it has to drop the director itself.
    engine::Director::destroyInstance();
}

}  // namespace
