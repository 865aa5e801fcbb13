/*
 * Supplies the defaults for actions that override nothing: they are done at once, change nothing
 * and cannot be reversed.
 */
#include "engine/actions/Action.h"

#include "engine/base/Log.h"

namespace engine {

Action* Action::reverse() const {
    log("Action: this kind of action has no reverse");
    return nullptr;
}

bool Action::isDone() const { return true; }

void Action::startWithTarget(Node* t) {
    target = t;
    originalTarget = t;
}

void Action::stop() {
    // originalTarget stays set, since ActionManager::removeAction finds the table entry through
    // it.
    target = nullptr;
    ++stopCount;
}

void Action::step(float) {}

void Action::update(float) {}

}  // namespace engine
