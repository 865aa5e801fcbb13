#include "engine/actions/EaseBackIn.h"

#include "engine/actions/EaseBackOut.h"
#include "engine/actions/Easing.h"

namespace engine {

EaseBackIn* EaseBackIn::create(ActionInterval* action) { return createInit<EaseBackIn>(action); }

double EaseBackIn::ease(double t) const { return easing::backIn(t); }

EaseBackIn* EaseBackIn::clone() const { return withSharedState(EaseBackIn::create(inner->clone())); }

ActionEase* EaseBackIn::reverse() const {
    ActionInterval* r = inner->reverse();
    return r ? withSharedState(EaseBackOut::create(r)) : nullptr;
}

}  // namespace engine
