#include "engine/actions/EaseOut.h"

#include "engine/actions/EaseIn.h"
#include "engine/actions/Easing.h"

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate) { return createInit<EaseOut>(action, rate); }

double EaseOut::ease(double t) const { return easing::rateOut(t, rate); }

EaseOut* EaseOut::clone() const { return withSharedState(EaseOut::create(inner->clone(), rate)); }

ActionEase* EaseOut::reverse() const {
    ActionInterval* r = inner->reverse();
    return r ? withSharedState(EaseIn::create(r, rate)) : nullptr;
}

}  // namespace engine
