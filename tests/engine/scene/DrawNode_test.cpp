#include "engine/scene/DrawNode.h"

#include <gtest/gtest.h>

#include "tests/support/GLFixture.h"

using namespace engine;
using testing_support::GLFixture;
using testing_support::Pixels;

namespace {

const Color4F kRedF{1.0f, 0.0f, 0.0f, 1.0f};
const Color4F kBlueF{0.0f, 0.0f, 1.0f, 1.0f};

class DrawNodeTest : public GLFixture {};

TEST_F(DrawNodeTest, FillsAConcavePolygonButNotItsNotch) {
    // An L: the top-right quarter of the 8 × 8 square is the notch.
    const Vec2 l[] = {{0, 0}, {8, 0}, {8, 4}, {4, 4}, {4, 8}, {0, 8}};
    // The fill must not depend on the order in which the outline is walked.
    for (bool clockwise : {false, true}) {
        DrawNode* node = DrawNode::create();
        std::vector<Vec2> points(std::begin(l), std::end(l));
        if (clockwise) std::reverse(points.begin(), points.end());
        node->drawPolygon(points.data(), int(points.size()), kRedF, 0.0f, kRedF);
        Pixels px = renderNodePixels(node, 8, 8);
        EXPECT_EQ(px.countOpaque(), 64 - 16) << (clockwise ? "clockwise" : "counter-clockwise");
        // Row 1 from the top is height 6 to 7, so this pixel is in the notch, while (6, 6) below
        // is in the foot of the L.
        EXPECT_EQ(px.at(6, 1).a, 0);
        EXPECT_EQ(px.at(1, 1), Color4B(255, 0, 0, 255));
        EXPECT_EQ(px.at(6, 6), Color4B(255, 0, 0, 255));
    }
}

TEST_F(DrawNodeTest, ABorderIsCentredOnTheEdges) {
    DrawNode* node = DrawNode::create();
    const Vec2 square[] = {{4, 4}, {12, 4}, {12, 12}, {4, 12}};
    // A width of 2 centred on the edge at x 4 covers x 3 to 5, hence blue in columns 3 and 4 and
    // nothing in column 1.
    node->drawPolygon(square, 4, kRedF, 2.0f, kBlueF);
    Pixels px = renderNodePixels(node, 16, 16);
    EXPECT_EQ(px.at(8, 8), Color4B(255, 0, 0, 255));    // inside
    EXPECT_EQ(px.at(3, 8), Color4B(0, 0, 255, 255));    // just outside the left edge
    EXPECT_EQ(px.at(4, 8), Color4B(0, 0, 255, 255));    // just inside it
    EXPECT_EQ(px.at(3, 3), Color4B(0, 0, 255, 255));    // the corner is closed
    EXPECT_EQ(px.at(1, 8).a, 0);
}

TEST_F(DrawNodeTest, OpacityFadesAndClearForgets) {
    DrawNode* node = DrawNode::create();
    node->drawSolidRect(Vec2{0.0f, 0.0f}, Vec2{4.0f, 4.0f}, Color4F(0.0f, 1.0f, 0.0f, 0.5f));
    Color4B c = renderNodePixels(node, 4, 4).at(1, 1);
    // Half of 255 is 127.5, so a tolerance of 1 accepts either rounding. Full green reads as about
    // 128 because the colour is weighted by its alpha.
    EXPECT_NEAR(c.g, 128, 1);
    EXPECT_NEAR(c.a, 128, 1);
    node->setOpacity(0);
    EXPECT_EQ(renderNodePixels(node, 4, 4).countOpaque(), 0);
    // Opacity goes back to full first; otherwise the empty result after clear would prove nothing.
    node->setOpacity(255);
    node->clear();
    EXPECT_EQ(renderNodePixels(node, 4, 4).countOpaque(), 0);
    // Two points enclose no area, and the call must draw nothing, not even its border.
    const Vec2 two[] = {{0, 0}, {4, 4}};
    node->drawPolygon(two, 2, kRedF, 1.0f, kRedF);
    EXPECT_EQ(renderNodePixels(node, 4, 4).countOpaque(), 0);
}

// The node keeps its corners as last drawn: whatever changes between frames
// (where it stands, a shape added, its colour) must still show.
TEST_F(DrawNodeTest, EachFrameShowsTheNodeAsItIsNow) {
    // Pixels count rows from the top; the node's y goes up.
    DrawNode* node = DrawNode::create();
    node->drawSolidRect(Vec2{0.0f, 0.0f}, Vec2{4.0f, 4.0f}, kRedF);
    EXPECT_EQ(renderNodePixels(node, 8, 8).at(1, 6), Color4B(255, 0, 0, 255));
    node->setPosition(4.0f, 0.0f);
    Pixels moved = renderNodePixels(node, 8, 8);
    EXPECT_EQ(moved.at(1, 6).a, 0);
    EXPECT_EQ(moved.at(5, 6), Color4B(255, 0, 0, 255));
    node->drawDot(Vec2{-2.0f, 6.0f}, 1.5f, kBlueF);
    Pixels dotted = renderNodePixels(node, 8, 8);
    EXPECT_EQ(dotted.at(2, 1), Color4B(0, 0, 255, 255));
    EXPECT_EQ(dotted.at(5, 6), Color4B(255, 0, 0, 255));
    node->setColor(Color3B(0, 0, 0));
    EXPECT_EQ(renderNodePixels(node, 8, 8).at(5, 6), Color4B(0, 0, 0, 255));
}

// More dots than one batch holds: every one of them is drawn.
TEST_F(DrawNodeTest, DotsBeyondOneBatchAllShow) {
    DrawNode* node = DrawNode::create();
    constexpr int kSide = 48;  // 2304 dots of 34 corners: two batches
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) node->drawDot(Vec2{x + 0.5f, y + 0.5f}, 0.45f, kRedF);
    }
    Pixels px = renderNodePixels(node, kSide, kSide);
    EXPECT_EQ(px.countOpaque(), kSide * kSide);
}

}  // namespace
