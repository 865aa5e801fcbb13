/*
 * Builds and copies the frame list and timing that Animate plays. Creation from frames and cloning
 * both run through initWithSpriteFrames, so the limits in the setters apply to each.
 */
#include "engine/actions/Animation.h"

#include "engine/render/SpriteFrame.h"

namespace engine {

Animation* Animation::create() { return createInit<Animation>(); }

Animation* Animation::createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* a = new Animation();
    if (a->initWithSpriteFrames(frames, delayPerUnit, loops)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

bool Animation::initWithSpriteFrames(const Vector<SpriteFrame*>& list, float delay, unsigned n) {
    frames.clear();
    // Null entries are dropped here, so they add nothing to getDuration.
    for (SpriteFrame* f : list) addSpriteFrame(f);
    setDelayPerUnit(delay);
    setLoops(n);
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) frames.pushBack(frame);
}

Animation* Animation::clone() const {
    Animation* a = createWithSpriteFrames(frames, delayPerUnit, loops);
    // The factory has no parameter for this flag; left out, a clone would not restore the sprite's
    // frame.
    if (a) a->restoreOriginalFrame = restoreOriginalFrame;
    return a;
}

}  // namespace engine
