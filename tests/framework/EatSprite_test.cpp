/*
 * Checks how pictures added to an EatSprite are bitten away and how the eaten fraction is worked
 * out and reported. The first fixture runs without a renderer: touches or direct biteAt calls make
 * the bites, and the game clock drives the periodic checks whose results land in reports. The
 * second fixture draws, so its tests can also look at the pixels that are left. Bites add up until
 * reset clears them, so a test that measures single bites resets in between.
 */
#include "framework/EatSprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GLFixture.h"

using namespace engine;
using testing_support::makeTexture;

namespace {

constexpr float kPi = 3.14159265f;

/// A sprite of w × h pixels, opaque where `opaqueAt(x, y)` (x from the left,
/// y from the top), transparent elsewhere.
Sprite* picture(int w, int h, const std::function<bool(int, int)>& opaqueAt) {
    Texture2D* texture = makeTexture(w, h, [&](int x, int y) {
        return opaqueAt(x, y) ? Color4B(220, 120, 60, 255) : Color4B(0, 0, 0, 0);
    });
    // Gives null when no texture could be made, so a caller that goes on to use the sprite depends
    // on the texture having worked.
    return texture ? Sprite::createWithTexture(texture) : nullptr;
}

Sprite* solidPicture(int w, int h) {
    return picture(w, h, [](int, int) { return true; });
}

/// An eating screen without a renderer: a screen that counts the touches
/// reaching it, and an eat sprite in front whose reports are kept.
class EatSpriteTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Scene* scene = Scene::create();
        Layer* screen = Layer::create();
        auto* below = EventListenerTouchOneByOne::create();
        // Returning true claims the touch, but the count goes up only if nothing in front has
        // swallowed it first.
        below->onTouchBegan = [this](Touch*, Event*) {
            ++touchesBelow;
            return true;
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(below, screen);
        scene->addChild(screen);
        eat = EatSprite::create();
        ASSERT_NE(eat, nullptr);
        eat->callback = [this](float f) { reports.push_back(f); };
        // As a child of the screen with order 1, the eat sprite lies in front of it and is offered
        // each touch before the screen's listener.
        screen->addChild(eat, 1);
        runScene(scene);
    }
    /// A picture of w × h points centred on (x, y).
    Sprite* addPicture(float x, float y, int w, int h) {
        Sprite* sprite = solidPicture(w, h);
        sprite->setPosition(x, y);
        eat->addSprite(sprite);
        return sprite;
    }
    /// Finger strokes left to right across `area`, one row every `rowStep` points.
    void eatAcross(const Rect& area, float rowStep) {
        // The extra half point keeps rounding in y from dropping the last row. For the area from y
        // 400 to 560 with a step of 40, the rows are 400, 440, 480, 520 and 560.
        for (float y = area.getMinY(); y <= area.getMaxY() + 0.5f; y += rowStep) {
            touchDown(0, area.getMinX(), y);
            for (float x = area.getMinX(); x <= area.getMaxX(); x += 20.0f) touchMove(0, x, y);
            touchUp(0, area.getMaxX(), y);
        }
    }
    /// Runs up to the next check.
    void untilNextCheck() {
        // Waits for one more report than there is now. The cap of 180 steps keeps a missing report
        // from looping for ever, but the helper does not fail by itself, so callers check the size
        // of reports afterwards.
        const size_t before = reports.size();
        for (int i = 0; i < 3 * 60 && reports.size() == before; ++i) step();
    }

    EatSprite* eat = nullptr;
    std::vector<float> reports;
    int touchesBelow = 0;
};

TEST_F(EatSpriteTest, BitesRaiseTheReportedFractionPastNineTenthsAndResetGivesZeroAgain) {
    addPicture(320.0f, 480.0f, 240, 160);
    untilNextCheck();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], 0.0f) << "the first check only measures the whole";

    // The strokes cover the picture's own rectangle: 240 x 160 centred on (320, 480) starts at
    // (200, 400). Rows 40 apart lie close enough for their bites to overlap.
    eatAcross(Rect(200.0f, 400.0f, 240.0f, 160.0f), 40.0f);
    untilNextCheck();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_GT(reports[1], 0.9f);
    EXPECT_LE(reports[1], 1.0f);

    eat->reset();
    EXPECT_EQ(eat->getBiteCount(), 0u);
    // Two checks are awaited, so a fraction that came back only at the second one after the reset
    // would show as well.
    untilNextCheck();
    untilNextCheck();
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[2], 0.0f);
    EXPECT_EQ(reports[3], 0.0f) << "everything came back";
}

