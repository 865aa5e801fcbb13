#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class Animation;
class Sprite;
class SpriteFrame;

/// Plays an `Animation` on a sprite: at elapsed time τ of a loop the sprite
/// shows frame ⌊τ / delay⌋, and the action lasts frames × delay × loops
/// seconds, ending on the last frame. Wrap it in RepeatForever for an endless
/// animation. When the animation restores its original frame, the sprite gets
/// back the frame it had at the start whenever the action stops — finished,
/// stopped, or its node cleaned up. The target must be a Sprite (another node
/// writes one log line and is left alone).
class Animate : public ActionInterval {
public:
    /// Retains `animation`; null for a null animation.
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    ~Animate() override;

    Animation* getAnimation() const { return animation; }
    /// The frame index last shown (−1 before the first step).
    int getCurrentFrameIndex() const { return currentFrame; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void updateExact(double t) override;
    Animate* clone() const override;
    /// The frames in reverse order.
    Animate* reverse() const override;

private:
    Animation* animation = nullptr;
    Sprite* sprite = nullptr;
    SpriteFrame* originalFrame = nullptr;
    int currentFrame = -1;
};

}  // namespace engine
