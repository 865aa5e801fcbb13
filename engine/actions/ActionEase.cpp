#include "engine/actions/ActionEase.h"

#include <cassert>

namespace engine {

ActionEase::~ActionEase() { safeRelease(inner); }

bool ActionEase::initWithAction(ActionInterval* action) {
    assert(action && "an ease needs an action");
    if (!action) return false;
    assignRetained(inner, action);
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* t) {
    if (inner->getTarget()) inner->stop();
    ActionInterval::startWithTarget(t);
    inner->startWithTarget(t);
}

void ActionEase::stop() {
    if (inner->getTarget()) inner->stop();
    ActionInterval::stop();
}

void ActionEase::updateExact(double t) {
    if (target) inner->updateExact(ease(t));
}

}  // namespace engine
