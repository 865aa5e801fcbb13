/*
 * Checks a button that takes touches by the pixel under the finger and not by its rectangle. The
 * set-up starts a GL harness, draws a disc with transparent corners and puts it on a running
 * scene. The three callbacks append to one list, so a test sends touches at world points and
 * compares the order of the phases with what the disc shows there.
 */
#include "game/widgets/TranslantEventBtn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GLFixture.h"

using namespace engine;

namespace {

/// A 100 x 100 disc of radius 45 (transparent corners) centred at (200, 200):
/// node point (x, y) is world (150 + x, 150 + y).
class TranslantEventBtnTest : public testing_support::EngineFixture {
protected:
    // The harness must be up before the texture is made, and the button is on the scene for one
    // step before a test sends its first touch.
    void SetUp() override {
        EngineFixture::SetUp();
        gl = std::make_unique<testing_support::GLHarness>();
        ASSERT_TRUE(gl->ok());
        scene = Scene::create();
        runScene(scene);
        button = TranslantEventBtn::createWithTex(testing_support::makeTexture(100, 100, [](int x, int y) {
            // Half a pixel is added to measure from pixel centres. Pixel (8, 7) gives -41.5 and
            // -42.5, whose squares add up to 3528.5, more than 2025, so it is transparent.
            const float dx = x + 0.5f - 50.0f;
            const float dy = y + 0.5f - 50.0f;
            return dx * dx + dy * dy < 45.0f * 45.0f ? Color4B(90, 160, 220, 255) : Color4B(0, 0, 0, 0);
        }));
        button->setPosition(200, 200);
        scene->addChild(button);
        step();
        // Returning true accepts the touch; without that the later phases would not follow.
        button->beganCallback = [this](EventSprite*, int, Touch*) {
            phases.push_back("began");
            return true;
        };
        button->endedCallback = [this](EventSprite*, int, Touch*) { phases.push_back("ended"); };
        button->cancelCallback = [this](EventSprite*, int, Touch*) { phases.push_back("cancel"); };
    }
    // The engine side goes down while the GL harness is still alive, so that textures released
    // there can still reach GL.
    void TearDown() override {
        EngineFixture::TearDown();
        gl.reset();
    }
    static Vec2 world(Vec2 node) { return Vec2(150, 150) + node; }

    std::unique_ptr<testing_support::GLHarness> gl;
    Scene* scene = nullptr;
    TranslantEventBtn* button = nullptr;
    std::vector<std::string> phases;
};

TEST_F(TranslantEventBtnTest, OnlyOpaquePixelsTakeATouch) {
    struct Case {
        const char* name;
        Vec2 node;
        bool taken;
    };
    // Point (8, 92) lies 42 points left of the centre and 42 above it, about 59 away: outside the
    // radius of 45 but inside the rectangle.
    const Case cases[] = {
        {"the middle", {50, 50}, true},
        {"a transparent corner inside the rectangle", {8, 92}, false},
        {"the opposite corner", {92, 8}, false},
        {"outside the rectangle", {120, 50}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        phases.clear();
        const Vec2 at = world(c.node);
        touchDown(0, at.x, at.y);
        EXPECT_EQ(!phases.empty(), c.taken) << "the began callback is asked only after the probe";
        // Grey marks a held button. The release below must turn it white again, or the next
        // refused case would find it grey.
        EXPECT_EQ(button->getColor(), c.taken ? Color3B::GRAY : Color3B::WHITE);
        touchUp(0, at.x, at.y);
    }
}

TEST_F(TranslantEventBtnTest, AReleaseOnATransparentPixelOrOutsideIsACancel) {
    struct Case {
        const char* name;
        Vec2 releaseNode;
        const char* expected;
    };
    const Case cases[] = {
        {"on the disc", {60, 40}, "ended"},
        {"on a transparent corner", {8, 92}, "cancel"},
        {"outside", {150, 150}, "cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        phases.clear();
        const Vec2 down = world({50, 50});
        const Vec2 up = world(c.releaseNode);
        touchDown(0, down.x, down.y);
        // The finger travels to the release point before it lifts. The move adds no phase of its
        // own, and the release point alone decides between ended and cancel.
        touchMove(0, up.x, up.y);
        touchUp(0, up.x, up.y);
        EXPECT_EQ(phases, (std::vector<std::string>{"began", c.expected}));
        EXPECT_EQ(button->getColor(), Color3B::WHITE);
    }
}

TEST_F(TranslantEventBtnTest, OverlaysCountForTheProbe) {
    EXPECT_EQ(button->getPixelAt(Vec2(8, 92)), 0.0f);
    Sprite* badge = Sprite::createWithTexture(
        testing_support::makeTexture(20, 20, [](int, int) { return Color4B(255, 0, 0, 255); }));
    // Centred here, the 20 x 20 badge covers x 0 to 20 and y 80 to 100, and so the transparent
    // point (8, 92).
    badge->setPosition(10, 90);
    button->getOverlays().pushBack(badge);
    EXPECT_EQ(button->getPixelAt(Vec2(8, 92)), 255.0f);
    const Vec2 at = world({8, 92});
    // Both the press and the release land on the badge, so the overlay has to count at each end of
    // the touch.
    tap(at.x, at.y);
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "ended"}));
}

}  // namespace
