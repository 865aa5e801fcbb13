/*
 * Supplies the fallback reverse for timed actions: a log line and null.
 */
#include "engine/actions/FiniteTimeAction.h"

#include "engine/base/Log.h"

namespace engine {

FiniteTimeAction* FiniteTimeAction::reverse() const {
    log("Action: this kind of action has no reverse");
    return nullptr;
}

}  // namespace engine
