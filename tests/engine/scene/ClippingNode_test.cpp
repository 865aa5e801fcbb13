/*
 * Checks clipping by drawing green content through a stencil and reading back which pixels turned
 * green. Most tests draw a small tree into a 16 × 8 target and count or sample its pixels; others
 * run a scene through the director and read the screen. Shapes are placed with y pointing up while
 * pixels are read with row 0 at the top, so expected rows are flipped. The cases cover alpha
 * thresholds, inversion, stencils that change or move, nesting up to the depth limit and a target
 * without a stencil buffer.
 */
#include "engine/scene/ClippingNode.h"

#include <gtest/gtest.h>

#include "engine/actions/MoveBy.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/GLFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using testing_support::GLFixture;
using testing_support::makeTexture;
using testing_support::Pixels;

namespace {

constexpr Color4B kGreen{0, 255, 0, 255};

// 12 × 4 stencil picture in three bands of 4 columns: opaque, alpha 10/255
// (0.039, under a 0.05 threshold) and alpha 20/255 (0.078, over it).
Sprite* bandedStencil() {
    Sprite* s = Sprite::createWithTexture(makeTexture(12, 4, [](int x, int) {
        // Nested choice by column: 0 to 3 are opaque, 4 to 7 get alpha 10 and 8 to 11 get alpha
        // 20.
        uint8_t a = x < 4 ? 255 : x < 8 ? 10 : 20;
        return Color4B(255, 255, 255, a);
    }));
    s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    s->setPosition(2.0f, 2.0f);  // covers x 2..14, rows 2..6 from the top of a 16 × 8 target
    return s;
}

// The green layer fills the whole 16 × 8 target, so a pixel is green exactly where the clip lets
// content through.
ClippingNode* clipOverGreen(Node* stencil) {
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->addChild(ColorLayer::create(kGreen, 16.0f, 8.0f));
    return clip;
}

// An exact match, so a transparent pixel, a blended one or one in the stencil's white counts as
// not drawn.
bool drawn(const Pixels& px, int x, int y) { return px.at(x, y) == kGreen; }

struct BandCase {
    const char* name;
    float threshold;
    bool inverted;
    // Whether green is expected beside the stencil picture and in its bands of alpha 255, 10 and
    // 20, in that order.
    bool outside, opaque, faint, light;
};

class ClippingBands : public GLFixture, public ::testing::WithParamInterface<BandCase> {};

TEST_P(ClippingBands, CutsWhereTheStencilPassesTheThreshold) {
    const BandCase& c = GetParam();
    ClippingNode* clip = clipOverGreen(bandedStencil());
    clip->setAlphaThreshold(c.threshold);
    clip->setInverted(c.inverted);
    Pixels px = renderNodePixels(clip, 16, 8);
    // The first two samples miss the picture, which covers x 2 to 14. With its left edge at x 2,
    // target columns 3, 7 and 11 are picture columns 1, 5 and 9, one inside each band.
    EXPECT_EQ(drawn(px, 0, 0), c.outside);
    EXPECT_EQ(drawn(px, 15, 4), c.outside);
    EXPECT_EQ(drawn(px, 3, 4), c.opaque);
    EXPECT_EQ(drawn(px, 7, 4), c.faint);
    EXPECT_EQ(drawn(px, 11, 4), c.light);
    // Nothing of the stencil itself shows.
    EXPECT_EQ(px.at(3, 4).r, 0);
}

// At 0.05 the band of 0.039 fails and that of 0.078 passes; at 0.1 both fail. A threshold of 1
// does not compare alpha at all: the whole rectangle of the picture cuts, faint band included.
// Each inverted row is the exact opposite of the row before it.
const BandCase kBands[] = {
    {"Threshold005", 0.05f, false, false, true, false, true},
    {"Threshold005Inverted", 0.05f, true, true, false, true, false},
    {"Threshold01", 0.1f, false, false, true, false, false},
    {"WholeGeometry", 1.0f, false, false, true, true, true},
    {"WholeGeometryInverted", 1.0f, true, true, false, false, false},
};

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(ClippingNode, ClippingBands, ::testing::ValuesIn(kBands),
                         [](const ::testing::TestParamInfo<BandCase>& info) { return info.param.name; });

class ClippingNodeTest : public GLFixture {};

TEST_F(ClippingNodeTest, AStencilWhoseChildrenChangeAtRunTime) {
    // A plain node that draws nothing by itself, so the cut depends entirely on the children it
    // has at the moment of drawing.
    Node* stencil = Node::create();
    ClippingNode* clip = clipOverGreen(stencil);
    clip->setInverted(true);
    // Empty and inverted: everything is drawn.
    EXPECT_EQ(renderNodePixels(clip, 16, 8).countOpaque(), 16 * 8);
    DrawNode* window = DrawNode::create();
    window->drawSolidRect(Vec2{4.0f, 2.0f}, Vec2{8.0f, 6.0f}, Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    stencil->addChild(window);
    Pixels cut = renderNodePixels(clip, 16, 8);
    // The window is 4 × 4, so 128 - 16 = 112 pixels stay green.
    EXPECT_EQ(cut.countOpaque(), 16 * 8 - 4 * 4);
    EXPECT_FALSE(drawn(cut, 5, 3));
    // Two identical windows look like one.
    DrawNode* twin = DrawNode::create();
    twin->drawSolidRect(Vec2{4.0f, 2.0f}, Vec2{8.0f, 6.0f}, Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    stencil->addChild(twin);
    // Overlapping stencil shapes must combine as a union. If a second draw over the same pixels
    // undid the first, the hole would close and the count would be 128.
    EXPECT_EQ(renderNodePixels(clip, 16, 8).countOpaque(), 16 * 8 - 4 * 4);
    stencil->removeAllChildren();
    EXPECT_EQ(renderNodePixels(clip, 16, 8).countOpaque(), 16 * 8);
    // Empty and not inverted: nothing.
    clip->setInverted(false);
    EXPECT_EQ(renderNodePixels(clip, 16, 8).countOpaque(), 0);
}

TEST_F(ClippingNodeTest, AMovingStencilMovesTheCut) {
    Sprite* stencil = bandedStencil();
    ClippingNode* clip = clipOverGreen(stencil);
    clip->setAlphaThreshold(0.05f);
    EXPECT_TRUE(drawn(renderNodePixels(clip, 16, 8), 3, 4));
    // Picture column 8 lands on x -2, so columns 10 and 11 are what shows, at x 0 and 1. The other
    // two bands lie wholly off the target.
    stencil->setPosition(-10.0f, 2.0f);  // only the light band (x 8..12 of the picture) remains at x 0..2
    Pixels px = renderNodePixels(clip, 16, 8);
    EXPECT_TRUE(drawn(px, 1, 4));
    // This same pixel was green before the move, so the old cut has not been kept.
    EXPECT_FALSE(drawn(px, 3, 4));
    // Swapping the stencil for another node takes effect at once.
    DrawNode* right = DrawNode::create();
    right->drawSolidRect(Vec2{12.0f, 0.0f}, Vec2{16.0f, 8.0f}, Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    clip->setStencil(right);
    EXPECT_EQ(clip->getStencil(), right);
    px = renderNodePixels(clip, 16, 8);
    // Just the new 4 × 8 strip on the right is green; the old stencil leaves no trace.
    EXPECT_EQ(px.countOpaque(), 4 * 8);
    EXPECT_TRUE(drawn(px, 13, 0));
}

TEST_F(ClippingNodeTest, TheStencilIsRetainedAndEntersWithTheClippingNode) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    // One frame puts the scene on stage, so that adding the clipping node later enters it at once.
    Director::getInstance()->mainLoop(1.0f / 60.0f);
    Sprite* stencil = bandedStencil();
    // Comparing with the count before the call leaves aside whoever else already holds the sprite.
    unsigned before = stencil->getReferenceCount();
    ClippingNode* clip = ClippingNode::create(stencil);
    EXPECT_EQ(stencil->getReferenceCount(), before + 1);
    scene->addChild(clip);
    // Running, so actions on the stencil (the fill bars move theirs) advance.
    EXPECT_TRUE(stencil->isRunning());
    clip->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
}

TEST_F(ClippingNodeTest, AStencilMovedByAnActionMovesTheCutOnScreen) {
    Director* d = Director::getInstance();
    Scene* scene = Scene::create();
    d->runWithScene(scene);
    d->mainLoop(1.0f / 60.0f);
    DrawNode* bar = DrawNode::create();
    bar->drawSolidRect(Vec2{0.0f, 0.0f}, Vec2{100.0f, 100.0f}, Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    ClippingNode* clip = ClippingNode::create(bar);
    clip->addChild(ColorLayer::create(kGreen, 640.0f, 960.0f));
    scene->addChild(clip);
    bar->runAction(MoveBy::create(0.5f, Vec2{200.0f, 0.0f}));
    // The move takes 0.5 s, which is 30 frames at 1/60 s. Forty frames leave a margin for it to
    // finish, after which the bar must stand exactly at its end position.
    for (int i = 0; i < 40; ++i) d->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(bar->getPosition(), Vec2(200.0f, 0.0f));
    Pixels px = renderScenePixels();
    // The bar now spans x 200 to 300. Scene height 50 is row 910 of the 960 rows counted from the
    // top. The second sample lies where the bar started, and must be empty.
    EXPECT_TRUE(drawn(px, 250, 960 - 50));
    EXPECT_FALSE(drawn(px, 50, 960 - 50));
    EXPECT_EQ(px.countOpaque(), 100 * 100);
}

TEST_F(ClippingNodeTest, NestedClipsIntersect) {
    DrawNode* left = DrawNode::create();
    left->drawSolidRect(Vec2{0.0f, 0.0f}, Vec2{8.0f, 8.0f}, Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    DrawNode* top = DrawNode::create();
    top->drawSolidRect(Vec2{0.0f, 4.0f}, Vec2{16.0f, 8.0f}, Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    ClippingNode* outer = ClippingNode::create(left);
    ClippingNode* inner = clipOverGreen(top);
    outer->addChild(inner);
    Pixels px = renderNodePixels(outer, 16, 8);
    // The left half and the upper half share an 8 × 4 block, rows 0 to 3 from the top.
    EXPECT_EQ(px.countOpaque(), 8 * 4);
    EXPECT_TRUE(drawn(px, 2, 1));
    EXPECT_FALSE(drawn(px, 10, 1));
    EXPECT_FALSE(drawn(px, 2, 6));
    // An inverted inner clip takes the other half of the outer one.
    inner->setInverted(true);
    px = renderNodePixels(outer, 16, 8);
    // Inverting gives 32 pixels again, so the count alone cannot tell the two states apart; the
    // sample in the lower half does.
    EXPECT_EQ(px.countOpaque(), 8 * 4);
    EXPECT_TRUE(drawn(px, 2, 6));
    // Content after the inner clip is clipped by the outer one only.
    Node* after = ColorLayer::create(Color4B(0, 0, 255, 255), 16.0f, 8.0f);
    inner->setInverted(false);
    outer->addChild(after);
    px = renderNodePixels(outer, 16, 8);
    // The upper left quarter plus the lower left quarter: the blue layer covers the full left
    // half, which shows that the inner clip was undone after its content was drawn.
    EXPECT_EQ(px.countOpaque(), 8 * 8);
    EXPECT_EQ(px.at(10, 1).a, 0);
}

TEST_F(ClippingNodeTest, ClipsDeeperThanTheStencilBitsDrawUnclippedWithOneLogLine) {
    testing_support::LogCapture log;
    Node* root = Node::create();
    Node* parent = root;
    ClippingNode* innermost = nullptr;
    // Eight levels that keep the left half, then a ninth that would keep a corner.
    for (int level = 0; level <= Renderer::kMaxClipDepth; ++level) {
        DrawNode* shape = DrawNode::create();
        Vec2 to = level < Renderer::kMaxClipDepth ? Vec2{8.0f, 8.0f} : Vec2{2.0f, 2.0f};
        shape->drawSolidRect(Vec2::ZERO, to, Color4F(1.0f, 1.0f, 1.0f, 1.0f));
        innermost = ClippingNode::create(shape);
        parent->addChild(innermost);
        parent = innermost;
    }
    innermost->addChild(ColorLayer::create(kGreen, 16.0f, 8.0f));
    Pixels px = renderNodePixels(root, 16, 8);
    // 64 pixels and not 4: the level past the limit has no effect, but its content is still cut by
    // the levels around it.
    EXPECT_EQ(px.countOpaque(), 8 * 8);
    EXPECT_EQ(log.count("deeper than"), 1);
    // The levels below are intact afterwards.
    EXPECT_EQ(renderNodePixels(clipOverGreen(bandedStencil()), 16, 8).countOpaque(), 12 * 4);
}

TEST_F(ClippingNodeTest, ClipsOnTheScreenToo) {
    Scene* scene = Scene::create();
    DrawNode* square = DrawNode::create();
    square->drawSolidRect(Vec2{100.0f, 100.0f}, Vec2{200.0f, 200.0f}, Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    ClippingNode* clip = ClippingNode::create(square);
    clip->addChild(ColorLayer::create(kGreen, 640.0f, 960.0f));
    scene->addChild(clip);
    // Here the tree is complete before the scene runs, unlike the tests that add to a running
    // scene.
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->mainLoop(1.0f / 60.0f);
    Pixels px = renderScenePixels();
    EXPECT_EQ(px.countOpaque(), 100 * 100);
    // Height 150 in the scene is row 810 from the top, the middle of the square.
    EXPECT_TRUE(drawn(px, 150, 960 - 150));
}

TEST_F(ClippingNodeTest, ARenderTextureWithoutStencilDrawsUnclippedWithALogLine) {
    testing_support::LogCapture log;
    ClippingNode* clip = clipOverGreen(bandedStencil());
    RenderTexture* rt = RenderTexture::create(16, 8);
    rt->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    // Visited by hand between begin and end, so that the drawing lands in this render texture.
    clip->visit();
    rt->end();
    Image* image = rt->newImage();
    // Byte 1 is the green value of the first pixel stored. That pixel is a corner of the target,
    // outside the stencil picture whichever row comes first, so a working clip would have left it
    // at 0.
    EXPECT_EQ(image->getData()[1], 255);
    image->release();
    EXPECT_TRUE(log.contains("without a stencil"));
}

}  // namespace
