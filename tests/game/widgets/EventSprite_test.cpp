/*
 * Sends simulated touches to widgets covering 150 to 250 on both axes and checks the recorded
 * phases, then the look of the two button kinds. A press inside asks the began callback; if it
 * accepts, inside moves are reported, and the touch finishes as ended or, when released outside or
 * cancelled, as cancel. Further tests pin down when a widget listens at all: its own visibility,
 * its enabled state, and whether it has finished entering a scene.
 */
#include "game/widgets/EventSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "game/widgets/Button.h"
#include "game/widgets/ScaleButton.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

/// A 100 x 100 texture: widgets are placed with their centre at (200, 200),
/// so they cover (150..250, 150..250).
Texture2D* square() {
    std::vector<uint8_t> rgba(100 * 100 * 4, 255);
    auto* t = new Texture2D();
    t->initWithRGBA(rgba.data(), rgba.size(), 100, 100, Texture2D::PixelFormat::RGBA8888, true);
    // Gives the reference from new to the autorelease pool, so callers do not release the texture
    // themselves.
    t->autorelease();
    return t;
}

class EventSpriteTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        runScene(scene);
    }
    // Tag 7 is what shows up in the expected strings. No frame is stepped here, and several tests
    // tap straight after placing, so listening must start with addChild into the running scene.
    template <class T>
    T* place(T* w, Node* parent = nullptr) {
        w->setPosition(200, 200);
        w->setTag(7);
        (parent ? parent : scene)->addChild(w);
        return w;
    }
    /// Records every phase into `phases` as "name:tag".
    void record(EventSprite* w, bool accept = true) {
        w->beganCallback = [this, accept](EventSprite*, int tag, Touch*) {
            phases.push_back("began:" + std::to_string(tag));
            return accept;
        };
        w->movedCallback = [this](EventSprite*, int tag, Touch*) { phases.push_back("moved:" + std::to_string(tag)); };
        w->endedCallback = [this](EventSprite*, int tag, Touch*) { phases.push_back("ended:" + std::to_string(tag)); };
        w->cancelCallback = [this](EventSprite*, int tag, Touch*) { phases.push_back("cancel:" + std::to_string(tag)); };
    }
    Scene* scene = nullptr;
    std::vector<std::string> phases;
};

TEST_F(EventSpriteTest, ReportsEachPhaseOfATouchThatStartsInside) {
    struct Case {
        const char* name;
        Vec2 move;
        Vec2 end;
        bool cancel;
        std::vector<std::string> expected;
    };
    // An outside move is not reported, so the drag has no "moved" entry. The widget's edge is at
    // 200 + 50 = 250, and a point exactly there still counts.
    const Case cases[] = {
        {"tap", {210, 210}, {210, 210}, false, {"began:7", "moved:7", "ended:7"}},
        {"drag out", {400, 400}, {400, 400}, false, {"began:7", "cancel:7"}},
        {"edge counts as inside", {250, 250}, {250, 150}, false, {"began:7", "moved:7", "ended:7"}},
        {"cancelled", {210, 210}, {210, 210}, true, {"began:7", "moved:7", "cancel:7"}},
    };
    EventSprite* w = place(EventSprite::createWithTex(square()));
    step();
    record(w);
    for (const Case& c : cases) {
        phases.clear();
        touchDown(0, 200, 200);
        touchMove(0, c.move.x, c.move.y);
        if (c.cancel) {
            touchCancel(0);
        } else {
            touchUp(0, c.end.x, c.end.y);
        }
        EXPECT_EQ(phases, c.expected) << c.name;
    }
}

TEST_F(EventSpriteTest, ARefusedTouchGetsNoFurtherPhasesAndTouchesOutsideAreNotOffered) {
    EventSprite* w = place(EventSprite::createWithTex(square()));
    record(w, false);
    tap(200, 200);
    EXPECT_EQ(phases, (std::vector<std::string>{"began:7"}));
    phases.clear();
    tap(10, 10);
    EXPECT_TRUE(phases.empty());
}

TEST_F(EventSpriteTest, OwnVisibilityCountsButTheParentsDoesNot) {
    Layer* hiddenParent = Layer::create();
    hiddenParent->setVisible(false);
    scene->addChild(hiddenParent);
    EventSprite* w = place(EventSprite::createWithTex(square()), hiddenParent);
    record(w);
    tap(200, 200);
    EXPECT_EQ(phases.front(), "began:7");
    phases.clear();
    // The parent stays hidden throughout; the widget's own flag is the thing that makes the second
    // tap go unheard.
    w->setVisible(false);
    tap(200, 200);
    EXPECT_TRUE(phases.empty());
}