TEST_F(EatSpriteTest, ChecksComeEveryTwoSecondsOfGameTime) {
    addPicture(320.0f, 480.0f, 100, 100);
    advance(1.9);
    EXPECT_TRUE(reports.empty());
    advance(0.2);
    EXPECT_EQ(reports.size(), 1u);
    // The clock now stands at 8.1 s, so the checks at 2, 4, 6 and 8 s have run.
    advance(6.0);
    EXPECT_EQ(reports.size(), 4u);
}

TEST_F(EatSpriteTest, TheFractionCountsOpaqueCellsUnderTheBites) {
    struct Case {
        const char* name;
        Vec2 bite;
        float expected;  // of a 400 × 400 picture centred on (320, 480)
    };
    // The share of one whole bite: its circle's area over the 160000 square points of the picture.
    const float disc = kPi * EatSprite::kBiteRadius * EatSprite::kBiteRadius / (400.0f * 400.0f);
    const Case cases[] = {
        {"a bite inside", {320.0f, 480.0f}, disc},
        {"a bite on an edge", {120.0f, 480.0f}, disc * 0.5f},
        {"a bite at a corner", {120.0f, 280.0f}, disc * 0.25f},
        {"a bite beside the picture", {60.0f, 480.0f}, 0.0f},
    };
    // The picture spans x 120 to 520 and y 280 to 680. A bite centred on x 120 therefore loses
    // half its circle, one at (120, 280) loses three quarters, and one at x 60 is too far left to
    // touch it.
    addPicture(320.0f, 480.0f, 400, 400);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eat->reset();
        eat->biteAt(c.bite);
        // The fraction is counted in cells, so a round bite only comes near the exact area; the
        // tolerance takes up that difference.
        EXPECT_NEAR(eat->getEatenFraction(), c.expected, 0.006f);
    }
}

TEST_F(EatSpriteTest, ScaledAndTurnedPicturesCountAsTheyAreShown) {
    Sprite* sprite = addPicture(320.0f, 480.0f, 100, 100);
    sprite->setScale(2.0f);
    sprite->setRotation(45.0f);
    eat->biteAt({320.0f, 480.0f});
    const float disc = kPi * EatSprite::kBiteRadius * EatSprite::kBiteRadius;
    // Scaled by 2, the picture shows as 200 x 200, so the whole is four times its unscaled area;
    // turning it changes nothing in the sum.
    EXPECT_NEAR(eat->getEatenFraction(), disc / (200.0f * 200.0f), 0.01f);
    // The turned square's corner points up, 141 points above the middle: a bite reaching 20 points
    // below it eats; one in the corner of its bounding box, 100 points off its edge, does not.
    eat->reset();
    // The lowest point of this bite is 141 - 20 = 121 points above the middle, just inside the
    // corner at 141.
    eat->biteAt({320.0f, 480.0f + 141.0f + EatSprite::kBiteRadius - 20.0f});
    EXPECT_GT(eat->getEatenFraction(), 0.0f);
    eat->reset();
    // The bite is accepted, as the true shows, although it covers nothing opaque; being accepted
    // and eating something are separate matters.
    EXPECT_TRUE(eat->biteAt({320.0f + 141.0f, 480.0f + 141.0f}));
    EXPECT_EQ(eat->getEatenFraction(), 0.0f);
}

