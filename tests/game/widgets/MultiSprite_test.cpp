/*
 * Checks how a MultiSprite turns touches into movement: one finger drags the photo, two turn and
 * scale it about a pivot. Most tests send touches through the dispatcher, while the one on which
 * fingers are followed also calls onTouchBegan directly to see its answer. Expected scales come
 * from the change in finger distance divided by the photo's diagonal, added to the current scale.
 * The later tests cover state that outlives a gesture: the fingers being followed, the last
 * distance, and the first-touch state that resetSprite restores.
 */
#include "game/widgets/MultiSprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GLFixture.h"

using namespace engine;

namespace {

Texture2D* photo() {
    return testing_support::makeTexture(100, 100, [](int, int) { return Color4B(255, 255, 255, 255); });
}

// The tolerance absorbs float rounding from the chain of rotation, scale and anchor changes.
void expectNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

/// A 100 x 100 photo centred at (300, 400) (diagonal 141.42), multi-touch on,
/// the focus rectangle the whole window unless a test says otherwise.
class MultiSpriteTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The pinch tests need a second finger to be delivered while the first is still down.
        dispatcher()->setMultiTouchEnabled(true);
        scene = Scene::create();
        runScene(scene);
        sprite = MultiSprite::createWithTex(photo());
        sprite->setPosition(300, 400);
        sprite->setFocusrect(Rect(0, 0, 640, 960));
        scene->addChild(sprite);
        step();
    }
    Scene* scene = nullptr;
    MultiSprite* sprite = nullptr;
};

TEST_F(MultiSpriteTest, NothingIsTakenWithoutAFocusRectangle) {
    MultiSprite* bare = MultiSprite::createWithTex(photo());
    bare->setPosition(300, 400);
    // Leaves the bare sprite as the only one in the scene, so the fixture's sprite cannot take the
    // touch.
    sprite->removeFromParent();
    scene->addChild(bare);
    step();
    touchDown(0, 300, 400);
    touchMove(0, 320, 420);
    touchUp(0, 320, 420);
    EXPECT_EQ(bare->getPosition(), Vec2(300, 400));
    EXPECT_EQ(bare->getTrackedCount(), 0u);
}

TEST_F(MultiSpriteTest, OneFingerMovesUnlessTheCentreGoesFurtherOutOfTheMoveRectangle) {
    struct Case {
        const char* name;
        Vec2 start;
        Vec2 delta;
        bool moves;
    };
    // The move rectangle is left at its default, which acts as the window, 0..640 by 0..960. A
    // step is refused only if it takes the centre out or further out: 635 + 10 = 645 is refused,
    // as is 645 + 5, but 645 - 10 is allowed. From 645, a purely vertical step is allowed too, as
    // x gets no worse.
    const Case cases[] = {
        {"inside", {300, 400}, {10, -20}, true},
        {"out over the right edge", {635, 400}, {10, 0}, false},
        {"further out on the right", {645, 400}, {5, 0}, false},
        {"back in from the right", {645, 400}, {-10, 0}, true},
        {"out over the bottom", {300, 5}, {0, -10}, false},
        {"out over the top", {300, 955}, {0, 10}, false},
        {"out over the left", {5, 400}, {-10, 0}, false},
        {"a diagonal leaving on one axis is refused whole", {635, 400}, {10, 10}, false},
        {"along the edge while outside", {645, 400}, {0, 10}, true},
    };
    // Fingers may land beyond the window's edge.
    sprite->setFocusrect(Rect(-100, -100, 840, 1160));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprite->setPosition(c.start);
        touchDown(0, c.start.x, c.start.y);
        touchMove(0, c.start.x + c.delta.x, c.start.y + c.delta.y);
        EXPECT_EQ(sprite->getPosition(), c.moves ? c.start + c.delta : c.start);
        touchUp(0, c.start.x + c.delta.x, c.start.y + c.delta.y);
    }
}

