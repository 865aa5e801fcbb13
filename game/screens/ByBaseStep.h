#pragma once

#include "engine/ui/Widget.h"
#include "game/screens/BaseStepLayer.h"

/// A screen built from a UI layout: every layout button goes to `touchBtn`,
/// which routes the shared "public_btn_next", "public_btn_back" and
/// "public_btn_home" to `nextClick`, `preClick` and `homeClick` and any other
/// button to `touchEnd`. Buttons are ignored from construction until the
/// enter transition has finished and again from the start of the exit one.
class ByBaseStep : public BaseStepLayer {
public:
    virtual void touchEnd(engine::ui::Widget* widget);
    /// Plays "sound/new/next.mp3" and switches to the queued scene with a fade;
    /// when no switch starts (nothing was queued), unlocks this screen's input.
    virtual void nextClick();
    /// Returns to a kept previous scene, then plays "sound/new/next.mp3".
    virtual void preClick();
    /// Opens "Are you sure you want to start over?".
    virtual void homeClick();

    /// The start-over question `message` (yes/no) on the current scene. Yes
    /// asks the next title screen for a cross-promotion ad and fades to a new
    /// title screen; with `hideNextButton` the current wrapper's next button
    /// is hidden first. No (or the back key) leaves everything as it was.
    static void askToStartOver(const char* message, bool hideNextButton);

    /// The one listener of the layout's buttons; only a release over a button counts.
    void touchBtn(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    /// Wires (recursively) every layout button to `touchBtn` with its pressed zoom on.
    void addLis(engine::ui::Widget* widget);
    /// Clears (recursively) every widget's touch listener.
    void removeLis(engine::ui::Widget* widget);
    /// Switches (recursively) the buttons' pressed zoom.
    void setPressAction(engine::ui::Widget* widget, bool enabled);

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    engine::ui::Widget* getUiRoot() const { return uiRoot; }
    bool isInputLocked() const { return inputLocked; }

protected:
    engine::ui::Widget* uiRoot = nullptr;
    bool inputLocked = true;
    engine::ui::Widget* nextButton = nullptr;
};
