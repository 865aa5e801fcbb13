/*
 * Fades a node's colour channel by channel between the colour read at start and a fixed end
 * colour. A clone takes only the duration and end colour, and reads its own start colour when it
 * is started.
 */
#include "engine/actions/TintTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {

uint8_t mix(uint8_t from, uint8_t to, float t) {
    float v = from + (static_cast<float>(to) - from) * t;
    // Progress outside 0..1 can leave the byte range: 200 to 250 at t = 1.2 gives 260, which the
    // cast would wrap to 4 without this clamp.
    v = v < 0.0f ? 0.0f : (v > 255.0f ? 255.0f : v);
    return static_cast<uint8_t>(std::lround(v));
}

}  // namespace

TintTo* TintTo::create(float duration, const Color3B& color) { return createInit<TintTo>(duration, color); }
TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return createInit<TintTo>(duration, Color3B{r, g, b});
}

bool TintTo::init(float d, const Color3B& color) {
    endColor = color;
    return initWithDuration(d);
}

void TintTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    startColor = t->getColor();
}

void TintTo::update(float t) {
    if (!target) return;
    target->setColor(Color3B{mix(startColor.r, endColor.r, t), mix(startColor.g, endColor.g, t),
                             mix(startColor.b, endColor.b, t)});
}

TintTo* TintTo::clone() const { return withSharedState(TintTo::create(duration, endColor)); }

}  // namespace engine
