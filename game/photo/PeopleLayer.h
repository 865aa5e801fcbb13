#pragma once

#include "game/screens/ByBaseStep.h"

namespace engine {
class Texture2D;
class Touch;
}  // namespace engine
class ContorlLayer;
class EventPromotLayer;
class KZ_Model;

/// The photo corner's line-up: the three characters in their three places,
/// one in front and two behind, each wearing its head picture ("myHead<n>.png"
/// in the writable folder) with the delete mark, or the blank face with the add
/// mark. A tap on a back character (or an idle spell) swaps it to the front;
/// the order lives in `GameData`. Faces come from the camera (through the host's
/// camera screen) or the album; next goes on to the flavour choice.
class PeopleLayer : public ByBaseStep {
public:
    /// The places: position (design), x and y scale, entry edge (ActionHelper::ShowDirection).
    struct Place {
        float x, y, scaleX, scaleY;
        int edge;
    };
    static const Place kPlaces[3];
    static constexpr float kIdleSeconds = 6.0f;
    static constexpr float kRerunSeconds = 0.7f;
    static constexpr float kRerunDoneSeconds = 0.71f;

    static PeopleLayer* create();
    ~PeopleLayer() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    /// Also unhooks the album, so that a late answer never reaches a screen that is gone.
    void onExitTransitionDidStart() override;
    void touchEnd(engine::ui::Widget* widget) override;
    void nextClick() override;

    /// A head picture was saved for `GameData::ajustPeopleIndex`: that character
    /// runs in again to where it stands (unless a swap runs) and wears it.
    void upDateCurent();
    /// A tap on a character's body (it has already started shaking hands).
    void touchBoneEnd(KZ_Model* character, engine::Touch* touch);
    /// The add mark: the camera for that character.
    void addBoneClick(KZ_Model* character);
    /// The idle prompt: a random back character comes forward.
    void showTime();
    /// Puts the characters in their places by the stored order (once, at init).
    void initPeople();
    /// The album's answer (engine thread); null when nothing came back.
    void albumPicked(engine::Texture2D* texture);

    /// Character `number` (1 to 3), or null.
    KZ_Model* getCharacter(int number) const;
    bool isBusy() const { return busy; }
    EventPromotLayer* getIdlePrompt() const { return idlePrompt; }

private:
    ContorlLayer* host() const;
    /// Loads the head picture again: the picture and the delete mark, or the blank face and the add mark.
    void wearFace(KZ_Model* character);
    void setAllEnabled(bool enable);
    /// `character` swaps places with the front one; the order follows.
    void bringToFront(KZ_Model* character);
    void swapDone();
    void makeIdlePrompt();

    KZ_Model* characters[3] = {nullptr, nullptr, nullptr};
    bool busy = false;
    EventPromotLayer* idlePrompt = nullptr;
};
