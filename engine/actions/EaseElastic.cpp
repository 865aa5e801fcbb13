#include "engine/actions/EaseElastic.h"

#include <cassert>

namespace engine {

bool EaseElastic::init(ActionInterval* action, float p) {
    assert(p > 0.0f && "an elastic period must be positive");
    if (!(p > 0.0f)) return false;
    period = p;
    return initWithAction(action);
}

}  // namespace engine
