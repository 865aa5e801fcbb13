#include "engine/actions/EaseExponentialOut.h"

#include "engine/actions/EaseExponentialIn.h"
#include "engine/actions/Easing.h"

namespace engine {

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) {
    return createInit<EaseExponentialOut>(action);
}

double EaseExponentialOut::ease(double t) const { return easing::exponentialOut(t); }

EaseExponentialOut* EaseExponentialOut::clone() const {
    return withSharedState(EaseExponentialOut::create(inner->clone()));
}

ActionEase* EaseExponentialOut::reverse() const {
    ActionInterval* r = inner->reverse();
    return r ? withSharedState(EaseExponentialIn::create(r)) : nullptr;
}

}  // namespace engine
