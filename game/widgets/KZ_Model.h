#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/armature/Armature.h"
#include "game/widgets/KZ_Model_action.h"

namespace engine {
class Bone;
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class SpriteFrame;
class Touch;
}  // namespace engine

/// A cartoon character: an armature ("NewAnimation1" to "NewAnimation3") whose
/// face bone "face_1" can wear a head picture and whose button bone "btn"
/// shows nothing (tag 989), a delete mark (987) or an add mark (988). Taps on
/// the body shake hands and report to `endedCallback`; the delete mark runs
/// `resetModel`, the add mark asks `addCallback` for a new face. Both touch
/// listeners swallow and exist only while the character is on stage.
/// Positions are in the parent's space, durations in seconds.
class KZ_Model : public engine::Armature {
public:
    using TouchCallback = std::function<void(KZ_Model* sender, engine::Touch* touch)>;
    using AddCallback = std::function<void(KZ_Model* sender)>;

    /// The button bone's tags.
    static constexpr int kButtonEmpty = 989;
    static constexpr int kButtonDelete = 987;
    static constexpr int kButtonAdd = 988;

    /// An auto-released character with an empty button, or null when no
    /// armature `name` is registered.
    static KZ_Model* createModel(const std::string& name);

    KZ_Model();
    /// A reset still running gives the input dispatch back.
    ~KZ_Model() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancle(engine::Touch* touch, engine::Event* event);

    /// Switches the body's touches; the button keeps taking its taps.
    void setEnable(bool enable);
    bool isEnable() const { return enabled; }
    /// The bone "face_1" (null when the armature has none).
    engine::Bone* getFace() const;
    /// The bone "btn" (null when the armature has none).
    engine::Bone* getBtn() const;

    /// The face skin shows `frame`; null is ignored.
    void changeFace(engine::SpriteFrame* frame);
    /// Hides the drawn face parts (every bone under the face), leaving the face skin.
    void hideFace();
    /// Shows the drawn face parts again.
    void showFace();
    /// Shows display `index` (−1: nothing) on `bone` and every bone under it.
    void showBone(engine::Bone* bone, int index);

    /// The file name of character `number`'s head picture, "myHead<number>.png"
    /// (written into, read from and deleted in the writable folder).
    static std::string headPictureName(int number);
    /// Its full path in the writable folder.
    static std::string headPicturePath(int number);
    /// Character `number`'s head picture from the writable folder, loaded
    /// outside the texture cache each time; null when there is none.
    static engine::Sprite* loadHeadPicture(int number);
    /// Wears head picture `number` (`hideFace`, then `changeFace`) when it
    /// exists and answers true; otherwise keeps the drawn face and answers false.
    bool wearHeadPicture(int number);

    /// The button shows nothing and takes no taps (tag 989).
    void hideBtn();
    /// The delete mark (tag 987).
    void showBtn();
    /// The add mark (tag 988).
    void showAdd();

    /// Idle; the button's picture is put back. Leaves the movement callback as it is.
    void showDefaut();
    /// Shakes hands once, then idles.
    void playHand();
    /// The proud jump, back to idle after its second loop.
    void playPround();
    /// One cheering jump, then idle.
    void playHappy();

    /// Stops running actions, runs in from outside the `direction` edge
    /// (ActionHelper::ShowDirection) to `target`, then idles.
    void showFromOut(const engine::Vec2& target, float duration, int direction);
    /// Stops running actions, runs from where it stands to `target`, then idles.
    void moveTo(const engine::Vec2& target, float duration);
    /// Runs in from outside the edge, then keeps jumping.
    void showEndWithHappy(const engine::Vec2& target, float duration, int direction);
    /// Runs in from outside the edge; at the next loop after arrival it starts dancing for good.
    void showEndWithDec(const engine::Vec2& target, float duration, int direction);
    /// Dances in from outside the edge; at the next loop after arrival it idles.
    void roolMove(const engine::Vec2& target, float duration, int direction);

    /// Swaps places, scales and z-orders with `other` in 1.2 s (this one runs
    /// out and comes in at `other`'s place facing right), then calls `callback`
    /// (may be empty). With `other` this character (or null), only the callback runs.
    void changeFocure(KZ_Model* other, const std::function<void()>& callback);
    /// Deletes this character's head picture ("myHead<tag>.png" in the
    /// writable folder), runs off and back in 1.2 s with the blank face and the
    /// add mark. The whole input dispatch is off meanwhile; it comes back on
    /// even when the run is cut short (stopped actions, leaving the stage, destruction).
    void resetModel();

    /// True while a reset holds the input dispatch off.
    bool isResetting() const { return resetPending && *resetPending; }
    int getProudCount() const { return proudCount; }
    engine::SpriteFrame* getButtonFrame() const { return buttonFrame; }

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

    TouchCallback endedCallback;
    TouchCallback beganCallback;
    AddCallback addCallback;

protected:
    engine::EventListenerTouchOneByOne* bodyListener = nullptr;
    engine::EventListenerTouchOneByOne* buttonListener = nullptr;
    bool enabled = true;
    engine::SpriteFrame* buttonFrame = nullptr;
    int proudCount = 0;

private:
    void setButton(int tag, engine::SpriteFrame* frame);
    bool buttonTouchBegan(engine::Touch* touch);
    void buttonTouchEnded(engine::Touch* touch);
    void buttonTouchCancelled();
    /// The x just outside the visible screen's left / right edge.
    float outLeftX() const;
    float outRightX() const;
    /// Runs `moveTo(target)` then `arrival`, playing `movement` meanwhile.
    void runMove(const engine::Vec2& target, float duration, const std::string& movement,
                 const std::function<void()>& arrival);
    /// Gives the input dispatch back if a reset still holds it.
    void releaseResetHold();

    /// Shared with the reset's action, which gives the input back if it goes
    /// away (stopped or destroyed) before the run has ended.
    std::shared_ptr<bool> resetPending;
};
