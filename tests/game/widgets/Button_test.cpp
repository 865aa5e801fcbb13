/*
 * Presses a button at its centre, ends the touch in different ways and checks that the pressed
 * look, a colour or a scale, is gone afterwards. A pass through the loop places a fresh widget in
 * the scene kept by the test class, applies one ending and takes the widget out again, so that no
 * leftover widget covers the same spot when the next one is pressed.
 */
#include "game/widgets/Button.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/widgets/ScaleButton.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GLFixture.h"

using namespace engine;

namespace {

Texture2D* square() {
    return testing_support::makeTexture(100, 100, [](int, int) { return Color4B(255, 255, 255, 255); });
}

/// Buttons centred at (200, 200), 100 x 100.
class ButtonStatesTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        runScene(scene);
    }
    template <class T>
    T* place(T* b) {
        b->setPosition(200, 200);
        scene->addChild(b);
        step();
        return b;
    }
    Scene* scene = nullptr;
};

TEST_F(ButtonStatesTest, APressedButtonTurnsWhiteWhenTheTouchEndsOrTheScreenLeaves) {
    enum class End { Up, Cancel, Exit };
    const End ends[] = {End::Up, End::Cancel, End::Exit};
    for (End end : ends) {
        SCOPED_TRACE(static_cast<int>(end));
        Button* b = place(Button::createWithTex(square()));
        b->retain();  // the exit case removes it from the scene
        b->setDownColor(Color3B(10, 20, 30));
        touchDown(0, 200, 200);
        ASSERT_EQ(b->getColor(), Color3B(10, 20, 30));
        if (end == End::Up) touchUp(0, 200, 200);
        if (end == End::Cancel) touchCancel(0);
        if (end == End::Exit) b->removeFromParent();
        EXPECT_EQ(b->getColor(), Color3B::WHITE);
        if (end != End::Exit) b->removeFromParent();
        b->release();
        // For the exit case this is the first lift of finger 0; the next pass presses with the
        // same id again.
        touchUp(0, 200, 200);
    }
}

TEST_F(ButtonStatesTest, AScaleButtonGoesBackToItsRestingScaleAtEachEndButNotWhenEnabled) {
    enum class End { Up, Cancel, Exit, Disable };
    const End ends[] = {End::Up, End::Cancel, End::Exit, End::Disable};
    for (End end : ends) {
        SCOPED_TRACE(static_cast<int>(end));
        ScaleButton* b = place(ScaleButton::createWithTex(square()));
        b->retain();
        // The scale before the press is still 1, so reading 0.45 afterwards shows that the resting
        // scale is restored and not the scale found at the press.
        b->setOrnScale(0.45f);
        touchDown(0, 200, 200);
        ASSERT_FLOAT_EQ(b->getScale(), 1.1f);
        if (end == End::Up) touchUp(0, 200, 200);
        if (end == End::Cancel) touchCancel(0);
        if (end == End::Exit) b->removeFromParent();
        if (end == End::Disable) b->setEnable(false);
        EXPECT_FLOAT_EQ(b->getScale(), 0.45f);
        if (end != End::Exit) b->removeFromParent();
        b->release();
        touchUp(0, 200, 200);
    }

    ScaleButton* b = place(ScaleButton::createWithTex(square()));
    // 0.7 is set directly and not as the resting scale, so a setEnable(true) that wrote the
    // resting scale would be noticed.
    b->setScale(0.7f);
    b->setEnable(true);
    EXPECT_FLOAT_EQ(b->getScale(), 0.7f);
    b->beganCallback = [](EventSprite*, int, Touch*) { return false; };
    touchDown(0, 200, 200);
    EXPECT_FLOAT_EQ(b->getScale(), 0.7f) << "a refused touch does not scale";
    touchUp(0, 200, 200);
}

}  // namespace
