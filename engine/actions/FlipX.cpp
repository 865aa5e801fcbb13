/*
 * Writes a stored mirror flag to the target sprite on update, whatever the progress; copies and
 * reverses go through the same factory.
 */
#include "engine/actions/FlipX.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

FlipX* FlipX::create(bool flipped) { return createInit<FlipX>(flipped); }

bool FlipX::init(bool f) {
    flipped = f;
    return true;
}

void FlipX::update(float) {
    if (!target) return;
    if (auto* sprite = dynamic_cast<Sprite*>(target)) {
        sprite->setFlippedX(flipped);
    } else {
        log("FlipX: the target is not a sprite");
    }
}

FlipX* FlipX::clone() const { return withSharedState(FlipX::create(flipped)); }
// Negates the stored flag, not the sprite's current one, so the state before the flip plays no
// part.
FlipX* FlipX::reverse() const { return withSharedState(FlipX::create(!flipped)); }

}  // namespace engine
