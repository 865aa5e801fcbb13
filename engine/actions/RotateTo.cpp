/*
 * Turns a node to an angle by the shorter way. The signed turn is worked out once at the start,
 * and updates interpolate along it.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) { return createInit<RotateTo>(duration, degrees); }

bool RotateTo::init(float d, float degrees) {
    endAngle = degrees;
    return initWithDuration(d);
}

void RotateTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    startAngle = t->getRotation();
    // Whole turns are dropped first, then the rest is brought within 180 either way: from 10 to
    // 350 the difference 340 becomes -20, ending at -10.
    float d = std::fmod(endAngle - startAngle, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    diff = d;
}

void RotateTo::update(float t) {
    if (!target) return;
    // Exactly the requested angle when the turn needs no wrap.
    if (t == 1.0f && startAngle + diff == endAngle) {
        target->setRotation(endAngle);
    } else {
        target->setRotation(startAngle + diff * t);
    }
}

RotateTo* RotateTo::clone() const { return withSharedState(RotateTo::create(duration, endAngle)); }

}  // namespace engine
