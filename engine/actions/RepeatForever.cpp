/*
 * Drives the inner action by elapsed seconds instead of progress, and restarts it on the same
 * target whenever it reports done. Its own duration of 0 therefore plays no part in when it ends.
 */
#include "engine/actions/RepeatForever.h"

#include <cassert>

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) { return createInit<RepeatForever>(action); }

bool RepeatForever::init(ActionInterval* action) {
    assert(action && "RepeatForever needs an action");
    if (!action) return false;
    assignRetained(inner, action);
    return initWithDuration(0.0f);
}

RepeatForever::~RepeatForever() { safeRelease(inner); }

void RepeatForever::startWithTarget(Node* t) {
    if (inner->getTarget()) inner->stop();
    ActionInterval::startWithTarget(t);
    inner->startWithTarget(t);
}

void RepeatForever::stop() {
    if (inner->getTarget()) inner->stop();
    ActionInterval::stop();
}

void RepeatForever::advance(double dt) {
    if (!target) return;
    const unsigned stops = getStopCount();
    elapsed += dt;
    stepped = true;
    inner->advance(dt);
    if (getStopCount() != stops) return;
    while (inner->isDone()) {
        // Read before the restart. A 2.5 s step over a 1 s round carries 1.5 s, then 0.5 s, so one
        // frame may finish several rounds.
        const double overshoot = inner->getElapsed() - static_cast<double>(inner->getDuration());
        inner->stop();
        inner->startWithTarget(target);
        // Without this break, a round of no length would be done again at once and the loop would
        // not end.
        if (inner->getDuration() <= kTimeSlack) break;
        inner->advance(overshoot);
        if (getStopCount() != stops) return;
    }
}

RepeatForever* RepeatForever::clone() const { return withSharedState(RepeatForever::create(inner->clone())); }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = inner->reverse();
    // Checked here because init asserts on a null action.
    return r ? withSharedState(RepeatForever::create(r)) : nullptr;
}

}  // namespace engine
