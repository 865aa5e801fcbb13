/*
 * Forwards each progress value, mirrored, to an inner interval action that is started and stopped
 * together with this one.
 */
#include "engine/actions/ReverseTime.h"

#include "engine/actions/detail/ChildCheck.h"

namespace engine {

ReverseTime* ReverseTime::create(ActionInterval* action) { return createInit<ReverseTime>(action); }

bool ReverseTime::init(ActionInterval* action) {
    if (!detail::acceptsChild(action, "ReverseTime")) return false;
    assignRetained(inner, action);
    return initWithDuration(action->getDuration());
}

ReverseTime::~ReverseTime() { safeRelease(inner); }

void ReverseTime::startWithTarget(Node* t) {
    if (inner->getTarget()) inner->stop();
    ActionInterval::startWithTarget(t);
    // The inner action records its start values from the target now, though the first updates
    // drive it near its end.
    inner->startWithTarget(t);
}

void ReverseTime::stop() {
    if (inner->getTarget()) inner->stop();
    ActionInterval::stop();
}

void ReverseTime::updateExact(double t) {
    // Progress 0.25 puts the inner action at 0.75.
    if (target) inner->updateExact(1.0 - t);
}

ReverseTime* ReverseTime::clone() const { return withSharedState(ReverseTime::create(inner->clone())); }

// Backwards played backwards is forwards, so a copy of the inner action is enough.
ActionInterval* ReverseTime::reverse() const { return inner->clone(); }

}  // namespace engine
