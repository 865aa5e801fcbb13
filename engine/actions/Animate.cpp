/*
 * Plays an animation's frames on a sprite by turning progress into a frame index. Starting binds
 * the sprite and, if the animation asks for it, keeps the frame it was showing; updates then swap
 * frames, and stopping puts the kept frame back. With a target that is not a sprite, the action
 * still runs its full time but changes nothing.
 */
#include "engine/actions/Animate.h"

#include <cassert>
#include <cmath>

#include "engine/actions/Animation.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) { return createInit<Animate>(animation); }

bool Animate::init(Animation* a) {
    assert(a && "Animate needs an animation");
    if (!a) return false;
    assignRetained(animation, a);
    // Progress 0 to 1 spans all loops, not one.
    return initWithDuration(a->getDuration() * static_cast<float>(a->getLoops()));
}

Animate::~Animate() {
    safeRelease(originalFrame);
    safeRelease(animation);
}

void Animate::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    sprite = dynamic_cast<Sprite*>(t);
    if (!sprite && t) log("Animate: the target is not a sprite; nothing is animated");
    // No index matches -1, so the first update sets a frame even when it is frame 0.
    currentFrame = -1;
    assignRetained(originalFrame, sprite && animation->getRestoreOriginalFrame() ? sprite->getSpriteFrame() : nullptr);
}

void Animate::stop() {
    if (sprite && originalFrame && animation->getRestoreOriginalFrame()) sprite->setSpriteFrame(originalFrame);
    // Released only after the restore above, and nulled so that the destructor does not release it
    // again.
    safeRelease(originalFrame);
    originalFrame = nullptr;
    sprite = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) { updateExact(t); }

void Animate::updateExact(double t) {
    const Vector<SpriteFrame*>& frames = animation->getFrames();
    if (!sprite || frames.empty()) return;
    const double n = static_cast<double>(frames.size());
    const double loops = static_cast<double>(animation->getLoops());
    // Position in frames within the current loop; the very end shows the last frame.
    double units = t * loops * n;
    int index;
    // Without this case the end would wrap to 0 and show the first frame.
    if (t >= 1.0) {
        index = static_cast<int>(frames.size()) - 1;
    } else {
        // A frame whose start falls exactly on a step is shown at that step.
        const double duration = getDuration();
        const double slackInFrames = duration > 0.0 ? kTimeSlack * loops * n / duration : 0.0;
        // With 4 frames and 2 loops, t = 0.625 gives 5 units, which wraps to 1: the second frame
        // of the second loop.
        units = std::fmod(units + slackInFrames, n);
        index = static_cast<int>(std::floor(units));
        if (index >= static_cast<int>(frames.size())) index = static_cast<int>(frames.size()) - 1;
        // An eased curve can make t negative; that shows the first frame.
        if (index < 0) index = 0;
    }
    if (index != currentFrame) {
        currentFrame = index;
        sprite->setSpriteFrame(frames[static_cast<size_t>(index)]);
    }
}

Animate* Animate::clone() const { return withSharedState(Animate::create(animation->clone())); }

Animate* Animate::reverse() const {
    Vector<SpriteFrame*> reversed;
    const Vector<SpriteFrame*>& frames = animation->getFrames();
    for (size_t i = frames.size(); i > 0; --i) reversed.pushBack(frames[i - 1]);
    Animation* a = Animation::createWithSpriteFrames(reversed, animation->getDelayPerUnit(), animation->getLoops());
    a->setRestoreOriginalFrame(animation->getRestoreOriginalFrame());
    return withSharedState(Animate::create(a));
}

}  // namespace engine
