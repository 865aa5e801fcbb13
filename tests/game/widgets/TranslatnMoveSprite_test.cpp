/*
 * Checks a draggable sprite whose probe reads a pixel a little away from the finger. A touch first
 * runs the began callback and raises the sprite, and only then does the probe decide whether the
 * drag goes on. A refused touch therefore still leaves those two effects behind, and the tests
 * look at them apart from the movement. Pixels come from a real GL harness, and the probe's value
 * is read from the log.
 */
#include "game/widgets/TranslatnMoveSprite.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GLFixture.h"

using namespace engine;

namespace {

/// A 100 x 100 picture opaque only in its lower-left quarter (node x < 50 and
/// y < 50), centred at (200, 200): node point (x, y) is world (150 + x, 150 + y).
class TranslatnMoveSpriteTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gl = std::make_unique<testing_support::GLHarness>();
        ASSERT_TRUE(gl->ok());
        Scene* scene = Scene::create();
        layer = Layer::create();
        scene->addChild(layer);
        runScene(scene);
        sprite = TranslatnMoveSprite::createWithTex(testing_support::makeTexture(100, 100, [](int x, int row) {
            // Row 50 from the top lies just under node y 50, so rows 50 to 99 are the lower half.
            const bool opaque = x < 50 && row >= 50;  // rows count from the top
            return opaque ? Color4B(200, 100, 50, 255) : Color4B(0, 0, 0, 0);
        }));
        sprite->setPosition(200, 200);
        layer->addChild(sprite, 2);
        step();
        sprite->beganCallback = [this](EventSprite*, int, Touch*) {
            ++began;
            return true;
        };
    }
    void TearDown() override {
        EngineFixture::TearDown();
        gl.reset();
    }
    std::unique_ptr<testing_support::GLHarness> gl;
    Layer* layer = nullptr;
    TranslatnMoveSprite* sprite = nullptr;
    int began = 0;
};

TEST_F(TranslatnMoveSpriteTest, TakesATouchOnlyWhereThePixelUpAndLeftOfTheFingerIsOpaque) {
    struct Case {
        const char* name;
        Vec2 node;
        bool accepted;
        const char* logged;
    };
    // The edge cases bound the offset. Height 48 is refused and 46 taken, so the probe lies
    // between about 2 and 4 points above the finger; x 52 is taken, so it lies more than about 2
    // points to the left.
    const Case cases[] = {
        {"inside the opaque quarter", {20, 20}, true, "float o== 255"},
        {"on the transparent right half", {80, 20}, false, "float o== 0"},
        {"just right of the edge: the probe lies left of the finger", {52, 20}, true, "float o== 255"},
        {"just below the edge: the probe lies above the finger", {20, 48}, false, "float o== 0"},
        {"further below the edge", {20, 46}, true, "float o== 255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has raised the sprite, so its order must go back to 2 for the check on
        // raising to mean anything.
        layer->reorderChild(sprite, 2);
        began = 0;
        log.clear();
        const Vec2 world = Vec2(150, 150) + c.node;
        touchDown(0, world.x, world.y);
        EXPECT_EQ(began, 1) << "the began callback runs before the probe";
        EXPECT_EQ(sprite->getLocalZOrder(), MoveSprite::kTopZOrder) << "raised even when the probe refuses";
        EXPECT_TRUE(log.contains(c.logged));
        // Only a taken touch is followed.
        touchMove(0, world.x + 10, world.y);
        // A followed sprite is centred on the finger and does not keep its distance to it. For
        // node point (20, 20) the finger ends at (180, 170), and so does the sprite.
        EXPECT_EQ(sprite->getPosition(), c.accepted ? world + Vec2(10, 0) : Vec2(200, 200));
        touchUp(0, world.x + 10, world.y);
        // The node points of the next case hold only while the sprite is centred at (200, 200).
        sprite->setPosition(200, 200);
    }
}

TEST_F(TranslatnMoveSpriteTest, TheProbeLeavesAnchorAndPositionAsTheyWere) {
    // Neither value is the one from the set-up, so a probe that moved the sprite to read a pixel
    // and did not put it back would show.
    sprite->setAnchorPoint(Vec2(0.25f, 0.75f));
    sprite->setPosition(123, 321);
    EXPECT_EQ(sprite->getPixelAt(Vec2(20, 20)), 255.0f);
    EXPECT_EQ(sprite->getPixelAt(Vec2(90, 90)), 0.0f);
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.25f, 0.75f));
    EXPECT_EQ(sprite->getPosition(), Vec2(123, 321));
}

}  // namespace
