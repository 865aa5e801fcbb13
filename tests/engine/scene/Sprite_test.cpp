/*
 * Renders sprites into small pixel targets through GLFixture and compares single pixels with
 * expected colours, since the picture on screen is what placement, tint and frames finally decide.
 * The placement table feeds one parameterised test, where each row adjusts a sprite that already
 * has a common position and scale and then probes the result. The remaining tests build their own
 * sprites to check empty frames, frame swaps, sub-rects, texture lifetime and child order. Node
 * positions count y upwards from the bottom, while probes count rows downwards from the top.
 */
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "tests/support/GLFixture.h"

using namespace engine;
using testing_support::GLFixture;
using testing_support::makeTexture;
using testing_support::Pixels;

namespace {

// Expected where nothing was drawn: the target's background has zero alpha as well as zero colour.
constexpr Color4B kNone{0, 0, 0, 0};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

// 2 × 2: red top-left, green top-right, blue bottom-left, white bottom-right.
Texture2D* quadrantTexture() {
    return makeTexture(2, 2, [](int x, int y) {
        if (y == 0) return x == 0 ? kRed : kGreen;
        return x == 0 ? kBlue : kWhite;
    });
}

::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance = 1) {
    // The worst single channel decides, so errors in several channels do not add up: 127 against
    // 128 passes with the default tolerance of 1, 126 does not.
    int d = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                      std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    if (d <= tolerance) return ::testing::AssertionSuccess();
    // The int casts print channels as numbers; a byte-sized channel would be streamed as a
    // character.
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                         << "," << int(actual.a) << ") expected (" << int(expected.r) << ","
                                         << int(expected.g) << "," << int(expected.b) << "," << int(expected.a)
                                         << ")";
}

struct Probe {
    int x;
    // Row 0 is the top row, so a sprite 8 high standing on the bottom edge of a 16-high target
    // fills rows 8 to 15.
    int yFromTop;
    Color4B color;
};

struct PlacementCase {
    const char* name;
    // Runs after the shared position and scale are set, so a case may override either of them.
    std::function<void(Sprite*)> setup;
    std::vector<Probe> probes;
};

class SpritePlacement : public GLFixture, public ::testing::WithParamInterface<PlacementCase> {};

// A 2 × 2 picture scaled by 4 drawn into a 16 × 16 target: the quadrants show
// where each corner of the picture landed.
TEST_P(SpritePlacement, LandsOnTheExpectedPixels) {
    Sprite* s = Sprite::createWithTexture(quadrantTexture());
    ASSERT_NE(s, nullptr);
    // Scaled by 4, the 2 × 2 picture is 8 × 8 and, centred on (8, 8), covers 4..12 on both axes.
    // Each quadrant is 4 pixels wide, so probes at 5 and 10 lie inside the quadrants, away from
    // their edges.
    s->setPosition(8.0f, 8.0f);
    s->setScale(4.0f);
    GetParam().setup(s);
    Pixels px = renderNodePixels(s, 16, 16);
    ASSERT_EQ(px.width, 16);
    for (const Probe& p : GetParam().probes)
        EXPECT_TRUE(near(px.at(p.x, p.yFromTop), p.color)) << "at " << p.x << "," << p.yFromTop;
}

