/*
 * Drives a tilt-controlled sprite on the real engine with simulated accelerometer readings and
 * checks what it does with them. The fixture puts the sprite into a scene that GameControl knows
 * as current, because enabling the accelerometer also places a hint in that scene. Each test sets
 * callbacks on the sprite, calls setAccelEnable and sends readings with tilt(), then looks at the
 * rotation, the callbacks and the scene's children. The later tests cover when readings are
 * delivered, the hint's life and timing, and a missing controller or scene.
 */
#include "game/widgets/AccelSprite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/Acceleration.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "framework/RWVisibleRect.h"
#include "game/flow/BaseScene.h"
#include "game/flow/GameControl.h"
#include "game/screens/BaseStepLayer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GLFixture.h"

using namespace engine;

namespace {

Texture2D* cup() {
    return testing_support::makeTexture(60, 80, [](int, int) { return Color4B(255, 255, 255, 255); });
}

/// The generated assets, a current scene set through the controller, the
/// device accelerometer on, and a sprite in the scene.
class AccelSpriteTest : public testing_support::EngineFixture {
protected:
    // The search path is set before the scene is made, so pictures can be found while it is built.
    // A non-empty CUPCAKE_ASSETS wins over the compiled-in folder. The scene goes through
    // GameControl rather than straight to the director, since the hint depends on the controller's
    // current scene.
    void SetUp() override {
        EngineFixture::SetUp();
        const char* env = std::getenv("CUPCAKE_ASSETS");
        FileUtils::getInstance()->setSearchPaths({std::string(env && *env ? env : CUPCAKE_ASSET_DIR) + "/"});
        dispatcher()->setAccelerometerEnabled(true);
        current = BaseScene::create(engine::createInit<BaseStepLayer>());
        GameControl::getInstance()->setNextScene(current);
        GameControl::getInstance()->change(false, false);
        step(2);
        ASSERT_EQ(director()->getRunningScene(), current);
        sprite = AccelSprite::createWithTex(cup());
        sprite->setPosition(300, 300);
        current->addChild(sprite);
    }
    // One test destroys the controller itself, and getInstance() would create a new one just to
    // reset it, hence the hasInstance() check. FileUtils goes last and takes the search path set
    // in SetUp with it.
    void TearDown() override {
        if (GameControl::hasInstance()) GameControl::getInstance()->reset();
        GameControl::destroyInstance();
        EngineFixture::TearDown();
        FileUtils::destroyInstance();
    }
    // Counts direct children of `current` only; each comparison adds 0 or 1. `current` must still
    // be alive when this is called.
    int hints() const {
        int n = 0;
        for (Node* child : current->getChildren()) n += child->getTag() == AccelSprite::kTiltHintTag;
        return n;
    }
    BaseScene* current = nullptr;
    AccelSprite* sprite = nullptr;
};

TEST_F(AccelSpriteTest, TurnsOnlyWithinTheOpenIntervalAndThenTellsTheScreen) {
    struct Case {
        double x;
        bool turns;
    };
    // The accepted range is -1 < x < 0 with both ends excluded. A reading of -0.5 turns the sprite
    // to -0.5 * 90 = -45 degrees, while 0.0 and -1.0 change nothing.
    const Case cases[] = {{-0.5, true}, {-0.01, true}, {0.0, false}, {-1.0, false}, {-1.2, false}, {0.3, false}};
    std::vector<double> told;
    sprite->tiltCallback = [&](AccelSprite* sender, Acceleration* reading) {
        EXPECT_EQ(sender, sprite);
        told.push_back(reading->x);
    };
    sprite->setAccelEnable(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // No reading in the table gives 10 degrees, so a rotation still at 10 proves that the
        // reading was ignored.
        sprite->setRotation(10.0f);
        told.clear();
        tilt(c.x);
        if (c.turns) {
            EXPECT_FLOAT_EQ(sprite->getRotation(), static_cast<float>(c.x * 90.0));
            EXPECT_EQ(told, std::vector<double>{c.x});
        } else {
            EXPECT_EQ(sprite->getRotation(), 10.0f);
            EXPECT_TRUE(told.empty());
        }
    }
}

// The readings include values outside the turning range, and all four arrive in order. With
// accelerationCallback set, the sprite neither turns nor calls tiltCallback, even for -0.5.
TEST_F(AccelSpriteTest, AnAccelerationCallbackTakesEveryReadingInstead) {
    std::vector<double> taken;
    int tilted = 0;
    sprite->accelerationCallback = [&](AccelSprite*, Acceleration* reading) { taken.push_back(reading->x); };
    sprite->tiltCallback = [&](AccelSprite*, Acceleration*) { ++tilted; };
    sprite->setAccelEnable(true);
    for (double x : {-0.5, 0.0, 0.7, -1.5}) tilt(x);
    EXPECT_EQ(taken, (std::vector<double>{-0.5, 0.0, 0.7, -1.5}));
    EXPECT_EQ(tilted, 0);
    EXPECT_EQ(sprite->getRotation(), 0.0f);
}

TEST_F(AccelSpriteTest, ReadingsArriveOnlyWhileEnabledAndShown) {
    int taken = 0;
    AccelSprite* late = AccelSprite::createWithTex(cup());
    late->accelerationCallback = [&](AccelSprite*, Acceleration*) { ++taken; };
    late->setAccelEnable(true);  // before it is shown
    sprite->removeFromParent();

    Scene* next = Scene::create();
    next->addChild(late);
    // Two frames into a half-second fade the new scene is not yet the running one. Input is then
    // forced on, so the missing reading can only be due to the sprite not having fully entered.
    director()->replaceScene(TransitionFade::create(0.5f, next));
    step(2);
    dispatcher()->setEnabled(true);  // even with input forced on mid-fade
    tilt(-0.5);
    EXPECT_EQ(taken, 0);
    advance(1.0);
    ASSERT_EQ(director()->getRunningScene(), next);
    tilt(-0.5);
    EXPECT_EQ(taken, 1);

    late->setAccelEnable(false);
    tilt(-0.5);
    EXPECT_EQ(taken, 1);
    late->setAccelEnable(true);
    tilt(-0.5);
    EXPECT_EQ(taken, 2);

    // The extra reference keeps the sprite alive after its parent lets go, so a reading that still
    // arrived would show up in the count.
    late->retain();
    late->removeFromParent();
    tilt(-0.5);
    EXPECT_EQ(taken, 2) << "no readings after exit-start";
    late->release();
}

TEST_F(AccelSpriteTest, OneTiltHintStandsInTheCurrentSceneWhileEnabled) {
    // The child with tag 5 stands by to show that disabling removes the hint alone, also when
    // there is no hint to remove.
    Node* other = Node::create();
    other->setTag(5);
    current->addChild(other);
    sprite->setAccelEnable(false);  // nothing to remove yet
    EXPECT_EQ(hints(), 0);
    EXPECT_EQ(current->getChildByTag(5), other);

    sprite->setAccelEnable(true);
    sprite->setAccelEnable(true);
    ASSERT_EQ(hints(), 1);
    Node* hint = current->getChildByTag(AccelSprite::kTiltHintTag);
    EXPECT_EQ(hint->getLocalZOrder(), AccelSprite::kTiltHintZOrder);
    EXPECT_EQ(hint->getPosition(), namespaceRW::RWVisibleRect::getCenterOfScene());

    sprite->setAccelEnable(false);
    EXPECT_EQ(hints(), 0);
    EXPECT_EQ(current->getChildByTag(5), other);
}

TEST_F(AccelSpriteTest, TheHintRocksTwiceThenRestsHiddenInARoundOf3Point7Seconds) {
    sprite->setAccelEnable(true);
    Node* hint = current->getChildByTag(AccelSprite::kTiltHintTag);
    ASSERT_NE(hint, nullptr);
    struct Sample {
        double at;
        bool visible;
        float rotation;
    };
    // The last sample is the first one a round later: 3.95 - 3.7 = 0.25, so the same angle is
    // expected.
    const Sample samples[] = {
        {0.25, true, -15.0f}, {0.6, true, -30.0f},  {0.95, true, -15.0f},
        {2.0, false, -30.0f}, {3.6, false, -30.0f}, {3.95, true, -15.0f},
    };
    // Sample times count from the start, but advance() takes a difference: the second sample
    // advances by 0.6 - 0.25 = 0.35 s.
    double now = 0.0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        advance(s.at - now);
        now = s.at;
        EXPECT_EQ(hint->isVisible(), s.visible);
        EXPECT_NEAR(hint->getRotation(), s.rotation, 1.5f);
    }
}

TEST_F(AccelSpriteTest, WithoutACurrentSceneOnlyTheFlagChanges) {
    // The sprite stays in the running scene, so readings can still reach it; only the controller
    // is gone. Enabling must not create a controller as a side effect, which the hasInstance()
    // check confirms.
    GameControl::getInstance()->reset();
    GameControl::destroyInstance();
    int taken = 0;
    sprite->accelerationCallback = [&](AccelSprite*, Acceleration*) { ++taken; };
    sprite->setAccelEnable(true);
    EXPECT_EQ(hints(), 0);
    tilt(-0.5);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(GameControl::hasInstance());

    GameControl::getInstance();  // a controller that has not switched to any scene yet
    sprite->setAccelEnable(true);
    EXPECT_EQ(hints(), 0);
}

}  // namespace
