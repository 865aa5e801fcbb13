/*
 * Drives a menu with simulated touches and checks the item's pictures and how often its callback
 * runs. The fixture builds one item from three coloured sprites and puts it on a running scene.
 * The callback counts taps and remembers its sender, and the tests read these after each gesture.
 */
#include "engine/scene/Menu.h"

#include <gtest/gtest.h>

#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GLFixture.h"

using namespace engine;
using testing_support::makeTexture;

namespace {

// The colour is captured by value, so the pixel function has its own copy.
Sprite* picture(Color4B c) { return Sprite::createWithTexture(makeTexture(40, 20, [=](int, int) { return c; })); }

class MenuTest : public testing_support::EngineFixture {
protected:
    // One 40 × 20 item centred on (100, 100) of a menu at the origin.
    void SetUp() override {
        EngineFixture::SetUp();
        normal = picture(Color4B(255, 0, 0, 255));
        pressed = picture(Color4B(0, 255, 0, 255));
        disabled = picture(Color4B(0, 0, 255, 255));
        // The callback captures the fixture, which therefore has to outlive any tap that reaches
        // the item.
        item = MenuItemSprite::create(normal, pressed, disabled, [this](Ref* sender) {
            ++taps;
            lastSender = sender;
        });
        item->setPosition(100.0f, 100.0f);
        menu = Menu::create(item, nullptr);
        // With the menu at the origin, the item's position is also its place in the scene: x 80 to
        // 120 and y 90 to 110.
        menu->setPosition(Vec2::ZERO);
        Scene* scene = Scene::create();
        scene->addChild(menu);
        runScene(scene);
    }

    // Plain pointers that the fixture does not retain.
    Sprite* normal = nullptr;
    Sprite* pressed = nullptr;
    Sprite* disabled = nullptr;
    MenuItemSprite* item = nullptr;
    Menu* menu = nullptr;
    int taps = 0;
    Ref* lastSender = nullptr;
};

TEST_F(MenuTest, ATapOnAnItemCallsItsCallbackOnce) {
    EXPECT_EQ(item->getContentSize(), Size(40.0f, 20.0f));
    tap(110.0f, 105.0f);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(lastSender, item);
    // The item's right edge is at x 120, so this misses by 10.
    tap(130.0f, 100.0f);  // beside it
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuTest, ThePressedPictureShowsWhileTheFingerIsOnTheItem) {
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    touchDown(0, 100.0f, 100.0f);
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    // Sliding off lets go of the item; lifting there taps nothing.
    touchMove(0, 200.0f, 200.0f);
    // Selection follows the finger during the touch, not just its start.
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(normal->isVisible());
    touchUp(0, 200.0f, 200.0f);
    EXPECT_EQ(taps, 0);
    // Sliding back on and lifting taps it.
    touchDown(0, 300.0f, 300.0f);
    touchUp(0, 300.0f, 300.0f);
    touchDown(0, 100.0f, 100.0f);
    touchMove(0, 200.0f, 200.0f);
    touchMove(0, 101.0f, 101.0f);
    touchUp(0, 101.0f, 101.0f);
    // One tap for both gestures: the touch at (300, 300) never meets the item, and the second one
    // ends on it after leaving it.
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuTest, ADisabledItemShowsItsPictureAndTakesNoTap) {
    item->setEnabled(false);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_FALSE(normal->isVisible());
    tap(100.0f, 100.0f);
    EXPECT_EQ(taps, 0);
    // Enabled again before the menu is hidden, so the next missed tap can be blamed on visibility
    // alone.
    item->setEnabled(true);
    EXPECT_TRUE(normal->isVisible());
    menu->setVisible(false);
    tap(100.0f, 100.0f);
    EXPECT_EQ(taps, 0);
    menu->setVisible(true);
    tap(100.0f, 100.0f);
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenu) {
    item->setCallback([this](Ref*) {
        ++taps;
        // The menu leaves the scene while it is still handling the touch, so that handling must
        // survive its own removal.
        menu->removeFromParent();
    });
    tap(100.0f, 100.0f);
    EXPECT_EQ(taps, 1);
    tap(100.0f, 100.0f);
    // If the removed menu still received touches, the count would now be 2.
    EXPECT_EQ(taps, 1);
}

}  // namespace
