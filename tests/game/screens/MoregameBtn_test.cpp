/*
 * Checks the floating more-games button, which gets its icon through a notification rather than a
 * call. Each test creates a button, mostly puts it in a layer of a running scene, posts a picture
 * and then looks at the menus inside the button's icon holder. The button observes from its
 * creation until its destructor, so it reacts even without a parent. Its holder slides in from
 * below each time a picture arrives, and frames have to run before positions or taps mean
 * anything.
 */
#include "game/screens/MoregameBtn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "android/JavaClassNames.h"
#include "android/jni/JavaMethodRegistry.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/input/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* kIconNote = "kMoreGameLoadSucceed";

Image* imageOf(int width, int height) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 180);
    auto* image = new Image();
    image->initWithRawData(rgba.data(), rgba.size(), width, height);
    // Auto-released, so the picture has to be used before the next frame unless the receiver keeps
    // it.
    image->autorelease();
    return image;
}

// Collects the menus in child order, which puts the newest icon last among those of equal z-order.
// Other children of the holder, such as non-menu pictures, are left out.
std::vector<Menu*> menusOf(MoregameBtn* button) {
    std::vector<Menu*> menus;
    for (Node* child : button->getIconHolder()->getChildren()) {
        if (auto* menu = dynamic_cast<Menu*>(child)) menus.push_back(menu);
    }
    return menus;
}

class MoregameBtnTest : public testing_support::GameFixture {
protected:
    /// A running scene with one layer to put buttons in.
    Layer* stage() {
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        runScene(scene);
        return layer;
    }
};

TEST_F(MoregameBtnTest, GoesIntoItsParentHiddenAtTheCornerAndOnlyOnce) {
    Layer* layer = stage();
    MoregameBtn* button = MoregameBtn::create(false);
    ASSERT_NE(button, nullptr);
    const Vec2 origin = director()->getVisibleOrigin();
    const Size visible = director()->getVisibleSize();
    EXPECT_EQ(button->getIconHolder()->getAnchorPoint(), Vec2(1, 0));
    // The anchor is the lower right corner, so x is the holder's right edge: with an origin of 0
    // and a visible width of 640 it lies at 656.
    EXPECT_EQ(button->getIconHolder()->getPosition(), Vec2(origin.x + visible.width + 16, origin.y + 32));
    EXPECT_GT(button->getIconHolder()->getContentSize().width, 0.0f);
    EXPECT_EQ(button->getContentSize(), button->getIconHolder()->getContentSize());

    button->addtoParentLayer(layer);
    EXPECT_EQ(button->getParent(), layer);
    EXPECT_EQ(button->getLocalZOrder(), 100);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(button->getPosition(), origin + Vec2(-30, -20));
    EXPECT_EQ(button->getSavedPosition(), button->getPosition());

    Layer* other = Layer::create();
    layer->addChild(other);
    // A second call is refused with a log line, and both the parent and the position from the
    // first call stay.
    button->addtoParentLayer(other);
    EXPECT_TRUE(log.contains("has been added to other layer!!!"));
    EXPECT_EQ(button->getParent(), layer);
    EXPECT_EQ(button->getPosition(), origin + Vec2(-30, -20));
}

TEST_F(MoregameBtnTest, EveryIconAddsAMenuAndSlidesInAgain) {
    for (bool raised : {false, true}) {
        SCOPED_TRACE(raised ? "raised" : "plain");
        Layer* layer = stage();
        MoregameBtn* button = MoregameBtn::create(raised);
        button->addtoParentLayer(layer);
        const Vec2 rest = button->getIconHolder()->getPosition();
        // A raised button rests 100 higher and so travels 100 further, 400 instead of 300, to
        // start from the same depth.
        const float distance = raised ? 400.0f : 300.0f;
        EXPECT_FLOAT_EQ(rest.y, director()->getVisibleOrigin().y + 32.0f + (raised ? 100.0f : 0.0f));
        for (int icon = 1; icon <= 2; ++icon) {
            // Cleared for each icon, so the line found below must come from this post and not from
            // the previous one.
            log.clear();
            NotificationCenter::getInstance()->postNotification(kIconNote, imageOf(70, 70));
            EXPECT_TRUE(log.contains("==============加载moregame图标＝＝＝＝＝＝＝＝＝＝＝＝"));
            EXPECT_EQ(menusOf(button).size(), static_cast<size_t>(icon));
            step();
            EXPECT_TRUE(button->isVisible());
            // After one frame the holder has covered less than a tenth of its way: it is still
            // over 270 below its rest when plain, and over 360 when raised.
            EXPECT_LT(button->getIconHolder()->getPosition().y, rest.y - distance * 0.9f);
            advance(0.8);
            EXPECT_NEAR(button->getIconHolder()->getPosition().y, rest.y, 1e-3f);
        }
        Menu* menu = menusOf(button).back();
        EXPECT_EQ(menu->getLocalZOrder(), 5);
        EXPECT_EQ(menu->getPosition(), Vec2(0, 5));
        ASSERT_EQ(menu->getChildren().size(), 1u);
        auto* item = dynamic_cast<MenuItemSprite*>(menu->getChildren().at(0));
        ASSERT_NE(item, nullptr);
        const Size holder = button->getIconHolder()->getContentSize();
        // Measured from the holder's upper right corner; a holder of 100 x 150 would put the item
        // at (67, 92).
        EXPECT_EQ(item->getPosition(), Vec2(holder.width - 33, holder.height - 58));
        EXPECT_EQ(item->getSelectedImage()->getColor(), Color3B(166, 166, 166));
        // Lets go of this round's button, whose observer would otherwise answer the next round's
        // posts as well and could write the expected log line.
        button->removeFromParent();
    }
}

