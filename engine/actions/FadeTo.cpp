/*
 * Blends linearly from the opacity read at the start to the one given at init, so a clone carries
 * the end value and reads its own start.
 */
#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return createInit<FadeTo>(duration, opacity); }

bool FadeTo::init(float d, uint8_t opacity) {
    endOpacity = opacity;
    return initWithDuration(d);
}

void FadeTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    startOpacity = t->getOpacity();
}

void FadeTo::update(float t) {
    if (!target) return;
    // From 0 to 255 at t = 1.2 this is 306, which unclamped would wrap to 50 in eight bits.
    float v = startOpacity + (static_cast<float>(endOpacity) - startOpacity) * t;
    // Eased curves overshoot; opacity cannot.
    v = v < 0.0f ? 0.0f : (v > 255.0f ? 255.0f : v);
    target->setOpacity(static_cast<uint8_t>(std::lround(v)));
}

FadeTo* FadeTo::clone() const { return withSharedState(FadeTo::create(duration, endOpacity)); }

}  // namespace engine
