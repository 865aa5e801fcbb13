/*
 * Gives every child the same clock and converts it to each child's own progress by its length.
 * Children start at the first update, not in startWithTarget, which only halts those left from an
 * earlier run. An empty list gives a duration of 0.
 */
#include "engine/actions/Spawn.h"

#include "engine/actions/detail/ChildCheck.h"

namespace engine {

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& list) { return createInit<Spawn>(list); }

bool Spawn::init(const std::vector<FiniteTimeAction*>& list) {
    float longest = 0.0f;
    for (FiniteTimeAction* a : list) {
        if (!detail::acceptsChild(a, "Spawn")) return false;
        actions.pushBack(a);
        intervals.push_back(dynamic_cast<ActionInterval*>(a));
        if (a->getDuration() > longest) longest = a->getDuration();
    }
    states.assign(list.size(), State::Idle);
    return initWithDuration(longest);
}

void Spawn::stopChildren() { detail::stopStartedChildren(actions, states, State::Idle); }

void Spawn::startWithTarget(Node* t) {
    stopChildren();
    ActionInterval::startWithTarget(t);
}

void Spawn::stop() {
    stopChildren();
    ActionInterval::stop();
}

void Spawn::updateExact(double t) {
    if (!target) return;
    const unsigned stops = getStopCount();
    // Not clamped, unlike in a sequence. For children of 1 s and 4 s, t = 0.125 is 0.5 s: the
    // short one is at 0.5, the long one at 0.125.
    const double now = t * duration;
    for (size_t i = 0; i < actions.size(); ++i) {
        const double length = actions[i]->getDuration();
        // The longest children follow the spawn's own progress, overshoot of an
        // eased curve included; shorter ones hold their end once they reach it.
        const bool longest = length >= duration - kTimeSlack;
        double local = 1.0;
        if (longest && length > 0.0) {
            local = t;
        } else if (t < 1.0 && length > 0.0 && now < length - kTimeSlack) {
            local = now / length;
        }
        // The longest children are updated even after finishing, since an eased curve may pass 1
        // and come back. A child of no length gets 1 each time, so it fires at the first update
        // and not again until a restart.
        if (states[i] == State::Finished && local == 1.0 && !(longest && length > 0.0)) continue;
        if (states[i] == State::Idle) actions[i]->startWithTarget(target);
        if (intervals[i]) {
            intervals[i]->updateExact(local);
        } else {
            actions[i]->update(1.0f);
        }
        // Leave before writing the state, or a child already halted by the stop would be marked as
        // started.
        if (getStopCount() != stops) return;
        states[i] = local >= 1.0 ? State::Finished : State::Running;
    }
}

Spawn* Spawn::clone() const {
    return withSharedState(Spawn::createWithVector(detail::cloneChildren(actions)));
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(actions.size());
    // The reversed children still begin together: one lasting 1 s beside one of 4 s plays in the
    // first second, not the last.
    for (FiniteTimeAction* a : actions) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return withSharedState(Spawn::createWithVector(reversed));
}

}  // namespace engine
