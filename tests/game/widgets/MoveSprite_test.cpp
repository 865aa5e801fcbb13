/*
 * Drives a MoveSprite with simulated fingers and stepped time, and checks where it stands, its
 * z-order and which callbacks fire. The fixture records each callback as a word in phases, so a
 * test can compare the whole sequence of a gesture at once. The release tests cover the move types
 * and the limit rectangle. The glide tests follow moveBack, which takes 0.2 s to return to the
 * saved place and z-order, so they advance time past that before checking the result.
 */
#include "game/widgets/MoveSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GLFixture.h"

using namespace engine;

namespace {

/// A 100 x 100 sprite with its centre at (200, 200) in a layer at the origin,
/// added at z-order 3 with its place saved.
class MoveSpriteTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Scene* scene = Scene::create();
        layer = Layer::create();
        scene->addChild(layer);
        runScene(scene);
        sprite = MoveSprite::createWithTex(
            testing_support::makeTexture(100, 100, [](int, int) { return Color4B(255, 255, 255, 255); }));
        sprite->setPosition(200, 200);
        sprite->setTag(7);
        layer->addChild(sprite, 3);
        // Saved once the position is set, so each glide back in these tests ends at (200, 200).
        sprite->savePosition();
        step();
        // Returning true accepts the touch, which lets the later moves and the end be reported for
        // it.
        sprite->beganCallback = [this](EventSprite*, int, Touch*) {
            phases.push_back("began");
            return true;
        };
        sprite->movedCallback = [this](EventSprite*, int, Touch*) { phases.push_back("moved"); };
        sprite->endedCallback = [this](EventSprite*, int, Touch*) { phases.push_back("ended"); };
        sprite->cancelCallback = [this](EventSprite*, int, Touch*) { phases.push_back("cancel"); };
    }
    Layer* layer = nullptr;
    MoveSprite* sprite = nullptr;
    std::vector<std::string> phases;
};

TEST_F(MoveSpriteTest, TheAnchorJumpsUnderTheFingerAndFollowsIt) {
    touchDown(0, 230, 180);
    EXPECT_EQ(sprite->getPosition(), Vec2(200, 200));  // nothing moves before the finger does
    EXPECT_EQ(sprite->getLocalZOrder(), MoveSprite::kTopZOrder);
    touchMove(0, 232, 182);
    // The touch began 30 right of and 20 below the centre. A drag that kept that offset would give
    // (202, 202); the position takes the finger's own point instead.
    EXPECT_EQ(sprite->getPosition(), Vec2(232, 182));
    touchMove(0, 260, 150);
    EXPECT_EQ(sprite->getPosition(), Vec2(260, 150));
    touchUp(0, 260, 150);
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "moved", "moved", "ended"}));
    // A normal drop keeps the sprite on top.
    EXPECT_EQ(sprite->getLocalZOrder(), MoveSprite::kTopZOrder);
}

TEST_F(MoveSpriteTest, TheReleaseFollowsTheMoveTypeAndTheLimitRectangle) {
    struct Case {
        const char* name;
        int type;
        Rect rect;
        std::vector<std::string> expected;
        bool glidesBack;
    };
    // Every case drops the sprite at (300, 300). The rectangle 250..350 holds that point, 0..100
    // does not, and 200..300 has it exactly on its corner, which counts as inside. The default
    // rectangle counts as outside. A type 0 drop outside reports "cancel" in place of "ended" and
    // glides home.
    const Case cases[] = {
        {"type 0, default rectangle", kMoveBackOutside, Rect(), {"began", "moved", "cancel"}, true},
        {"type 0, target outside", kMoveBackOutside, Rect(0, 0, 100, 100), {"began", "moved", "cancel"}, true},
        {"type 0, target inside", kMoveBackOutside, Rect(250, 250, 100, 100), {"began", "moved", "ended"}, false},
        {"type 0, target on the edge", kMoveBackOutside, Rect(200, 200, 100, 100), {"began", "moved", "ended"}, false},
        {"type 1 ignores the rectangle", kMoveFree, Rect(0, 0, 100, 100), {"began", "moved", "ended"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends any glide left from the case before, which would otherwise pull the sprite off its
        // new start.
        sprite->stopAllActions();
        sprite->setPosition(200, 200);
        phases.clear();
        sprite->setMoveType(c.type);
        sprite->setRect(c.rect);
        touchDown(0, 200, 200);
        touchMove(0, 300, 300);
        touchUp(0, 300, 300);
        EXPECT_EQ(phases, c.expected);
        // Longer than the 0.2 s glide, so a sprite that goes back has arrived by the check.
        advance(0.25);
        EXPECT_EQ(sprite->getPosition(), c.glidesBack ? Vec2(200, 200) : Vec2(300, 300));
    }
}

TEST_F(MoveSpriteTest, KeptInsideStopsAtTheLastInsidePlaceWithoutReportingTheMove) {
    sprite->setMoveType(kMoveKeepInside);
    // The rectangle spans 100..300 on both axes. Of the three moves below, the one to x 320 is
    // refused, so only two "moved" are expected, and the drag picks up again as soon as the finger
    // is back within.
    sprite->setRect(Rect(100, 100, 200, 200));
    touchDown(0, 200, 200);
    touchMove(0, 280, 200);
    touchMove(0, 320, 200);  // the centre would leave at x 300
    EXPECT_EQ(sprite->getPosition(), Vec2(280, 200));
    touchMove(0, 290, 210);
    EXPECT_EQ(sprite->getPosition(), Vec2(290, 210));
    touchUp(0, 290, 210);
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "moved", "moved", "ended"}));
}