TEST_F(MultiSpriteTest, TwoFingersTurnAndScaleAboutThePivot) {
    struct Case {
        const char* name;
        bool centrePoint;
    };
    const Case cases[] = {{"about the last midpoint", false}, {"about the centre point", true}};
    // Off both the photo's centre and the finger midpoint, so that turning about the wrong point
    // would show.
    const Vec2 centre(310, 390);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sprite for each case: the state of the first touch is taken once.
        sprite->removeFromParent();
        sprite = MultiSprite::createWithTex(photo());
        sprite->setPosition(300, 400);
        sprite->setFocusrect(Rect(0, 0, 640, 960));
        if (c.centrePoint) sprite->setCenterPoint(centre);
        scene->addChild(sprite);
        step();

        touchDown(0, 250, 400);
        touchDown(1, 350, 400);
        // The second finger swings 30 degrees counter-clockwise about (300, 400):
        // the finger vector turns 15 degrees counter-clockwise and shortens.
        const Vec2 moved(300 + 50 * std::cos(3.14159265f / 6), 400 + 50 * std::sin(3.14159265f / 6));
        // The midpoint uses the second finger's new place, about (296.7, 412.5), not the (300,
        // 400) it had before the move.
        const Vec2 midpoint = Vec2(250, 400).getMidpoint(moved);
        const Vec2 pivot = c.centrePoint ? centre : midpoint;
        // Taken before the move: the photo's point now under the pivot. After the turn and scaling
        // it must still lie there, which is what the convertToWorldSpace check below tests.
        const Vec2 underPivot = sprite->convertToNodeSpace(pivot);
        // The fingers go from 100 apart to about 96.59, so d is about -3.41 and the expected scale
        // is 1 - 3.41 / 141.42, about 0.976.
        const float d = Vec2(250, 400).distance(moved) - 100.0f;
        // Drops earlier lines so that the single line counted below comes from this one move.
        log.clear();
        touchMove(1, moved.x, moved.y);

        // Rotation counts clockwise as positive, so a counter-clockwise turn of 15 degrees reads
        // -15.
        EXPECT_NEAR(sprite->getRotation(), -15.0f, 0.01f);
        EXPECT_NEAR(sprite->getScale(), 1.0f + d / std::sqrt(20000.0f), 1e-4f);
        expectNear(sprite->convertToWorldSpace(underPivot), pivot);
        ASSERT_EQ(log.lines().size(), 1u);
        float ro = 0.0f;
        float dis = 0.0f;
        ASSERT_EQ(std::sscanf(log.lines()[0].c_str(), "ro==%f,dis==%f", &ro, &dis), 2);
        EXPECT_NEAR(dis, d, 1e-3f);
        // The logged ro is the turn in radians multiplied by dis, not the turn alone: about -0.262
        // * -3.41 = 0.89.
        EXPECT_NEAR(ro, -15.0f * 3.14159265f / 180.0f * d, 1e-3f);
        touchUp(0, 250, 400);
        touchUp(1, moved.x, moved.y);
    }
}

TEST_F(MultiSpriteTest, APinchPastTheLimitsLeavesTheScaleAtTheLastValueWithin) {
    struct Step {
        float secondX;
        float scale;
    };
    const float diagonal = std::sqrt(20000.0f);
    // The first finger stays at x 250, so the distances run 150, 180, 170, 10, 30 from a start of
    // 100. The second step would give 1.35 + 30 / 141.42 = 1.57, above 1.5, and is refused, but
    // 180 still becomes the last distance. The third therefore subtracts 10, giving 1.28. The
    // fourth would subtract 160 and fall to 0.15, so it is refused as well, and the fifth adds 20
    // to 1.28.
    const Step steps[] = {
        {400, 1.0f + 50 / diagonal},                // 150 apart
        {430, 1.0f + 50 / diagonal},                // +30 would pass 1.5
        {420, 1.0f + 40 / diagonal},                // the distance is counted from the refused step
        {260, 1.0f + 40 / diagonal},                // far below 0.4
        {280, 1.0f + 40 / diagonal + 20 / diagonal},
    };
    touchDown(0, 250, 400);
    touchDown(1, 350, 400);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.secondX);
        touchMove(1, s.secondX, 400);
        EXPECT_NEAR(sprite->getScale(), s.scale, 1e-4f);
    }
    // The turn still follows the fingers while the scale is held.
    touchMove(1, 250, 450);
    // The finger vector goes from (30, 0) to (0, 50), a quarter turn counter-clockwise. The
    // distance grows by 20, which would take the scale from 1.42 to 1.57, so only the turn is
    // applied.
    EXPECT_NEAR(sprite->getRotation(), -90.0f, 0.01f);
}

