/*
 * Connects a screen's layout to its handlers for as long as the screen may take input. Entering
 * wires the buttons under uiRoot to touchBtn and then opens inputLocked; leaving closes the lock
 * first and then unwires them. touchBtn checks the lock and passes a release on by the widget's
 * name, so a screen changes what a button does by overriding the click methods or touchEnd.
 */
#include "game/screens/ByBaseStep.h"

#include "engine/ui/Button.h"
#include "framework/MyDialog.h"
#include "framework/SoundPlayer.h"
#include "game/flow/BaseScene.h"
#include "game/flow/GameControl.h"
#include "game/screens/HomeLayer.h"

using engine::ui::Widget;

namespace {
/// Calls `fn` on each child of `widget` that is a widget (null for the others, which `fn` ignores).
template <class Fn>
void forEachChildWidget(Widget* widget, Fn fn) {
    // A copy of the list, so that `fn` may add or remove children without upsetting the loop.
    engine::Vector<engine::Node*> children = widget->getChildren();
    for (engine::Node* child : children) fn(dynamic_cast<Widget*>(child));
}
}  // namespace

void ByBaseStep::touchEnd(Widget*) {}

void ByBaseStep::nextClick() {
    SoundPlayer::getInstance()->playEffect("sound/new/next.mp3");
    GameControl* control = GameControl::getInstance();
    control->change(false, true);
    // No switch started (the next screen could not be built): this screen
    // stays the player's, so a lock taken for the switch must not outlive it.
    if (!control->isChanging()) inputLocked = false;
}

void ByBaseStep::preClick() {
    GameControl::getInstance()->gotoPreScene(true);
    SoundPlayer::getInstance()->playEffect("sound/new/next.mp3");
}

void ByBaseStep::homeClick() { askToStartOver("Are you sure you want to start over?", false); }

void ByBaseStep::askToStartOver(const char* message, bool hideNextButton) {
    MyDialog* dialog = MyDialog::create(message, "ui02_btn_yes.png", "ui02_btn_no.png");
    if (!dialog) return;
    // Captures the flag by value and no screen, so the answer still works if the screen that asked
    // is gone. The current scene is looked up when Yes is pressed, not when the question is put.
    dialog->callback = [hideNextButton](MyDialog*, int, int button) {
        if (button != MyDialog::kButtonYes) return;
        // Set before HomeLayer::create(), so that it is already true while the new title screen is
        // being built.
        HomeLayer::needShowCross = true;
        GameControl* control = GameControl::getInstance();
        control->setNextScene(BaseScene::create(HomeLayer::create()));
        if (hideNextButton) {
            if (BaseScene* current = control->getCurentScene()) current->showNextButton(false);
        }
        control->change(false, true);
    };
    if (BaseScene* current = GameControl::getInstance()->getCurentScene()) current->addChild(dialog, 0);
}

void ByBaseStep::touchBtn(engine::Ref* sender, Widget::TouchEventType type) {
    if (inputLocked || type != Widget::TouchEventType::ENDED) return;
    // Only layout widgets are dispatched by name; anything else is ignored.
    auto* widget = dynamic_cast<Widget*>(sender);
    if (!widget) return;
    const std::string& name = widget->getName();
    if (name == "public_btn_next") {
        nextClick();
    } else if (name == "public_btn_home") {
        homeClick();
    } else if (name == "public_btn_back") {
        preClick();
    } else {
        touchEnd(widget);
    }
}

void ByBaseStep::addLis(Widget* widget) {
    if (!widget) return;
    // Only buttons get the listener, but the walk goes on through panels and other widgets, so
    // nested buttons are found as well. The null test above ends the walk and also covers a screen
    // without a layout.
    if (auto* button = dynamic_cast<engine::ui::Button*>(widget)) {
        button->setTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { touchBtn(s, t); });
        button->setPressedActionEnabled(true);
    }
    forEachChildWidget(widget, [this](Widget* child) { addLis(child); });
}

void ByBaseStep::removeLis(Widget* widget) {
    if (!widget) return;
    // Cleared on every widget and not just on buttons, so a listener that a screen has put on some
    // other layout widget goes too.
    widget->setTouchEventListener(nullptr);
    forEachChildWidget(widget, [this](Widget* child) { removeLis(child); });
}

void ByBaseStep::setPressAction(Widget* widget, bool enabled) {
    if (!widget) return;
    if (auto* button = dynamic_cast<engine::ui::Button*>(widget)) button->setPressedActionEnabled(enabled);
    forEachChildWidget(widget, [this, enabled](Widget* child) { setPressAction(child, enabled); });
}

void ByBaseStep::onEnterTransitionDidFinish() {
    BaseStepLayer::onEnterTransitionDidFinish();
    addLis(uiRoot);
    inputLocked = false;
}

void ByBaseStep::onExitTransitionDidStart() {
    inputLocked = true;
    removeLis(uiRoot);
    BaseStepLayer::onExitTransitionDidStart();
}
