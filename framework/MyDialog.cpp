/*
 * Builds a modal message box and carries it from its opening animation to its removal. init
 * creates the backdrop, panel, buttons and touch blocker; onEnter registers the blocker and the
 * back handler, and onExit takes the handler away. The buttons and the back key all end in close,
 * which shrinks the panel and then lets finishClosing report the answer and detach the dialog.
 */
#include "framework/MyDialog.h"

#include <algorithm>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "framework/KeyBackEvent.h"
#include "framework/detail/DialogButton.h"
#include "framework/detail/NodeOnStage.h"
#include "framework/detail/RoundedRect.h"

using namespace engine;
using framework_detail::DialogButton;

namespace {

constexpr float kPanelWidth = 500.0f;
constexpr float kMinPanelHeight = 300.0f;
constexpr float kTextWidth = 440.0f;
constexpr float kMessageFontSize = 30.0f;
constexpr float kMargin = 32.0f;
constexpr float kButtonGap = 44.0f;
constexpr float kButtonSpacing = 220.0f;
const Color4B kBackdrop{0, 0, 0, 150};
const Color4B kMessageColor{92, 58, 48, 255};
const Color4F kPanelFill{1.0f, 0.97f, 0.91f, 1.0f};
const Color4F kPanelBorder{0.94f, 0.47f, 0.6f, 1.0f};
const Color4F kShadow{0.0f, 0.0f, 0.0f, 0.25f};
const Color4F kYesFill{0.36f, 0.72f, 0.38f, 1.0f};
const Color4F kNoFill{0.9f, 0.4f, 0.38f, 1.0f};
const Color4F kOkFill{0.3f, 0.6f, 0.88f, 1.0f};

}  // namespace

MyDialog* MyDialog::create(const std::string& message, const std::string& yesImage, const std::string& noImage) {
    return createInit<MyDialog>(message, yesImage, noImage);
}

// Gives back the reference taken in init; blocker is still null when init returned early.
MyDialog::~MyDialog() { safeRelease(blocker); }

