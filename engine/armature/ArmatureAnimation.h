#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/armature/BoneTween.h"
#include "engine/armature/MovementData.h"
#include "engine/armature/MovementEventType.h"
#include "engine/base/Ref.h"

namespace engine {

class Armature;

/// Plays an armature's movements. Owned by its armature (`getAnimation()`) and
/// only valid as long as it; do not keep it beyond the armature's life. It is
/// advanced once per frame by the armature's scheduler update while the
/// armature is running; time is in frames at the file's frame rate.
class ArmatureAnimation : public Ref {
public:
    using MovementEventCallback =
        std::function<void(Armature* armature, MovementEventType type, const std::string& movementID)>;

    /// An animation of `armature` (not retained: the armature owns the animation).
    static ArmatureAnimation* create(Armature* armature, std::shared_ptr<const AnimationData> data);
    bool init(Armature* armature, std::shared_ptr<const AnimationData> data);

    /// Starts movement `name` and sends START. `durationTo` is the blend in
    /// frames from the current pose (< 0: the movement's own); `loop` < 0 uses
    /// the movement's own setting, 0 plays once, > 0 loops. An unknown name
    /// writes one log line and changes nothing.
    void play(const std::string& name, int durationTo = -1, int loop = -1);
    /// As play, by position in the file's movement list.
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    /// Stops where it is (the pose stays); no event.
    void stop();
    void pause();
    void resume();
    /// True while a movement runs: played, not finished, stopped or paused.
    bool isPlaying() const { return playing && !paused; }
    bool isPaused() const { return paused; }
    /// The movement last played ("" before any and after stop()).
    const std::string& getCurrentMovementID() const { return currentID; }
    /// The play head in frames within the current movement (during a blend: 0).
    double getCurrentFrame() const { return head; }
    /// Multiplies the speed (1 = the file's frame rate).
    void setSpeedScale(float scale) { speedScale = scale; }
    float getSpeedScale() const { return speedScale; }
    float getFrameRate() const;
    size_t getMovementCount() const;
    /// The movement names in file order.
    std::vector<std::string> getMovementNames() const;

    /// The one movement-event callback; a later call replaces it, an empty
    /// function clears it. Safe to replace or clear from inside the callback.
    void setMovementEventCallFunc(MovementEventCallback callback) { eventCallback = std::move(callback); }
    const MovementEventCallback& getMovementEventCallFunc() const { return eventCallback; }

    /// Advances by `dt` seconds (the armature's update calls this).
    void update(float dt);

private:
    struct Blend {
        std::vector<BoneTween> from;
        float frames = 0.0f;
        float elapsed = 0.0f;
    };

    void startMovement(const MovementData* movement, int durationTo, int loop);
    /// The pose of every bone at frame `t` of the current movement.
    void applyFrame(double t);
    void applyBlend();
    /// Applies the display keys with from < frame ≤ to (from ≤ frame when `inclusive`).
    void applyDisplayKeys(double from, double to, bool inclusive);
    /// Sends an event; false when the callback replaced the movement or the
    /// armature died meanwhile (the caller must then return at once).
    bool emit(MovementEventType type);

    Armature* armature = nullptr;
    std::shared_ptr<const AnimationData> data;
    const MovementData* movement = nullptr;
    std::string currentID;
    MovementEventCallback eventCallback;
    Blend blend;
    bool blending = false;
    bool looping = false;
    bool playing = false;
    bool paused = false;
    double head = 0.0;
    /// The current movement's timeline of each bone (armature order), null where it keys none.
    std::vector<const MovementBoneData*> timelines;
    float speedScale = 1.0f;
    /// Changes at every play and stop, so that an event handler's play is noticed.
    unsigned serial = 0;
};

}  // namespace engine
