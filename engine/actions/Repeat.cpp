/*
 * Turns overall progress into seconds, finishes the rounds that have ended and drives the current
 * one by its local progress. Each round is a full start, update to the end and stop of the same
 * inner action, so the inner action reads its start values afresh. Both start and stop first halt
 * a round still under way.
 */
#include "engine/actions/Repeat.h"

#include "engine/actions/detail/ChildCheck.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) { return createInit<Repeat>(action, times); }

bool Repeat::init(FiniteTimeAction* action, unsigned n) {
    if (!detail::acceptsChild(action, "Repeat")) return false;
    assignRetained(inner, action);
    // A second view of the retained inner action, null when it is instant; only `inner` is
    // released.
    innerInterval = dynamic_cast<ActionInterval*>(action);
    times = n;
    return initWithDuration(static_cast<float>(static_cast<double>(action->getDuration()) * n));
}

Repeat::~Repeat() { safeRelease(inner); }

void Repeat::startWithTarget(Node* t) {
    if (innerStarted && inner->getTarget()) inner->stop();
    innerStarted = false;
    completed = 0;
    ActionInterval::startWithTarget(t);
}

void Repeat::stop() {
    if (innerStarted && inner->getTarget()) inner->stop();
    innerStarted = false;
    ActionInterval::stop();
}

void Repeat::applyInner(double t) {
    if (innerInterval) {
        innerInterval->updateExact(t);
    } else {
        inner->update(1.0f);
    }
}

void Repeat::updateExact(double t) {
    if (!target) return;
    const unsigned stops = getStopCount();
    // With a round of 2 s and three times, now = 5 finishes two rounds and leaves the third at
    // local 0.5.
    const double round = inner->getDuration();
    const double now = t >= 1.0 ? static_cast<double>(times) * round : (t > 0.0 ? t * duration : 0.0);
    // Finish every round whose end time has passed, restarting the next at once.
    while (completed < times && (t >= 1.0 || round <= 0.0 || now >= (completed + 1) * round - kTimeSlack)) {
        if (!innerStarted) {
            inner->startWithTarget(target);
            innerStarted = true;
        }
        applyInner(1.0);
        // The inner update can run a callback that stops this repeat; the round must then not be
        // counted or restarted.
        if (getStopCount() != stops) return;
        inner->stop();
        innerStarted = false;
        ++completed;
    }
    if (completed >= times) return;
    if (!innerStarted) {
        inner->startWithTarget(target);
        innerStarted = true;
    }
    // No division by zero: rounds without length have all finished in the loop above. The result
    // can fall below 0 when slack ended a round early or eased time runs back, hence the clamp.
    double local = (now - completed * round) / round;
    if (innerInterval) applyInner(local < 0.0 ? 0.0 : local);
}

Repeat* Repeat::clone() const { return withSharedState(Repeat::create(inner->clone(), times)); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner->reverse();
    return r ? withSharedState(Repeat::create(r, times)) : nullptr;
}

}  // namespace engine