bool MyDialog::init(const std::string& text, const std::string& /*yesImage*/, const std::string& noImage) {
    if (!Layer::init()) return false;
    message = text;
    twoButtons = !noImage.empty();

    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();

    ColorLayer* backdrop = ColorLayer::create(kBackdrop, visible.width, visible.height);
    if (!backdrop) return false;
    backdrop->setPosition(origin);
    addChild(backdrop, 0);

    Label* label = Label::create();
    float textHeight = 0.0f;
    if (label) {
        label->setFontSize(kMessageFontSize);
        // The width is fixed and the height left open, so the text wraps. Its height is read only
        // after setString, because the panel is sized from it.
        label->setDimensions(kTextWidth, 0.0f);
        label->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
        label->setTextColor(kMessageColor);
        label->setString(message);
        textHeight = label->getContentSize().height;
    } else {
        log("MyDialog: no font for the message \"%s\"", message.c_str());
    }

    DialogButton::Definition buttonLook;
    const float buttonsTop = kMargin + buttonLook.height;
    // Adds up, from the bottom, margin, button, gap, text and one and a half margins. With a
    // button 80 high, buttonsTop is 112; a text 60 high needs 112 + 44 + 60 + 48 = 264 and gets
    // the minimum of 300, while one 200 high gets 404.
    const float height = std::max(kMinPanelHeight, buttonsTop + kButtonGap + textHeight + kMargin * 1.5f);

    panel = Node::create();
    panel->setContentSize(Size(kPanelWidth, height));
    panel->setAnchorPoint(Vec2(0.5f, 0.5f));
    panel->setPosition(origin + Vec2(visible.width * 0.5f, visible.height * 0.5f));
    // Starts invisible; the action at the end of init scales it up to 1.
    panel->setScale(0.0f);
    addChild(panel, 1);

    DrawNode* face = DrawNode::create();
    // The shadow is drawn first, shifted 6 right and 8 down, so that the panel face covers all but
    // its edge.
    framework_detail::drawRoundedRect(face, Vec2(6.0f, -8.0f), kPanelWidth, height, 36.0f, kShadow, 0.0f, Color4F());
    framework_detail::drawRoundedRect(face, Vec2::ZERO, kPanelWidth, height, 36.0f, kPanelFill, 6.0f, kPanelBorder);
    panel->addChild(face, 0);

    if (label) {
        // The message sits centred in the space above the buttons.
        const float textMiddle = buttonsTop + (height - buttonsTop) * 0.5f;
        label->setPosition(Vec2(kPanelWidth * 0.5f, textMiddle));
        panel->addChild(label, 1);
    }

    struct ButtonPlace {
        const char* name;
        const char* caption;
        Color4F fill;
        float x;
        int button;
    };
    // The panel is 500 wide, so middle is 250: yes sits at 140, no at 360, and a lone OK at 250.
    const float middle = kPanelWidth * 0.5f;
    std::vector<ButtonPlace> places;
    if (twoButtons) {
        places.push_back({kYesButtonName, "Yes", kYesFill, middle - kButtonSpacing * 0.5f, kButtonYes});
        places.push_back({kNoButtonName, "No", kNoFill, middle + kButtonSpacing * 0.5f, kButtonNo});
    } else {
        places.push_back({kOkButtonName, "OK", kOkFill, middle, kButtonOk});
    }
    for (const ButtonPlace& place : places) {
        DialogButton::Definition look = buttonLook;
        look.caption = place.caption;
        look.fill = place.fill;
        DialogButton* button = DialogButton::create(look);
        if (!button) return false;
        button->setName(place.name);
        button->setPosition(Vec2(place.x, kMargin + look.height * 0.5f));
        // Copied out of `place` because the click handler runs long after the local vector is
        // gone.
        const int reported = place.button;
        button->clicked = [this, reported](DialogButton*) { close(reported); };
        panel->addChild(button, 2);
    }

    // Everything its buttons do not take stops here, so nothing below the
    // dialog hears a touch while it is up.
    blocker = EventListenerTouchOneByOne::create();
    blocker->retain();
    blocker->setSwallowTouches(true);
    // Returning true claims the touch, which is then swallowed; off stage the dialog returns false
    // and lets it pass.
    blocker->onTouchBegan = [this](Touch*, Event*) { return framework_detail::isShownOnStage(this); };

    panel->runAction(EaseBackOut::create(ScaleTo::create(kScaleDuration, 1.0f)));
    return true;
}

void MyDialog::onEnter() {
    Layer::onEnter();
    // The dialog can enter the stage again with its blocker still registered, so that is checked
    // first. The back handler needs no such check, since onExit removes it.
    if (!blocker->isRegistered()) getEventDispatcher()->addEventListenerWithSceneGraphPriority(blocker, this);
    // The dialog is the newest node on stage, so its handler comes first; it
    // always consumes the press, also while closing.
    KeyBackEvent::getInstance()->addBackEvent(
        [this] {
            close(kButtonNo);
            return true;
        },
        this);
}

void MyDialog::onExit() {
    // Asking hasInstance first avoids building a new KeyBackEvent just to remove nothing from it.
    if (KeyBackEvent::hasInstance()) KeyBackEvent::getInstance()->removeEvent(this);
    Layer::onExit();
}

// The first answer wins: when yes is pressed and the back key follows during the shrinking,
// closedWith stays 0.
void MyDialog::close(int button) {
    if (closing) return;
    closing = true;
    closedWith = button;
    // Ends an opening animation that may still be running, so that two scale actions do not work
    // against each other.
    panel->stopAllActions();
    panel->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(kScaleDuration, 0.0f)),
                                      CallFunc::create([this] { finishClosing(); })));
}

void MyDialog::finishClosing() {
    // The callback may replace the scene or remove the dialog itself.
    retain();
    if (callback) {
        // A copy is called, so the running function stays alive even if it reassigns or clears
        // `callback`.
        Callback call = callback;
        call(this, getTag(), closedWith);
    }
    // The parent is already null when the callback removed the dialog itself.
    if (getParent()) removeFromParent();
    release();
}