// Worked positions: LowerLeftAnchor covers x 0..8 and rows 8..16, so (9, 9) is just outside.
// OffCentreAnchor covers y 2..10 from the bottom, which is rows 6..14. ScaleTwo shrinks the square
// to 6..10. In TintAndOpacity, white under a blue tint is (0, 0, 255), and opacity 51 scales that
// to 51 in both blue and alpha; red loses its only channel to the tint and leaves black at alpha
// 51.
const PlacementCase kPlacements[] = {
    {"MiddleAnchor", [](Sprite*) {},
     {{5, 5, kRed}, {10, 5, kGreen}, {5, 10, kBlue}, {10, 10, kWhite}, {2, 2, kNone}, {13, 13, kNone}}},
    {"LowerLeftAnchor", [](Sprite* s) { s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT); s->setPosition(0.0f, 0.0f); },
     {{2, 9, kRed}, {6, 9, kGreen}, {2, 14, kBlue}, {6, 14, kWhite}, {12, 2, kNone}, {9, 9, kNone}}},
    // Anchor (0.25, 0.75) of an 8 × 8 sprite at (8, 8): its lower-left corner is at (6, 2).
    {"OffCentreAnchor", [](Sprite* s) { s->setAnchorPoint(Vec2{0.25f, 0.75f}); },
     {{7, 7, kRed}, {12, 7, kGreen}, {7, 12, kBlue}, {12, 12, kWhite}, {5, 7, kNone}, {7, 5, kNone}}},
    {"NegativeScaleMirrors", [](Sprite* s) { s->setScaleX(-4.0f); },
     {{5, 5, kGreen}, {10, 5, kRed}, {5, 10, kWhite}, {10, 10, kBlue}}},
    {"NegativeScaleYMirrors", [](Sprite* s) { s->setScaleY(-4.0f); },
     {{5, 5, kBlue}, {10, 5, kWhite}, {5, 10, kRed}, {10, 10, kGreen}}},
    {"ScaleTwo", [](Sprite* s) { s->setScale(2.0f); },
     {{6, 6, kRed}, {9, 6, kGreen}, {6, 9, kBlue}, {9, 9, kWhite}, {4, 4, kNone}, {11, 11, kNone}}},
    // Positive rotation is clockwise: the top-left corner goes to the top-right.
    {"RotationIsClockwise", [](Sprite* s) { s->setRotation(90.0f); },
     {{5, 5, kBlue}, {10, 5, kRed}, {5, 10, kWhite}, {10, 10, kGreen}}},
    {"FlipX", [](Sprite* s) { s->setFlippedX(true); }, {{5, 5, kGreen}, {10, 5, kRed}}},
    {"FlipY", [](Sprite* s) { s->setFlippedY(true); }, {{5, 5, kBlue}, {5, 10, kRed}}},
    // A tint multiplies: white becomes the tint, green under a red tint black.
    {"Tint", [](Sprite* s) { s->setColor(Color3B(255, 0, 0)); },
     {{10, 10, kRed}, {10, 5, Color4B(0, 0, 0, 255)}, {5, 5, kRed}}},
    // Opacity fades the premultiplied colour with the alpha.
    {"Opacity", [](Sprite* s) { s->setOpacity(128); },
     {{10, 10, Color4B(128, 128, 128, 128)}, {5, 5, Color4B(128, 0, 0, 128)}}},
    {"TintAndOpacity", [](Sprite* s) { s->setColor(Color3B(0, 0, 255)); s->setOpacity(51); },
     {{10, 10, Color4B(0, 0, 51, 51)}, {5, 10, Color4B(0, 0, 51, 51)}, {5, 5, Color4B(0, 0, 0, 51)}}},
    {"Invisible", [](Sprite* s) { s->setVisible(false); }, {{5, 5, kNone}, {10, 10, kNone}}},
};

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Sprite, SpritePlacement, ::testing::ValuesIn(kPlacements),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

class SpriteTest : public GLFixture {};

TEST_F(SpriteTest, AnEmptySpriteHasAValidEmptyFrameAndDrawsNothing) {
    Sprite* s = Sprite::create();
    ASSERT_NE(s, nullptr);
    SpriteFrame* frame = s->getSpriteFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), nullptr);
    EXPECT_EQ(frame->getRect().size, Size::ZERO);
    EXPECT_EQ(s->getContentSize(), Size::ZERO);
    EXPECT_EQ(s->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_FALSE(s->isIgnoreAnchorPointForPosition());
    // Retained elsewhere, the frame outlives the sprite.
    frame->retain();
    // Moves the sprite into the middle of the target, so anything it did draw would be counted.
    s->setPosition(4.0f, 4.0f);
    EXPECT_EQ(renderNodePixels(s, 8, 8).countOpaque(), 0);
    frame->release();
}

