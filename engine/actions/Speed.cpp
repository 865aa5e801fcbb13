/*
 * Wraps an interval action and scales the time passed to it, leaving progress and completion to
 * the inner action. The wrapper keeps no clock, so a new speed affects only later steps: at speed
 * 2, a step of 0.25 s advances the inner action by 0.5 s.
 */
#include "engine/actions/Speed.h"

#include <cassert>

#include "engine/actions/ActionInterval.h"

namespace engine {

Speed* Speed::create(ActionInterval* inner, float speed) { return createInit<Speed>(inner, speed); }

bool Speed::init(ActionInterval* a, float s) {
    assert(a && "Speed needs an action");
    if (!a) return false;
    assignRetained(inner, a);
    speed = s;
    return true;
}

Speed::~Speed() { safeRelease(inner); }

Speed* Speed::clone() const { return withSharedState(Speed::create(inner->clone(), speed)); }

Speed* Speed::reverse() const {
    ActionInterval* r = inner->reverse();
    return r ? withSharedState(Speed::create(r, speed)) : nullptr;
}

bool Speed::isDone() const { return inner->isDone(); }

void Speed::startWithTarget(Node* t) {
    Action::startWithTarget(t);
    inner->startWithTarget(t);
}

void Speed::stop() {
    // The inner action may already have lost its target, in which case it is not stopped again.
    if (inner->getTarget()) inner->stop();
    Action::stop();
}

void Speed::step(float dt) { inner->advance(static_cast<double>(dt) * speed); }

}  // namespace engine
