/*
 * Drives a scroll view through simulated touches and scroll calls and reads the result off the
 * inner container's position. The fixture puts the strip and its box into the running scene; tests
 * send touches in scene coordinates, step frames, then check position, state flags and the events
 * the box recorded. Scrolling right moves the container left, so x runs from 0 down to 300 - 900 =
 * -600.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

/// A horizontal 300 × 100 strip at (100, 100) over a 900-wide inner container
/// holding a check box centred at (50, 50) of the container.
class UiScrollView : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        strip = ui::ScrollView::create();
        strip->setDirection(ui::ScrollView::Direction::HORIZONTAL);
        strip->setContentSize(Size(300, 100));
        strip->setInnerContainerSize(Size(900, 100));
        strip->setPosition(100, 100);
        box = ui::CheckBox::create("pics/box.png", "pics/mark.png");
        box->setPosition(50, 50);
        box->setTouchEventListener([this](Ref*, ui::Widget::TouchEventType t) { events.push_back(t); });
        strip->addChild(box);
        scene->addChild(strip);
    }

    // Lets both kinds of movement run out; the cap of 600 frames keeps a scroll that never stops
    // from hanging the run.
    void settle() {
        for (int i = 0; i < 600 && (strip->isAutoScrolling() || strip->isDecelerating()); ++i) step();
    }

    float innerX() const { return strip->getInnerContainer()->getPositionX(); }

    ui::ScrollView* strip = nullptr;
    ui::CheckBox* box = nullptr;
    std::vector<ui::Widget::TouchEventType> events;
};

TEST_F(UiScrollView, ATapOnAChildStillReachesIt) {
    tap(150, 150);
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(innerX(), 0.0f);
}

TEST_F(UiScrollView, ADragThatStartsOnAChildScrollsAndCancelsTheChild) {
    touchDown(0, 150, 150);
    touchMove(0, 145, 150);
    EXPECT_TRUE(box->isHighlighted()) << "a small move is still a press";
    touchMove(0, 120, 150);
    touchMove(0, 90, 150);
    // 90 - 150 = -60: the whole way from the touch point counts, including the first 5 points that
    // did not yet cancel the press.
    EXPECT_EQ(innerX(), -60.0f);
    EXPECT_FALSE(box->isHighlighted());
    touchMove(0, 150, 150);
    touchUp(0, 150, 150);
    EXPECT_FALSE(box->isSelected()) << "released over the box, but the touch was a scroll";
    EXPECT_EQ(events.back(), ui::Widget::TouchEventType::CANCELED);
    settle();
}

TEST_F(UiScrollView, ADragOnTheViewFlingsAndSpringsBackAtTheEnd) {
    touchDown(0, 350, 150);
    touchMove(0, 300, 150);
    touchMove(0, 250, 150);
    // The container stands at 250 - 350 = -100 here, 500 short of the right end.
    touchUp(0, 250, 150);
    EXPECT_TRUE(strip->isDecelerating());
    settle();
    EXPECT_EQ(innerX(), -600.0f) << "50 a frame carries past the right end, which springs back";
    EXPECT_FALSE(strip->isDragging());
}

struct PercentCase {
    float percent;
    float x;
};

class UiScrollViewPercent : public UiScrollView, public testing::WithParamInterface<PercentCase> {};

TEST_P(UiScrollViewPercent, ScrollsToTheShareOfTheSpanAndStaysInBounds) {
    const PercentCase& c = GetParam();
    // A target equal to the current place still starts a scroll, as the 0 and -25.67 cases show.
    strip->scrollToPercentHorizontal(c.percent, 0.2f, true);
    EXPECT_TRUE(strip->isAutoScrolling());
    // Twelve frames of a sixtieth make up the 0.2 s.
    step(12);
    EXPECT_FLOAT_EQ(innerX(), c.x);
    EXPECT_FALSE(strip->isAutoScrolling());
}

// 25 % of the 600 span gives -150. Shares outside 0 to 100 are held at the ends, so 125.67 lands
// on -600 and not near -754.
INSTANTIATE_TEST_SUITE_P(Percentages, UiScrollViewPercent,
                         testing::Values(PercentCase{0.0f, 0.0f}, PercentCase{25.0f, -150.0f},
                                         PercentCase{100.0f, -600.0f}, PercentCase{-25.67f, 0.0f},
                                         PercentCase{125.67f, -600.0f}));

TEST_F(UiScrollView, AttenuatedScrollsSlowDownTowardsTheEnd) {
    strip->scrollToPercentHorizontal(100.0f, 0.2f, true);
    step(6);
    EXPECT_LT(innerX(), -300.0f) << "more than half the way in half the time";
    strip->stopAutoScroll();
    float there = innerX();
    step(3);
    EXPECT_EQ(innerX(), there);
}

TEST_F(UiScrollView, JumpsAndReportsWhereItIs) {
    strip->jumpToPercentHorizontal(50.0f);
    EXPECT_EQ(innerX(), -300.0f);
    EXPECT_FLOAT_EQ(strip->getScrolledPercentHorizontal(), 50.0f);
    strip->setDirection(ui::ScrollView::Direction::VERTICAL);
    // The view is 100 high, so y becomes 100 - 500 = -400. Vertical percentages count down from
    // the top, which makes y = 0 the full 100 %.
    strip->setInnerContainerSize(Size(900, 500));
    EXPECT_EQ(strip->getInnerContainer()->getPositionY(), -400.0f) << "the top edge stays at the view's top";
    strip->jumpToBottom();
    EXPECT_EQ(strip->getInnerContainer()->getPositionY(), 0.0f);
    EXPECT_FLOAT_EQ(strip->getScrolledPercentVertical(), 100.0f);
}

TEST_F(UiScrollView, ChildrenLiveInTheInnerContainer) {
    EXPECT_EQ(box->getParent(), strip->getInnerContainer());
    strip->removeAllChildren();
    EXPECT_EQ(strip->getInnerContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(strip->getInnerContainer()->getParent(), strip) << "the container itself stays";
}

TEST_F(UiScrollView, AChildScrolledOutOfViewTakesNoTouch) {
    auto* far = ui::Button::create("pics/button.png");
    // Its centre is at 100 + 500 = 600 in the scene, while the strip ends at 400. The jump below
    // shifts it by -300, into the strip.
    far->setPosition(500, 50);
    int began = 0;
    far->setTouchEventListener([&](Ref*, ui::Widget::TouchEventType t) {
        if (t == ui::Widget::TouchEventType::BEGAN) ++began;
    });
    strip->addChild(far);
    tap(600, 150);  // over the button, but outside the strip's rectangle
    EXPECT_EQ(began, 0);
    strip->jumpToPercentHorizontal(50.0f);
    tap(300, 150);
    EXPECT_EQ(began, 1);
}

TEST_F(UiScrollView, AChildRemovedMidDragDoesNotLockTheView) {
    touchDown(0, 150, 150);
    touchMove(0, 120, 150);
    box->removeFromParent();
    EXPECT_FALSE(strip->isDragging()) << "the view lets go of the touch with the box";
    // This move belongs to the touch the view let go of, so x has to stay at 120 - 150 = -30.
    touchMove(0, 100, 150);
    touchUp(0, 100, 150);
    touchDown(0, 350, 150);
    touchMove(0, 330, 150);
    EXPECT_EQ(innerX(), -50.0f) << "30 with the box, then 20 on the view";
    touchUp(0, 330, 150);
    settle();
}