TEST_F(EventSpriteTest, ListensOnlyFromEnterFinishedToExitStartAndAgainAfterAMove) {
    Scene* fading = Scene::create();
    EventSprite* w = EventSprite::createWithTex(square());
    w->setPosition(200, 200);
    w->setTag(7);
    fading->addChild(w);
    record(w);
    director()->replaceScene(TransitionFade::create(0.5f, fading));
    // Two frames into a fade of 0.5 s, well before the new scene has finished entering.
    step(2);
    // Mid-fade, even with input forced on, the entering widget has no listener yet.
    dispatcher()->setEnabled(true);
    tap(200, 200);
    EXPECT_TRUE(phases.empty());
    advance(1.0);
    ASSERT_EQ(director()->getRunningScene(), fading);
    tap(200, 200);
    EXPECT_FALSE(phases.empty());
    // The scene from SetUp has been replaced, so the member is pointed at the running one before
    // children are added through it.
    scene = fading;

    phases.clear();
    Layer* other = Layer::create();
    scene->addChild(other);
    // Holds the widget while it has no parent; without this, removal could drop its last reference
    // before it is added again.
    w->retain();
    w->removeFromParentAndCleanup(false);
    tap(200, 200);
    EXPECT_TRUE(phases.empty());
    other->addChild(w);
    w->release();
    tap(200, 200);
    EXPECT_EQ(phases.front(), "began:7");
}

TEST_F(EventSpriteTest, AWidgetDisabledBeforeItIsShownStaysDeaf) {
    EventSprite* w = EventSprite::createWithTex(square());
    w->setEnable(false);
    place(w);
    record(w);
    tap(200, 200);
    EXPECT_TRUE(phases.empty());
    EXPECT_FALSE(w->isEnable());
    // Enabling while already in the scene is enough; the widget need not be added again.
    w->setEnable(true);
    tap(200, 200);
    EXPECT_FALSE(phases.empty());
}

TEST_F(EventSpriteTest, ButtonTintFollowsTheFinger) {
    Button* b = place(Button::createWithTex(square()));
    touchDown(0, 200, 200);
    EXPECT_EQ(b->getColor(), Color3B::GRAY);
    // The finger is still down: leaving clears the tint, coming back sets it again, and the
    // release outside must not leave it on.
    touchMove(0, 400, 400);
    EXPECT_EQ(b->getColor(), Color3B::WHITE);
    touchMove(0, 210, 210);
    EXPECT_EQ(b->getColor(), Color3B::GRAY);
    touchUp(0, 400, 400);
    EXPECT_EQ(b->getColor(), Color3B::WHITE);

    // A refused press is never tinted, so the colour is white with the finger still down.
    b->beganCallback = [](EventSprite*, int, Touch*) { return false; };
    touchDown(0, 200, 200);
    EXPECT_EQ(b->getColor(), Color3B::WHITE);
    touchUp(0, 200, 200);

    b->setEnable(false);
    EXPECT_EQ(b->getColor(), Color3B::GRAY);
    b->setEnable(true);
    EXPECT_EQ(b->getColor(), Color3B::WHITE);
}

TEST_F(EventSpriteTest, ScaleButtonScalesWhilePressedAndRestsAtItsOwnScale) {
    ScaleButton* b = place(ScaleButton::createWithTex(square()));
    b->setOrnScale(0.45f);
    EXPECT_EQ(b->getScale(), 1.0f);  // setting the resting scale alone changes nothing yet
    touchDown(0, 200, 200);
    EXPECT_FLOAT_EQ(b->getScale(), 1.1f);
    touchMove(0, 400, 400);
    EXPECT_FLOAT_EQ(b->getScale(), 0.45f);
    touchUp(0, 400, 400);
    b->setTouchScale(0.5f);
    touchDown(0, 200, 200);
    EXPECT_FLOAT_EQ(b->getScale(), 0.5f);
    // Disabling during a press goes back to the resting scale at once, without waiting for the
    // finger to lift.
    b->setEnable(false);
    EXPECT_FLOAT_EQ(b->getScale(), 0.45f);
    touchUp(0, 200, 200);
}

}  // namespace
