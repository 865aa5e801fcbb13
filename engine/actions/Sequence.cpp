/*
 * Maps progress to seconds on a timeline of child start times, then updates the children in order
 * up to the one under way. Four lists run in parallel by index: children, interval views, start
 * times and states. A child is started only from Idle, and a stop or restart of the sequence deals
 * with the started children first.
 */
#include "engine/actions/Sequence.h"

#include "engine/actions/detail/ChildCheck.h"

namespace engine {

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& list) {
    return createInit<Sequence>(list);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& list) {
    double sum = 0.0;
    for (FiniteTimeAction* a : list) {
        if (!detail::acceptsChild(a, "Sequence")) return false;
        actions.pushBack(a);
        intervals.push_back(dynamic_cast<ActionInterval*>(a));
        // Lengths 1, 0 and 2 give starts 0, 1 and 1 and a total of 3.
        starts.push_back(sum);
        sum += a->getDuration();
    }
    states.assign(list.size(), State::Idle);
    // Kept in double beside the float duration, so the start times and the end are measured on the
    // same scale.
    total = sum;
    return initWithDuration(static_cast<float>(sum));
}

void Sequence::stopChildren() { detail::stopStartedChildren(actions, states, State::Idle); }

void Sequence::startWithTarget(Node* t) {
    stopChildren();
    ActionInterval::startWithTarget(t);
}

void Sequence::stop() {
    stopChildren();
    ActionInterval::stop();
}

void Sequence::updateExact(double t) {
    if (!target) return;
    const unsigned stops = getStopCount();
    const bool atEnd = t >= 1.0;
    const double now = atEnd ? total : (t > 0.0 ? t * total : 0.0);
    const size_t n = actions.size();
    // Counts the children whose start time has come; at the end that is all of them, so even a
    // large last step skips none.
    size_t reached = n;
    if (!atEnd) {
        reached = 0;
        while (reached < n && now >= starts[reached] - kTimeSlack) ++reached;
    }
    // Eased time can run backwards: children that time has not reached go
    // back to their start, last first and once, and fire again when reached.
    for (size_t j = n; j-- > reached;) {
        if (states[j] != State::Running && states[j] != State::Finished) continue;
        // Not Idle: when time returns, the child runs on from its original start values instead of
        // being started again. An instant child is only marked; its effect is not undone.
        states[j] = State::Rewound;
        if (intervals[j]) {
            intervals[j]->updateExact(0.0);
            if (getStopCount() != stops) return;
        }
    }
    for (size_t i = 0; i < reached; ++i) {
        const double start = starts[i];
        const double length = actions[i]->getDuration();
        double local = 1.0;
        if (!atEnd && length > 0.0 && now < start + length - kTimeSlack) {
            // With lengths 1, 0 and 2, now = 1.5 puts the last child at (1.5 - 1) / 2 = 0.25,
            // while the first two get 1.
            local = now > start ? (now - start) / length : 0.0;
        }
        // A finished child is skipped only while time stays past its end; if eased time falls back
        // inside it, it is updated again.
        if (states[i] == State::Finished && local >= 1.0) continue;
        if (states[i] == State::Idle) {
            actions[i]->startWithTarget(target);
            states[i] = State::Running;
        }
        if (intervals[i]) {
            intervals[i]->updateExact(local);
        } else {
            actions[i]->update(1.0f);
        }
        // A child's callback stopped us (or our node's actions): touch nothing more.
        if (getStopCount() != stops) return;
        states[i] = local >= 1.0 ? State::Finished : State::Running;
        if (local < 1.0) break;
    }
}

Sequence* Sequence::clone() const {
    return withSharedState(Sequence::createWithVector(detail::cloneChildren(actions)));
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(actions.size());
    for (size_t i = actions.size(); i-- > 0;) {
        FiniteTimeAction* r = actions[i]->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return withSharedState(Sequence::createWithVector(reversed));
}

}  // namespace engine
