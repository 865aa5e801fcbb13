#include "engine/actions/EaseRateAction.h"

namespace engine {

bool EaseRateAction::init(ActionInterval* action, float r) {
    rate = r;
    return initWithAction(action);
}

}  // namespace engine
