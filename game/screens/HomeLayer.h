#pragma once

#include "game/screens/ByBaseStep.h"

namespace engine {
class Ref;
}

/// The title screen, always shown in a plain `BaseScene`. Building it clears
/// the step records. Once entered it plays the title music, slides the logo in
/// and spins the play button in (the buttons stay dead until the spin has
/// ended, 2.2 s after the enter), shows the packaged more-games icon and
/// replaces it with a downloaded one when "kMoreGameLoadSucceed" arrives.
/// Play opens the photo corner; more games and rate go to the Java side; the
/// back key asks whether to leave the game.
class HomeLayer : public ByBaseStep {
public:
    /// Set by every start-over; the next title screen asks for a
    /// cross-promotion ad once it has entered, and clears it.
    static bool needShowCross;

    /// Null when the layer or its background cannot be made. A missing
    /// layout or widget is skipped with a log line.
    static HomeLayer* create();
    /// Also leaves the notification centre: a screen built but never shown
    /// (a queued wrapper replaced or dropped) leaves no observer behind.
    ~HomeLayer() override;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    /// Opens the exit question (`askToExit`). Always consumes the press.
    bool onBack() override;
    /// The title's exit question, "Are you sure you want to exit this game?",
    /// on the current scene: yes ends the session and the process, no closes
    /// it. Also the way out of a screen that moves on by itself when the title
    /// screen cannot be built.
    static void askToExit();
    /// Opens a new title screen from `from` (the screen that moves on, named in
    /// the log) with a fade. False, and one log line, when it cannot be built:
    /// the player then stays on `from`.
    static bool openFrom(const char* from);
    /// "home_btn_play", "home_btn_more" and "home_rate".
    void touchEnd(engine::ui::Widget* widget) override;

    /// Shows `object` (an image) as the more-games icon in place of the one
    /// shown; an image without pixels is ignored and the shown icon kept.
    void onLoadmoregameIconSucceed(engine::Ref* object);
    /// The entrance: the logo slides in, the play button spins in, then the
    /// buttons come alive.
    void showLogo();
    /// A background slide show that nothing schedules (its key would be
    /// "showbgAction"): each call shows the next background; the fourth stops
    /// it and opens the photo corner.
    void showbgAction(float dt);

private:
    engine::ui::Widget* widget(const char* name) const;
    void logoArrived();
    void playArrived();
    void openPhotoCorner();

    int bgActionCount = 0;
};