TEST_F(MoveSpriteTest, TheGlideBackRefusesTouchesRestoresTheZOrderAndRestartsFromWhereItIs) {
    touchDown(0, 200, 200);
    touchMove(0, 300, 300);
    touchUp(0, 300, 300);
    // The default move type leaves the sprite where it was dropped, so the glide below starts only
    // when moveBack is called.
    ASSERT_EQ(sprite->getPosition(), Vec2(300, 300));
    phases.clear();
    sprite->moveBack();
    ASSERT_NE(sprite->getActionByTag(moveBackActionTag), nullptr);
    advance(0.1);
    const Vec2 halfway = sprite->getPosition();
    EXPECT_NEAR(halfway.x, 250.0f, 5.0f);
    tap(halfway.x, halfway.y);
    EXPECT_TRUE(phases.empty()) << "a touch during the glide is refused";

    sprite->moveBack();  // a fresh 0.2 s from here
    advance(0.1);
    // Strictly more than 200 shows the restart: the first glide would have been home by now, 0.2 s
    // after it began, while a fresh one from about 250 is near 225.
    EXPECT_GT(sprite->getPosition().x, 200.0f);
    EXPECT_LT(sprite->getPosition().x, halfway.x);
    EXPECT_EQ(sprite->getLocalZOrder(), MoveSprite::kTopZOrder);
    // Brings the second glide to 0.25 s, past its end. The z-order was still the top one during
    // the glide and goes back to 3 only on arrival.
    advance(0.15);
    EXPECT_EQ(sprite->getPosition(), Vec2(200, 200));
    EXPECT_EQ(sprite->getLocalZOrder(), 3);
    EXPECT_TRUE(sprite->isCanTouch());
    tap(200, 200);
    EXPECT_EQ(phases.front(), "began");
}

TEST_F(MoveSpriteTest, ASpriteNeverTouchedKeepsItsZOrderAfterAGlideBack) {
    sprite->setPosition(260, 260);
    // No touch has saved a z-order yet, so the glide must not put back an unset value.
    sprite->moveBack();
    advance(0.3);
    EXPECT_EQ(sprite->getPosition(), Vec2(200, 200));
    EXPECT_EQ(sprite->getLocalZOrder(), 3);
}

TEST_F(MoveSpriteTest, AGlideStoppedByOtherCodeDoesNotLeaveTheSpriteDeaf) {
    sprite->setPosition(260, 260);
    sprite->moveBack();
    step();
    // Cuts the glide off before its end, so whatever runs on arrival does not run. Refusing
    // touches must therefore not depend on that last step to be lifted.
    sprite->stopAllActions();
    tap(sprite->getPositionX(), sprite->getPositionY());
    EXPECT_EQ(phases.front(), "began");
}

TEST_F(MoveSpriteTest, TheZOrderSavedAtTheFirstTouchIsTheOneEveryGlideBackRestores) {
    tap(200, 200);
    sprite->moveBack();
    advance(0.25);
    ASSERT_EQ(sprite->getLocalZOrder(), 3);
    // The second tap must not save this 7 over the 3 kept from the first one.
    layer->reorderChild(sprite, 7);  // a screen re-orders it later
    tap(200, 200);
    sprite->moveBack();
    advance(0.25);
    EXPECT_EQ(sprite->getLocalZOrder(), 3);
}

TEST_F(MoveSpriteTest, ALockedSpriteNeitherMovesNorReportsMoves) {
    touchDown(0, 200, 200);
    sprite->setLockMove(true);
    EXPECT_FALSE(sprite->isRequsetMove());
    touchMove(0, 210, 210);
    touchMove(0, 240, 240);
    EXPECT_EQ(sprite->getPosition(), Vec2(200, 200));
    sprite->setLockMove(false);
    EXPECT_TRUE(sprite->isRequsetMove());
    // The same touch carries on after the unlock, and the sprite jumps straight to the finger.
    // This is the only one of the three moves that is reported.
    touchMove(0, 220, 230);
    EXPECT_EQ(sprite->getPosition(), Vec2(220, 230));
    touchUp(0, 220, 230);
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "moved", "ended"}));
}

TEST_F(MoveSpriteTest, WithoutRaisingTheZOrderStaysAndTheTargetPointHelpersAgree) {
    sprite->setBrintToTop(false);
    touchDown(0, 200, 200);
    EXPECT_EQ(sprite->getLocalZOrder(), 3);
    touchUp(0, 200, 200);

    layer->setPosition(10, 20);
    sprite->setTargetAnPoint(Vec2(0.0f, 1.0f));  // the top-left corner
    // The corner lies at (-50, +50) from the centre: (200, 200) gives (150, 250) in the layer, and
    // the layer's offset (10, 20) makes it (160, 270).
    EXPECT_EQ(sprite->getTargetPoint(), Vec2(160, 270));
    // A position passed in stands for the sprite's own, in the layer's coordinates: (100, 100)
    // gives (50, 150), then (60, 170) with the layer's offset.
    EXPECT_EQ(sprite->getTargetPoint(Vec2(100, 100)), Vec2(60, 170));
    // The inverse of the line above: it takes the corner's place in the world and must find the
    // centre again.
    sprite->setPositionWithTarget(Vec2(60, 170));
    EXPECT_EQ(sprite->getPosition(), Vec2(100, 100));
    EXPECT_EQ(sprite->getTargetPoint(), Vec2(60, 170));
}

}  // namespace
