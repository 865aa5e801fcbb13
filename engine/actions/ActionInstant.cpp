#include "engine/actions/ActionInstant.h"

#include "engine/base/Log.h"

namespace engine {

void ActionInstant::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    done = false;
}

void ActionInstant::step(float) {
    // Done before the effect, so a callback may run this action again.
    done = true;
    update(1.0f);
}

ActionInstant* ActionInstant::reverse() const {
    log("Action: this kind of action has no reverse");
    return nullptr;
}

}  // namespace engine
