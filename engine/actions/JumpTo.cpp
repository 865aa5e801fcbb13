/*
 * Moves a node from its position at the start to a fixed point, adding the hop curve shared with
 * JumpBy to y. Only the start is remembered, so position changes made by others between updates
 * are overwritten.
 */
#include "engine/actions/JumpTo.h"

#include <cassert>

#include "engine/actions/JumpBy.h"
#include "engine/scene/Node.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createInit<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float d, const Vec2& position, float h, int n) {
    assert(n >= 0 && "a jump needs a non-negative number of hops");
    if (n < 0) return false;
    endPosition = position;
    height = h;
    jumps = n;
    return initWithDuration(d);
}

void JumpTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    startPosition = t->getPosition();
}

void JumpTo::update(float t) {
    if (!target) return;
    // Assigning the stored end avoids the rounding that start + (end - start) could leave.
    if (t == 1.0f) {
        target->setPosition(endPosition);
        return;
    }
    Vec2 d = endPosition - startPosition;
    target->setPosition(startPosition + Vec2{d.x * t, d.y * t + JumpBy::hopHeight(t, height, jumps)});
}

JumpTo* JumpTo::clone() const { return withSharedState(JumpTo::create(duration, endPosition, height, jumps)); }

}  // namespace engine