TEST_F(EatSpriteTest, TakesOnlyTouchesThatBeginOnItsPicturesWhileShown) {
    addPicture(320.0f, 480.0f, 200, 200);
    tap(320.0f, 480.0f);
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_EQ(eat->getBiteCount(), 1u);

    // The picture covers x 220 to 420 and y 380 to 580, so this touch begins outside it and goes
    // on to the screen below.
    tap(50.0f, 50.0f);
    EXPECT_EQ(touchesBelow, 1);
    EXPECT_EQ(eat->getBiteCount(), 1u);

    eat->setVisible(false);
    // The point is on the picture, but a hidden eat sprite must let the touch through and take no
    // bite.
    tap(300.0f, 470.0f);
    EXPECT_EQ(touchesBelow, 2);
    EXPECT_EQ(eat->getBiteCount(), 1u);
}

TEST_F(EatSpriteTest, EveryMoveStepBitesAndAFingerAtRestDoesNot) {
    addPicture(320.0f, 480.0f, 400, 200);
    touchDown(0, 150.0f, 480.0f);
    for (int i = 1; i <= 10; ++i) touchMove(0, 150.0f + 30.0f * float(i), 480.0f);
    for (int i = 0; i < 5; ++i) touchMove(0, 450.0f, 480.0f);
    touchUp(0, 450.0f, 480.0f);
    // One bite for the touch down and ten for the moves, the last of them at 150 + 300 = 450. The
    // five moves that stay at 450 and the lift add none.
    EXPECT_EQ(eat->getBiteCount(), 11u);
}

TEST_F(EatSpriteTest, PicturesAddedLaterJoinTheWhole) {
    addPicture(220.0f, 480.0f, 160, 160);
    eat->biteAt({220.0f, 480.0f});
    const float oneOfOne = eat->getEatenFraction();
    addPicture(420.0f, 480.0f, 160, 160);
    // The second picture is as large as the first, so the whole doubles while the bitten area
    // stays the same. The fraction was already asked for once, so the whole has to be measured
    // again after the addition.
    EXPECT_NEAR(eat->getEatenFraction(), oneOfOne * 0.5f, 0.01f);
}

TEST_F(EatSpriteTest, AnEmptyWholeReportsNothingEaten) {
    // With no pictures there is no opaque area to divide by; the result has to be a plain 0, and
    // the periodic checks still have to report it.
    eat->biteAt({320.0f, 480.0f});
    EXPECT_EQ(eat->getEatenFraction(), 0.0f);
    untilNextCheck();
    untilNextCheck();
    EXPECT_EQ(reports, (std::vector<float>{0.0f, 0.0f}));
}

/// The same with a renderer: the alpha mask and the pixels on screen.
class EatSpritePixelsTest : public testing_support::GLFixture {};

TEST_F(EatSpritePixelsTest, TheWholeIsThePicturesAlphaNotTheirRectangles) {
    struct Case {
        const char* name;
        float fromX, toX;  // bite centres, in points of the 300 × 300 picture
        float minimum, maximum;
    };
    // Only the left half of the picture is opaque.
    const Case cases[] = {
        {"bites over the opaque half", 45.0f, 105.0f, 0.95f, 1.0f},
        {"bites over the transparent half", 195.0f, 255.0f, 0.0f, 0.05f},
    };
    // If the whole were the full rectangle, both cases would come out near one half. Counting
    // alpha pushes them apart, to almost everything and almost nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EatSprite* eat = EatSprite::create();
        Sprite* sprite = picture(300, 300, [](int x, int) { return x < 150; });
        ASSERT_NE(sprite, nullptr);
        // With the anchor at its lower left corner the picture starts at the origin, so bite
        // centres can be given directly in its own points.
        sprite->setAnchorPoint(Vec2::ZERO);
        eat->addSprite(sprite);
        for (float y = 0.0f; y <= 300.0f; y += 20.0f) {
            for (float x = c.fromX; x <= c.toX; x += 15.0f) eat->biteAt({x, y});
        }
        const float fraction = eat->getEatenFraction();
        EXPECT_GE(fraction, c.minimum);
        EXPECT_LE(fraction, c.maximum);
    }
}

