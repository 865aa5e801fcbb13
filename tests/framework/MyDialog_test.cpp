/*
 * Drives the dialog through its whole life: created, scaled in, closed by a button or the back
 * key, scaled out, reported through its callback and removed from the scene. The fixture puts a
 * counting layer behind it, so a touch or back press that slips through shows up as a number. Time
 * moves when a test advances it, which lets a test look at the dialog while it is still closing. A
 * second fixture renders real frames and samples pixels to check the dimming, the panel and the
 * button.
 */
#include "framework/MyDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Scene.h"
#include "framework/KeyBackEvent.h"
#include "framework/detail/DialogButton.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GLFixture.h"

using namespace engine;

namespace {

/// A running scene with a full-screen screen layer behind the dialog that
/// counts every touch and back press reaching it.
class MyDialogTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        screen = Layer::create();
        auto* below = EventListenerTouchOneByOne::create();
        // The layer swallows and claims each touch it is offered, as a real screen would, so the
        // dialog has to win by being in front of it.
        below->setSwallowTouches(true);
        below->onTouchBegan = [this](Touch*, Event*) {
            ++touchesBelow;
            return true;
        };
        // Priority follows the drawing order of the node, which puts a dialog added later ahead of
        // this listener.
        dispatcher()->addEventListenerWithSceneGraphPriority(below, screen);
        scene->addChild(screen, 0);
        runScene(scene);
        KeyBackEvent::getInstance()->addBackEvent(
            [this] {
                // Consumes the press, so a count here means that the dialog had not taken it.
                ++backPressesBelow;
                return true;
            },
            screen);
    }
    void TearDown() override {
        KeyBackEvent::destroyInstance();
        EngineFixture::TearDown();
    }

    /// Opens a dialog on the scene (as the game does: z 0, after the screen)
    /// that records its callbacks, and lets it scale in.
    MyDialog* open(const std::string& noImage) {
        MyDialog* dialog = MyDialog::create("Are you sure you want\nto start over?", "ui02_btn_yes.png", noImage);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        // An arbitrary tag, expected back unchanged as the second callback argument.
        dialog->setTag(42);
        dialog->callback = [this](MyDialog* d, int tag, int button) {
            // Whether the dialog has a parent is noted during the call, because it removes itself
            // right afterwards and a later look could not tell the order.
            calls.push_back({d, tag, button, d->getParent() != nullptr});
        };
        scene->addChild(dialog, 0);
        // A little more than the scaling time, so the panel is at full size before a test measures
        // or taps it.
        advance(MyDialog::kScaleDuration + 0.1);
        return dialog;
    }
    /// The world point at the middle of a node.
    static Vec2 middleOf(const Node* node) {
        // The middle is taken in the node's own space and then converted, so the scale and
        // position of its parents are accounted for.
        const Size& size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.5f));
    }
    void tapNode(const Node* node) {
        const Vec2 p = middleOf(node);
        tap(p.x, p.y);
    }

    // One callback as it arrived, with the state of the dialog at that moment.
    struct Call {
        MyDialog* dialog;
        int tag;
        int button;
        bool stillOnStage;
    };
    Scene* scene = nullptr;
    Layer* screen = nullptr;
    std::vector<Call> calls;
    int touchesBelow = 0;
    int backPressesBelow = 0;
};

// An empty third picture gives a single OK button, any other name a Yes and No pair. The dialogs
// here are never added to a scene, so the buttons must exist as soon as create returns.
TEST_F(MyDialogTest, TheThirdPictureChoosesBetweenOneAndTwoButtons) {
    struct Case {
        const char* noImage;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"", {MyDialog::kOkButtonName}, {MyDialog::kYesButtonName, MyDialog::kNoButtonName}},
        {"ui02_btn_no.png", {MyDialog::kYesButtonName, MyDialog::kNoButtonName}, {MyDialog::kOkButtonName}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noImage);
        MyDialog* dialog = MyDialog::create("Image was saved to your Camera Roll!", "ui02_btn_ok.png", c.noImage);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->hasTwoButtons(), std::string(c.noImage) != "");
        for (const std::string& name : c.present) EXPECT_NE(dialog->findDescendantByName(name), nullptr) << name;
        for (const std::string& name : c.absent) EXPECT_EQ(dialog->findDescendantByName(name), nullptr) << name;
    }
}

TEST_F(MyDialogTest, ShowsTheMessageInItsOwnPanelNotThePicturesGiven) {
    MyDialog* dialog = open("ui02_btn_no.png");
    ASSERT_NE(dialog, nullptr);
    bool messageShown = false;
    dialog->forEachInDrawOrder([&](Node* n) {
        if (auto* label = dynamic_cast<Label*>(n)) {
            if (label->getString() == "Are you sure you want\nto start over?") messageShown = true;
        }
        // The picture names given to create select the buttons but are not drawn, so no sprite may
        // turn up among the descendants.
        EXPECT_EQ(dynamic_cast<Sprite*>(n), nullptr) << "the dialog draws its popup itself";
    });
    EXPECT_TRUE(messageShown);
    EXPECT_FLOAT_EQ(dialog->getPanel()->getScale(), 1.0f);
}

