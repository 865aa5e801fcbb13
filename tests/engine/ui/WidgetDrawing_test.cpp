/*
 * Renders widgets off screen and judges them by how many pixels come out opaque. The fixture adds
 * a headless GL harness to the generated pictures; tests build a widget, pass it straight to
 * renderNodePixels without adding it to the scene, and check the count, mostly against an area
 * worked out by hand, before and after a property changes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/scroll/ScrollView.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/GLFixture.h"

using namespace engine;

/// Widgets drawn into a render texture; the generated pictures are opaque enough
/// (alpha 200) to count.
class WidgetDrawing : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        gl = std::make_unique<testing_support::GLHarness>();
        // A fatal failure in SetUp skips the test body, so no test draws without a context.
        ASSERT_TRUE(gl->ok()) << "no headless GL context";
    }
    void TearDown() override {
        gl.reset();
        UiFixture::TearDown();
    }

    int opaque(Node* node, int w, int h) { return gl->renderNodePixels(node, w, h).countOpaque(); }

    std::unique_ptr<testing_support::GLHarness> gl;
};

TEST_F(WidgetDrawing, AButtonDrawsItsPictureEvenWithoutChildren) {
    auto* button = ui::Button::create("pics/button.png");
    button->setPosition(50, 25);
    // The child lies within the button's own area, so the count is 5000 with it and without it.
    button->addChild(ColorLayer::create(Color4B(255, 0, 0, 255), 10, 10));
    EXPECT_EQ(opaque(button, 100, 50), 100 * 50);
    button->removeAllChildren();
    EXPECT_EQ(opaque(button, 100, 50), 100 * 50);
}

TEST_F(WidgetDrawing, AClippingPanelCutsItsChildren) {
    auto* panel = ui::Layout::create();
    panel->setContentSize(Size(40, 40));
    panel->addChild(ColorLayer::create(Color4B(255, 255, 255, 255), 80, 80));
    EXPECT_EQ(opaque(panel, 80, 80), 80 * 80);
    panel->setClippingEnabled(true);
    EXPECT_EQ(opaque(panel, 80, 80), 40 * 40);
}

TEST_F(WidgetDrawing, ScrollViewsShowOnlyTheirViewRectangle) {
    auto* strip = ui::ScrollView::create();
    strip->setContentSize(Size(30, 30));
    strip->setInnerContainerSize(Size(30, 90));
    // Twice as wide as the view and as tall as the container, so it fills the view and sticks out
    // at the side.
    strip->addChild(ColorLayer::create(Color4B(255, 255, 255, 255), 60, 90));
    EXPECT_EQ(opaque(strip, 80, 80), 30 * 30);

    // Unqualified, the name means engine::ScrollView, a different class from the ui::ScrollView
    // above.
    ScrollView* view = ScrollView::create(Size(30, 20));
    view->setPosition(10, 10);
    view->addChild(ColorLayer::create(Color4B(255, 255, 255, 255), 60, 60));
    EXPECT_EQ(opaque(view, 80, 80), 30 * 20);
    // Unclipped, the child runs from 10 to 70 on both axes, still inside the 80 × 80 target, so
    // all of it is counted.
    view->setClippingToBounds(false);
    EXPECT_EQ(opaque(view, 80, 80), 60 * 60);
}

TEST_F(WidgetDrawing, ALoadingBarShowsItsShareFromTheChosenSide) {
    auto* bar = ui::LoadingBar::create("pics/bar.png", 30.0f);
    bar->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    testing_support::Pixels left = gl->renderNodePixels(bar, 200, 20);
    // 30 % of 200 is 60 columns: 0 to 59 from the left, 140 to 199 from the right. The sampled
    // columns 10, 150 and 190 tell the two apart.
    EXPECT_EQ(left.countOpaque(), 60 * 20);
    EXPECT_GT(left.at(10, 10).a, 0);
    EXPECT_EQ(left.at(150, 10).a, 0);
    bar->setDirection(ui::LoadingBar::Direction::RIGHT);
    testing_support::Pixels right = gl->renderNodePixels(bar, 200, 20);
    EXPECT_EQ(right.countOpaque(), 60 * 20);
    EXPECT_GT(right.at(190, 10).a, 0);
    EXPECT_EQ(right.at(10, 10).a, 0);
    bar->setPercent(0.0f);
    EXPECT_EQ(opaque(bar, 200, 20), 0);
}

TEST_F(WidgetDrawing, TextAndTitlesAreRendered) {
    auto* text = ui::Text::create("Stir!", "", 28.0f);
    ASSERT_NE(text->getRenderer(), nullptr);
    EXPECT_EQ(text->getContentSize(), text->getRenderer()->getContentSize()) << "the size follows the text";
    text->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    Size s = text->getContentSize();
    // The casts cut off fractions, so the added 2 keeps the target larger than the text.
    EXPECT_GT(opaque(text, static_cast<int>(s.width) + 2, static_cast<int>(s.height) + 2), 0);

    auto* button = ui::Button::create();
    button->setContentSize(Size(100, 50));
    button->setTitleText("Go");
    ASSERT_NE(button->getTitleRenderer(), nullptr);
    button->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    EXPECT_GT(opaque(button, 100, 50), 0) << "a button without pictures still shows its title";
    button->setTitleText("");
    EXPECT_EQ(button->getTitleRenderer(), nullptr);
    EXPECT_EQ(opaque(button, 100, 50), 0);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}
