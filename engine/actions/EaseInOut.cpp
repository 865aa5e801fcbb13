#include "engine/actions/EaseInOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return createInit<EaseInOut>(action, rate);
}

double EaseInOut::ease(double t) const { return easing::rateInOut(t, rate); }

EaseInOut* EaseInOut::clone() const { return withSharedState(EaseInOut::create(inner->clone(), rate)); }

ActionEase* EaseInOut::reverse() const {
    ActionInterval* r = inner->reverse();
    return r ? withSharedState(EaseInOut::create(r, rate)) : nullptr;
}

}  // namespace engine
