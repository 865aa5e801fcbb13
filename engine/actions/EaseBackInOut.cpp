#include "engine/actions/EaseBackInOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) { return createInit<EaseBackInOut>(action); }

double EaseBackInOut::ease(double t) const { return easing::backInOut(t); }

EaseBackInOut* EaseBackInOut::clone() const { return withSharedState(EaseBackInOut::create(inner->clone())); }

ActionEase* EaseBackInOut::reverse() const {
    ActionInterval* r = inner->reverse();
    return r ? withSharedState(EaseBackInOut::create(r)) : nullptr;
}

}  // namespace engine
