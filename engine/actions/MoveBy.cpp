/*
 * Moves a node by an offset: the start is recorded once, then each update places the node at start
 * plus a share of the offset.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return createInit<MoveBy>(duration, delta); }

bool MoveBy::init(float d, const Vec2& by) {
    delta = by;
    return initWithDuration(d);
}

void MoveBy::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    startPosition = previousPosition = t->getPosition();
}

void MoveBy::update(float t) {
    if (!target) return;
    // Whatever moved the node since the last update moves our path with it.
    startPosition += target->getPosition() - previousPosition;
    Vec2 p = startPosition + delta * t;
    target->setPosition(p);
    // Remember what was just written, or the next update would take this action's own movement for
    // an outside one and add it to the start again.
    previousPosition = p;
}

MoveBy* MoveBy::clone() const { return withSharedState(MoveBy::create(duration, delta)); }
MoveBy* MoveBy::reverse() const { return withSharedState(MoveBy::create(duration, -delta)); }

}  // namespace engine
