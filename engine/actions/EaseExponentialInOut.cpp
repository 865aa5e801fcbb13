#include "engine/actions/EaseExponentialInOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action) {
    return createInit<EaseExponentialInOut>(action);
}

double EaseExponentialInOut::ease(double t) const { return easing::exponentialInOut(t); }

EaseExponentialInOut* EaseExponentialInOut::clone() const {
    return withSharedState(EaseExponentialInOut::create(inner->clone()));
}

ActionEase* EaseExponentialInOut::reverse() const {
    ActionInterval* r = inner->reverse();
    return r ? withSharedState(EaseExponentialInOut::create(r)) : nullptr;
}

}  // namespace engine
