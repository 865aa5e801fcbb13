/*
 * Moves a node along a straight displacement with parabolic hops added to y. The start position is
 * recorded first, then each update shifts it by any outside movement and writes a point computed
 * from it.
 */
#include "engine/actions/JumpBy.h"

#include <cassert>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& displacement, float height, int jumps) {
    return createInit<JumpBy>(duration, displacement, height, jumps);
}

bool JumpBy::init(float d, const Vec2& by, float h, int n) {
    assert(n >= 0 && "a jump needs a non-negative number of hops");
    if (n < 0) return false;
    displacement = by;
    height = h;
    jumps = n;
    return initWithDuration(d);
}

float JumpBy::hopHeight(float t, float height, int jumps) {
    if (jumps <= 0) return 0.0f;
    // Fraction of the current hop: with 2 jumps, t = 0.25 gives 0.5, so the height is 4 * h * 0.5
    // * 0.5 = h, the peak.
    double phase = std::fmod(static_cast<double>(t) * jumps, 1.0);
    // fmod keeps the sign of its input, so a negative progress is wrapped back into the hop.
    if (phase < 0.0) phase += 1.0;
    return static_cast<float>(4.0 * height * phase * (1.0 - phase));
}

void JumpBy::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    startPosition = previousPosition = t->getPosition();
}

void JumpBy::update(float t) {
    if (!target) return;
    startPosition += target->getPosition() - previousPosition;
    Vec2 p = startPosition + Vec2{displacement.x * t, displacement.y * t + hopHeight(t, height, jumps)};
    target->setPosition(p);
    previousPosition = p;
}

JumpBy* JumpBy::clone() const { return withSharedState(JumpBy::create(duration, displacement, height, jumps)); }
JumpBy* JumpBy::reverse() const {
    // The height keeps its sign, so the way back hops to the same side.
    return withSharedState(JumpBy::create(duration, -displacement, height, jumps));
}

}  // namespace engine
