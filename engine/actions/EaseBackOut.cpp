#include "engine/actions/EaseBackOut.h"

#include "engine/actions/EaseBackIn.h"
#include "engine/actions/Easing.h"

namespace engine {

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return createInit<EaseBackOut>(action); }

double EaseBackOut::ease(double t) const { return easing::backOut(t); }

EaseBackOut* EaseBackOut::clone() const { return withSharedState(EaseBackOut::create(inner->clone())); }

ActionEase* EaseBackOut::reverse() const {
    ActionInterval* r = inner->reverse();
    return r ? withSharedState(EaseBackIn::create(r)) : nullptr;
}

}  // namespace engine
