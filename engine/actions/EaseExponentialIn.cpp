#include "engine/actions/EaseExponentialIn.h"

#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/Easing.h"

namespace engine {

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) {
    return createInit<EaseExponentialIn>(action);
}

double EaseExponentialIn::ease(double t) const { return easing::exponentialIn(t); }

EaseExponentialIn* EaseExponentialIn::clone() const {
    return withSharedState(EaseExponentialIn::create(inner->clone()));
}

ActionEase* EaseExponentialIn::reverse() const {
    ActionInterval* r = inner->reverse();
    return r ? withSharedState(EaseExponentialOut::create(r)) : nullptr;
}

}  // namespace engine