TEST_F(MoregameBtnTest, AnIconBeforeItHasAParentBuildsTheIconAndAnEmptyImageIsIgnored) {
    MoregameBtn* button = MoregameBtn::create(false);
    // Nothing else owns the button until it is added to a layer, and a frame would destroy it. The
    // matching release stands at the end.
    button->retain();
    auto* empty = new Image();
    NotificationCenter::getInstance()->postNotification(kIconNote, empty);
    empty->release();
    EXPECT_TRUE(menusOf(button).empty());

    NotificationCenter::getInstance()->postNotification(kIconNote, imageOf(70, 70));
    EXPECT_EQ(menusOf(button).size(), 1u);
    Layer* layer = stage();
    // Added directly rather than through addtoParentLayer, to show that an icon received earlier
    // appears once the button is in a running scene.
    layer->addChild(button);
    step();
    EXPECT_TRUE(button->isVisible());
    button->release();
}

TEST_F(MoregameBtnTest, ATapOnTheIconOpensTheMoreGamesPage) {
    Layer* layer = stage();
    MoregameBtn* button = MoregameBtn::create(false);
    button->addtoParentLayer(layer);
    NotificationCenter::getInstance()->postNotification(kIconNote, imageOf(70, 70));
    // The slide must be over first, since the tap point is computed from where the item is now.
    advance(0.8);
    Node* item = menusOf(button).at(0)->getChildren().at(0);
    // The middle of the 70 x 70 picture.
    const Vec2 at = item->convertToWorldSpace(Vec2(35, 35));
    tap(at.x, at.y);
    EXPECT_EQ(android::JavaMethodRegistry::getInstance()
                  .callsOf(android::java::kSystemFunctionClass, "showMoreGame")
                  .size(),
              1u);
}

TEST_F(MoregameBtnTest, TheDestructorStopsObserving) {
    MoregameBtn* button = MoregameBtn::create(true);
    // Kept for the lookup after the button is destroyed; it is only compared, never followed.
    const void* key = button;
    EXPECT_TRUE(NotificationCenter::getInstance()->hasObserver(key, kIconNote));
    step();  // the auto-released button goes
    EXPECT_FALSE(NotificationCenter::getInstance()->hasObserver(key, kIconNote));
    NotificationCenter::getInstance()->postNotification(kIconNote, imageOf(8, 8));
}

TEST_F(MoregameBtnTest, WithoutItsFramePictureTheButtonIsStillMade) {
    const fs::path mirror = fs::path(writable) / "empty-assets";
    fs::create_directories(mirror);
    // An empty directory as the only search path makes the frame picture impossible to find.
    FileUtils::getInstance()->setSearchPaths({mirror.string()});
    MoregameBtn* button = MoregameBtn::create(false);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(log.contains("MoregameBtn: no frame picture trellisUi/studio_ui/home/home_btn_more.png"));
    // Without a frame the holder has no size, and an icon posted later must still get its menu.
    EXPECT_EQ(button->getIconHolder()->getContentSize(), Size());
    NotificationCenter::getInstance()->postNotification(kIconNote, imageOf(8, 8));
    EXPECT_EQ(menusOf(button).size(), 1u);
}

}  // namespace