TEST_F(SpriteTest, ASpriteFrameSwapResetsTheRectAndContentSize) {
    // The two textures differ in both width and height, so a rect or size left over from the old
    // one would show on either axis.
    Texture2D* small = makeTexture(2, 2, [](int, int) { return kRed; });
    Texture2D* wide = makeTexture(6, 3, [](int, int) { return kGreen; });
    Sprite* s = Sprite::createWithTexture(small);
    EXPECT_EQ(s->getContentSize(), Size(2.0f, 2.0f));
    s->setSpriteFrame(SpriteFrame::createWithTexture(wide));
    EXPECT_EQ(s->getTexture(), wide);
    EXPECT_EQ(s->getTextureRect(), Rect(0.0f, 0.0f, 6.0f, 3.0f));
    EXPECT_EQ(s->getContentSize(), Size(6.0f, 3.0f));
    s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // At 6 × 3 in the lower-left corner the sprite covers x 0..6 and rows 1..4, which makes x 5
    // its last column and x 6 the first empty one.
    Pixels px = renderNodePixels(s, 8, 4);
    EXPECT_TRUE(near(px.at(5, 2), kGreen));
    EXPECT_TRUE(near(px.at(6, 2), kNone));
    // Setting a texture shows the whole of it.
    s->setTexture(small);
    EXPECT_EQ(s->getContentSize(), Size(2.0f, 2.0f));
    EXPECT_EQ(s->getTextureRect(), Rect(0.0f, 0.0f, 2.0f, 2.0f));
}

TEST_F(SpriteTest, ATextureRectShowsThatPartWithTheTopLeftOrigin) {
    // The rect's origin is the picture's top-left: (1, 0, 1, 1) is the green pixel.
    Sprite* s = Sprite::createWithTexture(quadrantTexture(), Rect(1.0f, 0.0f, 1.0f, 1.0f));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(1.0f, 1.0f));
    s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    s->setScale(4.0f);
    Pixels px = renderNodePixels(s, 4, 4);
    // One pixel enlarged to 4 × 4 fills the target, so opposite corners must both be green. Had
    // the rect been measured from the bottom-left, the white pixel would appear instead.
    EXPECT_TRUE(near(px.at(0, 0), kGreen));
    EXPECT_TRUE(near(px.at(3, 3), kGreen));
}

TEST_F(SpriteTest, AFrameKeepsItsTextureAliveAfterTheSpriteIsGone) {
    Texture2D* texture = makeTexture(2, 2, [](int, int) { return kBlue; });
    texture->retain();
    Sprite* s = Sprite::createWithTexture(texture);
    s->retain();
    SpriteFrame* frame = s->getSpriteFrame();
    frame->retain();
    // Counted while the frame is already retained, so the comparison shows whether releasing the
    // sprite takes a texture reference away.
    unsigned before = texture->getReferenceCount();
    s->release();
    EXPECT_EQ(texture->getReferenceCount(), before);
    // The new sprite has to be made before the test gives up its own references to the frame and
    // the texture.
    Sprite* again = Sprite::createWithSpriteFrame(frame);
    frame->release();
    texture->release();
    again->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    EXPECT_TRUE(near(renderNodePixels(again, 2, 2).at(1, 1), kBlue));
}

TEST_F(SpriteTest, ChildrenDrawWithTheParentTransformAndNegativeZBehind) {
    Sprite* parent = Sprite::createWithTexture(makeTexture(4, 4, [](int, int) { return kRed; }));
    parent->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    parent->setPosition(2.0f, 2.0f);
    Sprite* front = Sprite::createWithTexture(makeTexture(2, 2, [](int, int) { return kGreen; }));
    front->setPosition(1.0f, 1.0f);  // centred on the parent's (1, 1)
    Sprite* behind = Sprite::createWithTexture(makeTexture(2, 2, [](int, int) { return kBlue; }));
    behind->setPosition(3.0f, 3.0f);
    parent->addChild(front, 1);
    parent->addChild(behind, -1);
    Pixels px = renderNodePixels(parent, 8, 8);
    // Parent covers x 2..6, rows 2..6 from the top; the child sits at x 2..4, rows 4..6.
    EXPECT_TRUE(near(px.at(2, 5), kGreen));
    // The blue child is centred on (5, 5) from the bottom-left and covers x 4..6, rows 2..4. This
    // pixel lies in that area, yet stays red because z -1 puts the child under its parent.
    EXPECT_TRUE(near(px.at(5, 2), kRed));
}

}  // namespace
