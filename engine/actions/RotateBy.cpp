#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) { return createInit<RotateBy>(duration, degrees); }

bool RotateBy::init(float d, float degrees) {
    angle = degrees;
    return initWithDuration(d);
}

void RotateBy::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    startAngle = previousAngle = t->getRotation();
}

void RotateBy::update(float t) {
    if (!target) return;
    // Rotation set by others since the last update turns our path with it;
    // without interference the end is exactly start + angle.
    startAngle += target->getRotation() - previousAngle;
    float r = startAngle + angle * t;
    target->setRotation(r);
    previousAngle = r;
}

RotateBy* RotateBy::clone() const { return withSharedState(RotateBy::create(duration, angle)); }
RotateBy* RotateBy::reverse() const { return withSharedState(RotateBy::create(duration, -angle)); }

}  // namespace engine
