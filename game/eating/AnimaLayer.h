#pragma once

#include "game/screens/ByBaseStep.h"

namespace engine {
class Armature;
class Layer;
}  // namespace engine
class KZ_Model;

/// The intro and the party, one screen with two showings. The first showing
/// of a run is the intro between the logo and the title screen: the kitchen
/// armature plays, after 4.0 s two characters take its place, and at 6.0 s the
/// title screen opens. Every later showing is the party after eating: the same
/// opening with the characters wearing their photographed faces, then a table
/// rises, the decorated cupcake slides onto it and the share and next buttons
/// appear. Share renders the screen into a 501-wide picture and opens the
/// share screen on it; next clears the step records and starts the next
/// cupcake at the flavour choice.
class AnimaLayer : public ByBaseStep {
public:
    /// The next showing is the intro; cleared when the intro starts, never set again.
    static bool isFirt;
    /// Set by the eating screen's next button: the party asks for a
    /// cross-promotion ad once it runs, and clears it.
    static bool needShowCross;

    static constexpr const char* kArmatureFile = "npc4/NewAnimation4.ExportJson";
    static constexpr const char* kTableName = "party_table";
    static constexpr const char* kCupcakeName = "party_cupcake";
    /// The share picture's width; its height keeps the screen's shape.
    static constexpr float kShareWidth = 501.0f;

    static AnimaLayer* create();
    /// Drops the opening armature's file information.
    ~AnimaLayer() override;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    /// "public_btn_share": the share picture.
    void touchEnd(engine::ui::Widget* widget) override;
    /// Clears the step records and opens the flavour choice.
    void nextClick() override;
    /// During the party (and the intro while it can still move on) the press
    /// is not consumed; an intro whose title screen could not be built opens
    /// the title's exit question.
    bool onBack() override;
    /// The cupcake rebuilt from the records, sliding in from the right.
    void showCake();

    /// Renders the screen into the share picture at a new share path and opens
    /// the share screen on the current scene. False when the picture could not
    /// be made or written (logged; the share screen opens all the same).
    bool sharePicture();

    KZ_Model* getFirstCharacter() const { return firstCharacter; }
    KZ_Model* getSecondCharacter() const { return secondCharacter; }
    engine::Armature* getOpening() const { return opening; }
    engine::Layer* getTableLayer() const { return tableLayer; }
    /// True when this showing is the intro.
    bool isIntro() const { return intro; }

private:
    void castChange();
    void openTitle();
    void raiseTable();

    KZ_Model* firstCharacter = nullptr;
    KZ_Model* secondCharacter = nullptr;
    engine::Armature* opening = nullptr;
    engine::Layer* tableLayer = nullptr;
    bool intro = false;
    /// The intro tried to open the title screen, which could not be built.
    bool titleMissing = false;
};
