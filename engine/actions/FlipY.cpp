/*
 * Writes a stored vertical-flip flag to the target sprite on update, whatever the progress; copies
 * and reverses go through the same factory.
 */
#include "engine/actions/FlipY.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

FlipY* FlipY::create(bool flipped) { return createInit<FlipY>(flipped); }

bool FlipY::init(bool f) {
    flipped = f;
    return true;
}

void FlipY::update(float) {
    if (!target) return;
    if (auto* sprite = dynamic_cast<Sprite*>(target)) {
        sprite->setFlippedY(flipped);
    } else {
        log("FlipY: the target is not a sprite");
    }
}

FlipY* FlipY::clone() const { return withSharedState(FlipY::create(flipped)); }
// Works from the stored flag alone: the reverse of a true flip sets false even if the sprite began
// flipped.
FlipY* FlipY::reverse() const { return withSharedState(FlipY::create(!flipped)); }

}  // namespace engine
