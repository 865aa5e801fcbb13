#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

namespace engine {

class SpriteFrame;

/// A frame animation: sprite frames shown one after another, each for
/// `delayPerUnit` seconds, the whole run repeated `loops` times. The frames
/// may come from the texture cache or from textures outside it; the animation
/// retains them (and so their textures). Played on a sprite by `Animate`.
class Animation : public Ref {
public:
    /// An animation without frames (add them with addSpriteFrame).
    static Animation* create();
    /// `delayPerUnit` in seconds per frame (negative counts as 0); `loops` 0 counts as 1.
    static Animation* createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);
    bool init() { return true; }
    bool initWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

    /// Appends a frame; null is ignored.
    void addSpriteFrame(SpriteFrame* frame);
    const Vector<SpriteFrame*>& getFrames() const { return frames; }
    float getDelayPerUnit() const { return delayPerUnit; }
    void setDelayPerUnit(float seconds) { delayPerUnit = seconds > 0.0f ? seconds : 0.0f; }
    unsigned getLoops() const { return loops; }
    void setLoops(unsigned n) { loops = n ? n : 1; }
    /// Seconds of one loop (frames × delay).
    float getDuration() const { return delayPerUnit * static_cast<float>(frames.size()); }
    /// When true, a sprite gets back the frame it showed before the animation
    /// started once an `Animate` of this animation stops or finishes.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame; }

    /// A new auto-released animation with the same frames and settings.
    Animation* clone() const;

private:
    Vector<SpriteFrame*> frames;
    float delayPerUnit = 0.0f;
    unsigned loops = 1;
    bool restoreOriginalFrame = false;
};

}  // namespace engine