TEST_F(EatSpritePixelsTest, BittenPartsDisappearAndResetBringsThemBack) {
    EatSprite* eat = EatSprite::create();
    Sprite* sprite = solidPicture(200, 200);
    sprite->setAnchorPoint(Vec2::ZERO);
    eat->addSprite(sprite);

    const auto whole = renderNodePixels(eat, 200, 200);
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(whole.countOpaque(), 200 * 200);

    eat->biteAt({100.0f, 100.0f});
    const auto bitten = renderNodePixels(eat, 200, 200);
    EXPECT_EQ(bitten.at(100, 100).a, 0) << "the middle is eaten";
    EXPECT_EQ(bitten.at(100, 100 - 40).a, 0);
    EXPECT_EQ(bitten.at(5, 5).a, 255) << "a corner is not";
    // Together with the pixel 40 above the middle this brackets the bite's reach: 40 points up is
    // eaten, 50 points up is still whole.
    EXPECT_EQ(bitten.at(100, 100 - 50).a, 255);
    const float disc = kPi * EatSprite::kBiteRadius * EatSprite::kBiteRadius;
    // Counts the pixels that went missing and compares them with the circle's area, leaving 5
    // percent for the stepped rim.
    EXPECT_NEAR(float(whole.countOpaque() - bitten.countOpaque()), disc, disc * 0.05f);

    eat->reset();
    EXPECT_EQ(renderNodePixels(eat, 200, 200).countOpaque(), 200 * 200);
}

TEST_F(EatSpritePixelsTest, TheSceneShowsWhatIsBehindThroughTheBites) {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B(0, 0, 255, 255)));
    EatSprite* eat = EatSprite::create();
    Sprite* sprite = solidPicture(300, 300);
    sprite->setPosition(320.0f, 480.0f);
    eat->addSprite(sprite);
    scene->addChild(eat);
    Director::getInstance()->runWithScene(scene);
    // One turn of the loop makes the scene the running one before the bite is taken and the frame
    // is read.
    Director::getInstance()->mainLoop(1.0f / 60.0f);

    eat->biteAt({320.0f, 480.0f});
    const auto frame = renderScenePixels();
    ASSERT_FALSE(frame.empty());
    // Rows run from the top of the 640 × 960 frame.
    const Color4B eaten = frame.at(320, 960 - 480);
    // x 200 is inside the picture, which spans 170 to 470, but too far from the bite to be touched
    // by it. It keeps the picture's red 220 and blue 60, while the bitten spot shows the layer's
    // pure blue.
    const Color4B kept = frame.at(320 - 120, 960 - 480);
    EXPECT_EQ(eaten.b, 255);
    EXPECT_EQ(eaten.r, 0);
    EXPECT_EQ(kept.r, 220);
    EXPECT_EQ(kept.b, 60);
}

// A picture added after the first bites widens the whole: a bite on it, far
// from the first ones, shows together with them.
TEST_F(EatSpritePixelsTest, BitesOnAPictureAddedLaterShowWithTheEarlierOnes) {
    EatSprite* eat = EatSprite::create();
    Sprite* first = solidPicture(200, 200);
    first->setAnchorPoint(Vec2::ZERO);
    eat->addSprite(first);
    eat->biteAt({60.0f, 100.0f});
    Sprite* second = solidPicture(200, 200);
    second->setAnchorPoint(Vec2::ZERO);
    second->setPosition(400.0f, 0.0f);
    eat->addSprite(second);
    // The second picture covers x 400 to 600, so this bite lies outside the area that was the
    // whole when the first bite was taken.
    eat->biteAt({540.0f, 100.0f});

    const auto px = renderNodePixels(eat, 600, 200);
    ASSERT_FALSE(px.empty());
    EXPECT_EQ(px.at(60, 100).a, 0) << "the first bite";
    EXPECT_EQ(px.at(540, 100).a, 0) << "the bite on the later picture";
    EXPECT_EQ(px.at(150, 100).a, 255);
    EXPECT_EQ(px.at(450, 100).a, 255);
    const float disc = kPi * EatSprite::kBiteRadius * EatSprite::kBiteRadius;
    // The empty gap from x 200 to 400 is not opaque and is not in the 80000 either, so the
    // difference is just the two bites, which lie fully inside their pictures and do not overlap.
    EXPECT_NEAR(float(2 * 200 * 200 - px.countOpaque()), 2.0f * disc, 2.0f * disc * 0.05f);
}

}  // namespace