TEST_F(MyDialogTest, EachWayOfClosingReportsItsButtonAfterScalingOut) {
    struct Case {
        const char* name;
        const char* noImage;
        const char* tapped;  // null: the back key
        int button;
    };
    // Yes and OK report 0, No reports 1. The back key reports 1 even when there is just an OK
    // button, so the caller can tell dismissing from confirming.
    const Case cases[] = {
        {"yes", "ui02_btn_no.png", MyDialog::kYesButtonName, 0},
        {"no", "ui02_btn_no.png", MyDialog::kNoButtonName, 1},
        {"ok", "", MyDialog::kOkButtonName, 0},
        {"back key, two buttons", "ui02_btn_no.png", nullptr, 1},
        {"back key, one button", "", nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        MyDialog* dialog = open(c.noImage);
        ASSERT_NE(dialog, nullptr);
        // The dialog removes itself from the scene when it has closed. Without this extra
        // reference the checks after that would read a freed object.
        dialog->retain();
        if (c.tapped) {
            tapNode(dialog->findDescendantByName(c.tapped));
        } else {
            pressBack();
        }
        // Closing begins at once, but the callback has to wait until the panel has shrunk away.
        EXPECT_TRUE(dialog->isClosing());
        EXPECT_TRUE(calls.empty()) << "no callback before the panel has scaled out";
        // The margin carries the time just past the end of the scaling, where the callback and the
        // removal take place.
        advance(MyDialog::kScaleDuration + 0.05);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].dialog, dialog);
        EXPECT_EQ(calls[0].tag, 42);
        EXPECT_EQ(calls[0].button, c.button);
        EXPECT_TRUE(calls[0].stillOnStage) << "called back before it removes itself";
        EXPECT_FLOAT_EQ(dialog->getPanel()->getScale(), 0.0f);
        EXPECT_EQ(dialog->getParent(), nullptr);
        // The press that closed the dialog must not also reach the screen behind it.
        EXPECT_EQ(backPressesBelow, 0);
        dialog->release();
    }
}

TEST_F(MyDialogTest, BlocksEveryTouchBelowWhileItIsUp) {
    MyDialog* dialog = open("ui02_btn_no.png");
    ASSERT_NE(dialog, nullptr);
    // Two points near opposite corners and one between them, to show that the blocking covers the
    // screen and not just the panel.
    const Vec2 points[] = {{5.0f, 5.0f}, {320.0f, 480.0f}, {635.0f, 955.0f}};
    for (const Vec2& p : points) tap(p.x, p.y);
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_TRUE(calls.empty());

    tapNode(dialog->findDescendantByName(MyDialog::kNoButtonName));
    // The dialog stays on stage while it scales out, so it must go on blocking until it has been
    // removed.
    tap(320.0f, 480.0f);  // still closing: still blocked
    EXPECT_EQ(touchesBelow, 0);
    advance(MyDialog::kScaleDuration + 0.05);
    // The same point now reaches the layer below, which also proves that the zero counts above did
    // not come from taps that go nowhere.
    tap(320.0f, 480.0f);
    EXPECT_EQ(touchesBelow, 1);
}

TEST_F(MyDialogTest, TheBackKeyReachesTheScreenAgainOnceTheDialogHasGone) {
    open("");
    pressBack();
    // If a closing dialog let the second press through, the screen would act on it; if it handled
    // the press again, the callback would run twice.
    pressBack();  // while closing: the dialog still takes it, and reports once
    advance(MyDialog::kScaleDuration + 0.05);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(backPressesBelow, 0);
    pressBack();
    EXPECT_EQ(backPressesBelow, 1);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(MyDialogTest, AButtonClicksOnlyWhenReleasedOverIt) {
    MyDialog* dialog = open("ui02_btn_no.png");
    ASSERT_NE(dialog, nullptr);
    // The lookup returns a plain Node. The cast is unchecked and relies on this name belonging to
    // a DialogButton.
    auto* yes = static_cast<framework_detail::DialogButton*>(dialog->findDescendantByName(MyDialog::kYesButtonName));
    const Vec2 p = middleOf(yes);
    touchDown(0, p.x, p.y);
    EXPECT_TRUE(yes->isPressed());
    // A held button is drawn slightly smaller, which is its visible sign of being pressed.
    EXPECT_LT(yes->getScale(), 1.0f);
    // Sliding 300 units away ends the pressed state although the finger is still down.
    touchMove(0, p.x, p.y + 300.0f);
    EXPECT_FALSE(yes->isPressed());
    touchUp(0, p.x, p.y + 300.0f);
    // Long enough for the button to grow back, and for a close started by mistake to have reported
    // itself.
    advance(MyDialog::kScaleDuration + 0.05);
    EXPECT_FALSE(dialog->isClosing());
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(yes->getScale(), 1.0f);
}

TEST_F(MyDialogTest, OnlyTheFirstChoiceCounts) {
    MyDialog* dialog = open("ui02_btn_no.png");
    ASSERT_NE(dialog, nullptr);
    Node* yes = dialog->findDescendantByName(MyDialog::kYesButtonName);
    Node* no = dialog->findDescendantByName(MyDialog::kNoButtonName);
    // Both points are measured before the first tap, while the panel still has its full size; it
    // shrinks once the dialog is closing.
    const Vec2 yesAt = middleOf(yes);
    const Vec2 noAt = middleOf(no);
    tap(yesAt.x, yesAt.y);
    tap(noAt.x, noAt.y);
    // Three choices arrive before any time has passed. The first one, Yes, fixes the result at 0,
    // and the later No and back key must not change it to 1.
    pressBack();
    advance(MyDialog::kScaleDuration + 0.05);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].button, 0);
}

