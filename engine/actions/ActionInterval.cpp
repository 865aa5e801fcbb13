#include "engine/actions/ActionInterval.h"

#include "engine/base/Log.h"

namespace engine {

bool ActionInterval::initWithDuration(float d) {
    duration = d > 0.0f ? d : 0.0f;
    return true;
}

bool ActionInterval::isDone() const { return stepped && elapsed >= duration - kTimeSlack; }

void ActionInterval::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    elapsed = 0.0;
    stepped = false;
}

void ActionInterval::advance(double dt) {
    // Time moves before the update, so a callback inside the update already
    // sees the action as done on its last step (and may run it again).
    elapsed += dt;
    stepped = true;
    double t;
    if (elapsed >= duration - kTimeSlack) {
        t = 1.0;
    } else {
        t = elapsed > 0.0 ? elapsed / duration : 0.0;
    }
    updateExact(t);
}

ActionInterval* ActionInterval::reverse() const {
    log("Action: this kind of action has no reverse");
    return nullptr;
}

}  // namespace engine
