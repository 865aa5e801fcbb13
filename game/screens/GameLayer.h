#pragma once

#include <string>

#include "engine/math/Vec2.h"
#include "framework/ActionHelper.h"
#include "game/screens/ByBaseStep.h"

namespace engine {
class Touch;
}
class EventLayer;
class EventSprite;
class KZ_Model;
class ScaleButton;

/// The base of the cooking, decoration and eating screens: the three
/// characters (wearing "myHead1.png" … "myHead3.png" from the writable folder
/// when present), a tool button at the top right that opens a two-tool
/// chooser, the layout's next button hidden and jumping until `endAllStep`,
/// and the ad banner switched on once the screen has entered.
///
/// A subclass loads its layout into `uiRoot` in its constructor (the
/// initialisation looks up "public_btn_next" there), may replace `toolIconA`
/// and `toolIconB`, or set `toolChooserBusy` for a screen without a tool button.
class GameLayer : public ByBaseStep {
public:
    GameLayer();
    /// Releases the tool chooser the screen keeps between openings.
    ~GameLayer() override;

    /// Characters, tool button and next button; false only when the layer itself fails.
    bool init() override;
    /// Switches the banner on and clears `firstEntry` (read it before calling this).
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    /// The step is done: the side characters jump in, the main one is proud,
    /// input is switched back on and the next button shows.
    virtual void endAllStep();
    /// Opens the chooser in 0.5 s (built on first use); nothing while busy.
    virtual void showKnifeLayer();
    /// Closes the chooser in 0.5 s with "sound/choose.mp3"; nothing while busy or never opened.
    virtual void hideKnifeLayer();
    /// A tool was tapped: `tag` 0 for the first, 1 for the second. The base closes the chooser.
    virtual void touchKnifeEnd(EventSprite* sender, int tag, engine::Touch* touch);

    /// Character `i` (0 the main one), or null when it could not be made.
    KZ_Model* getCharacter(int i) const { return (i >= 0 && i < 3) ? characters[i] : nullptr; }
    EventLayer* getToolChooser() const { return toolChooser; }
    ScaleButton* getToolButton() const { return toolButton; }
    ScaleButton* getTool1Button() const { return tool1Button; }
    bool isToolChooserBusy() const { return toolChooserBusy; }
    bool isFirstEntry() const { return firstEntry; }
    const engine::Vec2& getMainCharacterPos() const { return mainCharacterPos; }

protected:
    /// How the characters come in for a celebration. Offsets are design points
    /// from the scene's centre, durations seconds, edges `ActionHelper::ShowDirection`.
    struct CelebrationDef {
        /// How the side characters arrive: jumping for good (`showEndWithHappy`)
        /// or dancing for good (`showEndWithDec`).
        enum class Arrival { kJumping, kDancing };
        /// What the main character does: nothing, the proud jump, or dance in to `mainCharacterPos`.
        enum class Main { kStays, kProud, kDancesIn };

        Arrival arrival = Arrival::kJumping;
        engine::Vec2 firstOffset{150.0f, 150.0f};
        float firstSeconds = 0.5f;
        int firstEdge = ActionHelper::kShowRight;
        engine::Vec2 secondOffset{-150.0f, 150.0f};
        float secondSeconds = 0.7f;
        int secondEdge = ActionHelper::kShowLeft;
        /// The second side character faces the other way (x scale −0.6).
        bool secondMirrored = true;
        Main main = Main::kProud;
        /// Logs "index ==%d" and "index2 ==%d" with the two side characters.
        bool logIndices = true;
    };
    /// The celebration's characters: one random draw (`lrand48`) picks which
    /// side character comes first; both arrive at scale 0.6 and are shown.
    void celebrate(const CelebrationDef& how);

    /// The mixing and paper-cup screens' own celebration: both side characters
    /// jump in from the right, the main one is proud, input comes back, next
    /// shows, "particle/happy.plist" rises from the bottom and "sound/win.mp3" plays.
    void celebrateFromTheRight();

    KZ_Model* characters[3] = {nullptr, nullptr, nullptr};
    EventLayer* toolChooser = nullptr;
    ScaleButton* toolButton = nullptr;
    bool toolChooserBusy = false;
    std::string toolIconA = "ui/make/blender2.png";
    std::string toolIconB = "ui/make/blender1.png";
    engine::Vec2 mainCharacterPos;
    ScaleButton* tool1Button = nullptr;
    bool firstEntry = true;

private:
    /// The end of a step: the whole input dispatch on again and the layout's next button shown.
    void letThePlayerGoOn();
    void buildToolButton();
    void buildToolChooser();
};