TEST_F(MyDialogTest, ACallbackMayOpenTheNextDialog) {
    MyDialog* first = open("ui02_btn_no.png");
    ASSERT_NE(first, nullptr);
    MyDialog* second = nullptr;
    // Runs while the first dialog is still on stage and about to remove itself, so adding a
    // sibling here must not upset that removal.
    first->callback = [&](MyDialog*, int, int) {
        second = MyDialog::create("your juice has been saved to favorite", "ui02_btn_ok.png", "");
        scene->addChild(second, 0);
    };
    pressBack();
    advance(MyDialog::kScaleDuration + 0.05);
    ASSERT_NE(second, nullptr);
    // The second dialog was born near the end of the previous step and needs time of its own to
    // scale in.
    advance(MyDialog::kScaleDuration + 0.05);
    int secondCalls = 0;
    // Set after the dialog is already on stage, so the callback has to be looked up at closing
    // time.
    second->callback = [&](MyDialog*, int, int button) {
        ++secondCalls;
        EXPECT_EQ(button, 1);
    };
    pressBack();
    advance(MyDialog::kScaleDuration + 0.05);
    EXPECT_EQ(secondCalls, 1);
    // Both presses were taken by whichever dialog was up, and none fell through to the screen.
    EXPECT_EQ(backPressesBelow, 0);
}

}  // namespace

namespace {

// Needs a GL context, since these checks read rendered pixels instead of node state.
class MyDialogPixelsTest : public testing_support::GLFixture {};

TEST_F(MyDialogPixelsTest, DimsTheScreenAndDrawsItsPanelInTheMiddle) {
    Scene* scene = Scene::create();
    // A white layer behind the dialog makes the dimming measurable: an undimmed corner would read
    // 255.
    scene->addChild(ColorLayer::create(Color4B(255, 255, 255, 255)));
    MyDialog* dialog = MyDialog::create("Image was saved to your Camera Roll!", "ui02_btn_ok.png", "");
    ASSERT_NE(dialog, nullptr);
    scene->addChild(dialog);
    Director::getInstance()->runWithScene(scene);
    // Twenty frames of 1/60 second are about 0.33 seconds, time for the panel to scale in before
    // it is sampled.
    for (int i = 0; i < 20; ++i) Director::getInstance()->mainLoop(1.0f / 60.0f);

    const auto frame = renderScenePixels();
    ASSERT_FALSE(frame.empty());
    const Color4B corner = frame.at(10, 10);
    EXPECT_LT(corner.r, 140) << "the backdrop dims what is below";
    // The lower bound keeps the backdrop translucent; a solid black one would read 0.
    EXPECT_GT(corner.r, 60);
    // Rows from the top: the panel's upper part, above the message, is its cream fill.
    const Node* panel = dialog->getPanel();
    const Rect box = panel->getBoundingBox();
    // Scene heights grow upwards but frame rows count from the top, hence the subtraction from
    // 960. A panel whose upper edge is at 600 would be sampled at 580, which is row 380.
    const Color4B fill = frame.at(320, 960 - int(box.getMaxY() - 20.0f));
    EXPECT_GT(fill.r, 240);
    EXPECT_GT(fill.g, 230);
    EXPECT_LT(fill.b, 245);
    // The OK button is drawn over the panel, in its own colour.
    const Node* ok = dialog->findDescendantByName(MyDialog::kOkButtonName);
    // Ten units in from the button's left edge at half its height, converted to scene coordinates
    // because the button is nested in the dialog.
    const Vec2 okAt = ok->convertToWorldSpace(Vec2(10.0f, ok->getContentSize().height * 0.5f));
    const Color4B button = frame.at(int(okAt.x), 960 - int(okAt.y));
    // The panel is nearly white, with red and blue close together, so a clear surplus of blue can
    // come from the button alone.
    EXPECT_GT(button.b, button.r + 60);
}

}  // namespace
