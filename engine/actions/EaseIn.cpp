#include "engine/actions/EaseIn.h"

#include "engine/actions/EaseOut.h"
#include "engine/actions/Easing.h"

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate) { return createInit<EaseIn>(action, rate); }

double EaseIn::ease(double t) const { return easing::rateIn(t, rate); }

EaseIn* EaseIn::clone() const { return withSharedState(EaseIn::create(inner->clone(), rate)); }

ActionEase* EaseIn::reverse() const {
    ActionInterval* r = inner->reverse();
    return r ? withSharedState(EaseOut::create(r, rate)) : nullptr;
}

}  // namespace engine
