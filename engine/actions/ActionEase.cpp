/*
 * Passes start, stop and progress on to one retained inner action, bending only the progress on
 * the way.
 */
#include "engine/actions/ActionEase.h"

#include "engine/actions/detail/ChildCheck.h"

namespace engine {

ActionEase::~ActionEase() { safeRelease(inner); }

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!detail::acceptsChild(action, "Ease")) return false;
    assignRetained(inner, action);
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* t) {
    // On a restart without a stop, the inner action's old run ends before its new one begins.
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
