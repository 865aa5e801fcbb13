/*
 * Checks that a check box flips its state and reports it when a touch is released over it, and
 * that setting the state from code is silent. The listener collects the events in the fixture, so
 * their order is compared as well as their number.
 */
#include "engine/ui/CheckBox.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

TEST(CheckBoxHello, StartsUnselected) {
    ui::CheckBox* box = ui::CheckBox::create();
    EXPECT_FALSE(box->isSelected());
    EXPECT_TRUE(box->isTouchEnabled());
}

class CheckBoxTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        box = ui::CheckBox::create("pics/box.png", "pics/mark.png");
        box->setPosition(100, 100);
        box->addEventListener([this](Ref*, ui::CheckBox::EventType t) { events.push_back(t); });
        scene->addChild(box);
    }
    ui::CheckBox* box = nullptr;
    std::vector<ui::CheckBox::EventType> events;
};

TEST_F(CheckBoxTest, AReleaseOverItTogglesAndReports) {
    tap(100, 100);
    EXPECT_TRUE(box->isSelected());
    // The box is 40 × 40 around (100, 100), so this point, 10 off centre on each axis, is still
    // inside.
    tap(110, 90);
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(events, (std::vector<ui::CheckBox::EventType>{ui::CheckBox::EventType::SELECTED,
                                                           ui::CheckBox::EventType::UNSELECTED}));
}

TEST_F(CheckBoxTest, AReleaseElsewhereChangesNothing) {
    touchDown(0, 100, 100);
    // The touch begins on the box but leaves it before the release, which must cancel the toggle.
    touchMove(0, 300, 300);
    touchUp(0, 300, 300);
    EXPECT_FALSE(box->isSelected());
    EXPECT_TRUE(events.empty());
}

TEST_F(CheckBoxTest, SetSelectedDoesNotReport) {
    box->setSelected(true);
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(events.empty());
}
