/*
 * Interpolates a node's position between the point recorded at the start and a fixed end.
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) { return createInit<MoveTo>(duration, position); }

bool MoveTo::init(float d, const Vec2& position) {
    endPosition = position;
    return initWithDuration(d);
}

void MoveTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    startPosition = t->getPosition();
}

void MoveTo::update(float t) {
    if (!target) return;
    // Each step is absolute, so outside moves are overwritten; at exactly 1 the stored end is
    // used, free of rounding.
    target->setPosition(t == 1.0f ? endPosition : startPosition + (endPosition - startPosition) * t);
}

MoveTo* MoveTo::clone() const { return withSharedState(MoveTo::create(duration, endPosition)); }

}  // namespace engine
