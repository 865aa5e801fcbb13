#include "engine/actions/EaseBounceInOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) {
    return createInit<EaseBounceInOut>(action);
}

double EaseBounceInOut::ease(double t) const { return easing::bounceInOut(t); }

EaseBounceInOut* EaseBounceInOut::clone() const {
    return withSharedState(EaseBounceInOut::create(inner->clone()));
}

ActionEase* EaseBounceInOut::reverse() const {
    ActionInterval* r = inner->reverse();
    return r ? withSharedState(EaseBounceInOut::create(r)) : nullptr;
}

}  // namespace engine
