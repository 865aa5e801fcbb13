#pragma once

#include <functional>
#include <string>

#include "game/screens/GameLayer.h"

namespace engine {
class Layer;
class Node;
class Sprite;
}  // namespace engine
class EatSprite;

/// The eating screen. The decorated cupcake is rebuilt from the step records
/// on the decoration's background and table: the paper cup stays whole, the
/// cake, the cream and a copy of every piece go into one `EatSprite`. A tip
/// panel waits for a touch, "ready" and "go" play with all input off, then a
/// 10 s count-down runs (time is up on the tick after 0). More than 90 %
/// eaten while counting is a success (panel, confetti, cheering, win sound);
/// after time-up the failed panel takes the next touch and eating may go on.
/// Once the cupcake is eaten the eat-again and next buttons show: next opens
/// the party, eat again brings the cupcake back and starts from the tip panel,
/// back rebuilds the decoration screen.
class EateLayer : public GameLayer {
public:
    /// Node names of the screen's pictures (for tests and scripted play).
    static constexpr const char* kTipPanelName = "eat_tips_panel";
    static constexpr const char* kFailedPanelName = "eat_failed_panel";
    static constexpr const char* kSuccessPanelName = "eat_success_panel";
    static constexpr const char* kReadyName = "eat_ready";
    static constexpr const char* kGoName = "eat_go";
    static constexpr const char* kCountDownName = "eat_count_down";
    static constexpr const char* kParticlesName = "eat_particles";
    static constexpr int kCountFrom = 10;

    static EateLayer* create();
    /// No tool button; loads "trellisUi/tap.json" as the layout at z 100.
    EateLayer();
    /// Stops the clock sound, and gives the input back if ready/go still held it.
    ~EateLayer() override;

    bool init() override;
    /// The cake layer slides in; once it has arrived the tip panel shows.
    void onEnterTransitionDidFinish() override;
    /// Stops a running count-down and its clock, whichever way the screen is left.
    void onExitTransitionDidStart() override;
    /// Opens the party screen.
    void nextClick() override;
    /// Rebuilds the decoration screen (the records stay as they are).
    void preClick() override;

    /// Finds the tips and eat-again widgets and hides them; stops the next button's jumping.
    void initUI();
    /// The tip panel, then "ready" and "go", then the count-down.
    void shoReady();
    /// Starts the count-down at 10 with the clock looping; nothing when one runs.
    void showTime();
    /// One second of the count-down; the tick after 0 is time up.
    void runTime(float dt);
    /// The side characters cheer and the win sound plays.
    void eatEnd();
    /// The eaten fraction, reported by the eat sprite.
    void checkEaten(float fraction);
    /// Not wired to any button: tag 1 offers to save the stage into the
    /// favourites (and says whether it was saved), tag 2 asks whether to start over.
    void btnTouchEnd(EventSprite* sender, int tag, engine::Touch* touch);

    EatSprite* getEatSprite() const { return eatSprite; }
    engine::Layer* getStageLayer() const { return stageLayer; }
    engine::Layer* getCakeLayer() const { return cakeLayer; }
    engine::Sprite* getCup() const { return cup; }
    engine::ui::Widget* getTipsWidget() const { return tipsWidget; }
    engine::ui::Widget* getEatAgainButton() const { return eatAgainButton; }
    engine::ui::Widget* getNextButton() const { return nextButton; }
    engine::Sprite* getCountDownFrame() const { return countDownFrame; }
    engine::Sprite* getCountDigit() const { return countDigit; }
    int getTimeLeft() const { return timeLeft; }
    int getClockSound() const { return clockSound; }
    bool isCounting() const { return countDigit != nullptr; }

private:
    /// A tip picture (the panel) with `text` and `face` at its centre, at the
    /// panel's place, scale 0, bounced in over 0.2 s, then bobbing.
    engine::Sprite* makePanel(const std::string& name, const std::string& text, const std::string& face);
    /// Unschedules the tick, stops the clock and removes the count-down.
    void stopCountDown();
    /// A full-screen swallowing listener on `panel` that runs `onTouch` once.
    void swallowTouchesOn(engine::Node* panel, std::function<void()> onTouch);
    void showReadyGo(const engine::Vec2& at);
    void dropEatAgain();
    void eatAgain();

    EatSprite* eatSprite = nullptr;
    engine::Layer* stageLayer = nullptr;
    engine::ui::Widget* tipsWidget = nullptr;
    engine::ui::Widget* eatAgainButton = nullptr;
    engine::Sprite* countDownFrame = nullptr;
    engine::Sprite* countDigit = nullptr;
    int timeLeft = 0;
    engine::Layer* cakeLayer = nullptr;
    int clockSound = -1;
    engine::Sprite* cup = nullptr;
    /// True while ready/go holds the whole input dispatch off.
    bool inputHeld = false;
};