TEST_F(MultiSpriteTest, FingersBeyondTheFirstTwoOrOutsideTheFocusAreTakenButNotFollowed) {
    sprite->setFocusrect(Rect(200, 300, 200, 200));
    struct Case {
        const char* name;
        int alreadyTracked;
        Vec2 at;
        bool accepted;
        size_t trackedAfter;
    };
    // The focus spans x 200..400 and y 300..500. A first finger outside it is refused, but once
    // one finger is followed, further ones are accepted even where they add nothing to the tracked
    // count, which stays at two at most.
    const Case cases[] = {
        {"first finger outside", 0, {100, 100}, false, 0},
        {"first finger inside", 0, {300, 400}, true, 1},
        {"second finger outside", 1, {100, 100}, true, 1},
        {"second finger inside", 1, {320, 420}, true, 2},
        {"third finger inside", 2, {330, 430}, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new probe for each case starts with no tracked fingers. It is not added to the scene,
        // since onTouchBegan is called on it directly.
        MultiSprite* probe = MultiSprite::createWithTex(photo());
        probe->setFocusrect(Rect(200, 300, 200, 200));
        for (int i = 0; i < c.alreadyTracked; ++i) {
            // Ids 10 and 11 differ from the 99 used below, so the finger under test is a new one.
            Touch* t = Touch::create(10 + i, {300.0f + i, 400.0f});
            ASSERT_TRUE(probe->onTouchBegan(t, nullptr));
        }
        Touch* t = Touch::create(99, c.at);
        EXPECT_EQ(probe->onTouchBegan(t, nullptr), c.accepted);
        EXPECT_EQ(probe->getTrackedCount(), c.trackedAfter);
    }

    // Through the dispatcher: an untracked second finger neither turns nor moves the photo.
    touchDown(0, 300, 400);
    touchDown(1, 100, 100);
    touchMove(1, 150, 150);
    EXPECT_EQ(sprite->getPosition(), Vec2(300, 400));
    EXPECT_EQ(sprite->getRotation(), 0.0f);
    // The followed finger still drags as a single one, by its own step of 10, although two fingers
    // are down.
    touchMove(0, 310, 400);
    EXPECT_EQ(sprite->getPosition(), Vec2(310, 400));
}

TEST_F(MultiSpriteTest, TheFingerLeftAfterAPinchMovesOnWithoutAJump) {
    touchDown(0, 280, 400);
    touchDown(1, 320, 400);
    touchMove(1, 330, 400);
    touchMove(0, 270, 410);
    const Vec2 before = sprite->getPosition();
    // Lifts the first finger, so the one that stays is the second, last seen at (330, 400). Its
    // next step must be measured from there, (10, -5), and not from the lifted finger or the
    // midpoint.
    touchUp(0, 270, 410);
    touchMove(1, 340, 395);
    expectNear(sprite->getPosition(), before + Vec2(10, -5));
}

TEST_F(MultiSpriteTest, FingersWhoseEndsWillNeverArriveAreForgotten) {
    enum class Loss { Exit, Disable };
    for (Loss loss : {Loss::Exit, Loss::Disable}) {
        SCOPED_TRACE(loss == Loss::Exit ? "exit" : "disable");
        sprite->setPosition(300, 400);
        touchDown(0, 280, 400);
        touchDown(1, 320, 400);
        ASSERT_EQ(sprite->getTrackedCount(), 2u);
        if (loss == Loss::Exit) {
            // Held across the removal, because the parent's reference goes with it; released once
            // the scene owns the sprite again.
            sprite->retain();
            sprite->removeFromParent();  // the listener goes; the ends never arrive
        } else {
            sprite->setEnable(false);
        }
        // The fingers must be dropped at the exit or the disabling itself, before the touch ends
        // below are sent.
        EXPECT_EQ(sprite->getTrackedCount(), 0u);
        touchUp(0, 280, 400);
        touchUp(1, 320, 400);
        if (loss == Loss::Exit) {
            scene->addChild(sprite);
            sprite->release();
        } else {
            sprite->setEnable(true);
        }
        step();
        // A single new finger moves the photo: no ghost finger turns or scales it.
        touchDown(0, 300, 400);
        touchMove(0, 310, 420);
        EXPECT_EQ(sprite->getPosition(), Vec2(310, 420));
        EXPECT_EQ(sprite->getRotation(), 0.0f);
        EXPECT_EQ(sprite->getScale(), 1.0f);
        touchUp(0, 310, 420);
    }
}

TEST_F(MultiSpriteTest, DegenerateGesturesLeaveTheNodeFinite) {
    struct Case {
        const char* name;
        Rect textureRect;  // the part of the 100 x 100 texture shown
        Vec2 first;
        Vec2 second;
        Vec2 secondMovedTo;
    };
    // Each case brings a zero into the sums: fingers that start on one point have no direction or
    // distance, fingers that meet lose theirs during the move, and an empty picture has a diagonal
    // of 0 to divide by.
    const Case cases[] = {
        {"fingers on one point", {0, 0, 100, 100}, {300, 400}, {300, 400}, {310, 400}},
        {"fingers meeting", {0, 0, 100, 100}, {290, 400}, {310, 400}, {290, 400}},
        {"an empty picture", {0, 0, 0, 0}, {290, 400}, {310, 400}, {300, 420}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MultiSprite* s = MultiSprite::createWithTex(photo(), c.textureRect);
        ASSERT_NE(s, nullptr);
        s->setPosition(300, 400);
        s->setFocusrect(Rect(0, 0, 640, 960));
        // Placed above the fixture's own sprite, which is still in the scene.
        scene->addChild(s, 1);
        step();
        touchDown(0, c.first.x, c.first.y);
        touchDown(1, c.second.x, c.second.y);
        touchMove(1, c.secondMovedTo.x, c.secondMovedTo.y);
        // A second step, because a bad value kept from the first move would spread into this one.
        touchMove(1, c.second.x + 5, c.second.y - 5);
        EXPECT_TRUE(std::isfinite(s->getRotation()));
        EXPECT_TRUE(std::isfinite(s->getScale()));
        EXPECT_TRUE(std::isfinite(s->getPositionX()) && std::isfinite(s->getPositionY()));
        EXPECT_TRUE(std::isfinite(s->getAnchorPoint().x) && std::isfinite(s->getAnchorPoint().y));
        touchUp(0, c.first.x, c.first.y);
        touchUp(1, c.second.x + 5, c.second.y - 5);
        // Keeps this case's sprite from taking the touches of the next.
        s->removeFromParent();
    }
}

TEST_F(MultiSpriteTest, ResetReturnsToTheFirstTouchEver) {
    sprite->setPosition(310, 410);
    sprite->resetSprite();  // no touch yet: nothing to go back to
    EXPECT_EQ(sprite->getPosition(), Vec2(310, 410));

    // A scale other than 1 shows that the reset restores the saved value rather than a default.
    sprite->setScale(0.8f);
    touchDown(0, 310, 410);
    touchMove(0, 330, 440);
    // The finger vector then goes from (70, 0) to (90, 60), so the photo is turned and scaled as
    // well as moved before the reset.
    touchDown(1, 400, 440);
    touchMove(1, 420, 500);
    touchUp(1, 420, 500);
    touchUp(0, 330, 440);
    touchDown(0, 330, 440);  // a later first finger does not renew the state
    touchMove(0, 350, 450);
    touchUp(0, 350, 450);
    // Makes sure there is a turn to undo, or the zero rotation checked below would prove nothing.
    ASSERT_NE(sprite->getRotation(), 0.0f);

    sprite->resetSprite();
    expectNear(sprite->getPosition(), Vec2(310, 410));
    // The anchor matters along with the position: with a shifted anchor the same position would
    // put the photo elsewhere.
    expectNear(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f), 1e-6f);
    EXPECT_FLOAT_EQ(sprite->getScale(), 0.8f);
    EXPECT_EQ(sprite->getRotation(), 0.0f);
}

}  // namespace
