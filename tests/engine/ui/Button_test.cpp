/*
 * Checks a button's pictures through their life: which one is shown for the normal, pressed and
 * disabled states, how it is scaled and faded, and that clearing the children leaves it alone.
 * Touches are sent through the UI fixture at scene coordinates, so they take the same route to the
 * button as its listener expects.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

class ButtonTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        // The base goes first, as the button is added to the fixture's scene.
        UiFixture::SetUp();
        button = ui::Button::create("pics/button.png", "pics/pressed.png");
        button->setPosition(200, 200);
        scene->addChild(button);
    }
    ui::Button* button = nullptr;
};

TEST_F(ButtonTest, RemovingAllChildrenKeepsItsPicture) {
    Node* picture = button->getNormalPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(button->getChildrenCount(), 0u) << "its own pictures are not children";
    button->addChild(Node::create());
    button->addChild(ui::Button::create("pics/button.png"));
    button->removeAllChildren();
    EXPECT_EQ(button->getChildrenCount(), 0u);
    EXPECT_EQ(button->getNormalPicture(), picture);
    // The picture sits in a separate protected list, which is why removeAllChildren does not reach
    // it.
    EXPECT_TRUE(button->getProtectedChildren().contains(picture));
    EXPECT_EQ(button->getContentSize(), Size(100, 50));
    int ended = 0;
    button->setTouchEventListener([&](Ref*, ui::Widget::TouchEventType t) {
        if (t == ui::Widget::TouchEventType::ENDED) ++ended;
    });
    // A tap at the button's centre shows that it still takes touches after the clearing.
    tap(200, 200);
    EXPECT_EQ(ended, 1);
}

TEST_F(ButtonTest, ShowsThePressedPictureAndZoomsOnlyWhenAsked) {
    Node* normal = button->getNormalPicture();
    touchDown(0, 200, 200);
    EXPECT_NE(button->getShownPicture(), normal);
    EXPECT_FLOAT_EQ(button->getShownPicture()->getScaleX(), 1.0f) << "no zoom by default";
    touchUp(0, 200, 200);
    EXPECT_EQ(button->getShownPicture(), normal);

    button->setPressedActionEnabled(true);
    touchDown(0, 200, 200);
    // The zoom is set on the shown picture and undone on release, so the button's own scale, and
    // with it any scale set by a caller, stays untouched.
    EXPECT_FLOAT_EQ(button->getShownPicture()->getScaleX(), ui::Button::kPressedZoom);
    EXPECT_EQ(button->getScale(), 1.0f) << "the zoom is the picture's, not the node's";
    touchUp(0, 200, 200);
    EXPECT_FLOAT_EQ(button->getShownPicture()->getScaleX(), 1.0f);
}

TEST_F(ButtonTest, DisabledOrDimShowsTheDisabledPicture) {
    ASSERT_TRUE(button->loadTextureDisabled("pics/box.png"));
    Node* normal = button->getNormalPicture();
    button->setEnabled(false);
    Node* disabled = button->getShownPicture();
    EXPECT_NE(disabled, normal);
    // The button is 100 wide and the disabled picture 40, so the picture is scaled by 2.5.
    EXPECT_FLOAT_EQ(disabled->getScaleX(), 100.0f / 40.0f) << "stretched to the button's size";
    button->setEnabled(true);
    EXPECT_EQ(button->getShownPicture(), normal);
    // Dimming an enabled button leads to the very same picture node as disabling it.
    button->setBright(false);
    EXPECT_EQ(button->getShownPicture(), disabled);
}

TEST_F(ButtonTest, FadingTheButtonFadesItsPicture) {
    button->setOpacity(100);
    EXPECT_EQ(button->getNormalPicture()->getOpacity(), 100);
}
