#include "engine/actions/EaseBounceOut.h"

#include "engine/actions/EaseBounceIn.h"
#include "engine/actions/Easing.h"

namespace engine {

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) { return createInit<EaseBounceOut>(action); }

double EaseBounceOut::ease(double t) const { return easing::bounceOut(t); }

EaseBounceOut* EaseBounceOut::clone() const { return withSharedState(EaseBounceOut::create(inner->clone())); }

ActionEase* EaseBounceOut::reverse() const {
    ActionInterval* r = inner->reverse();
    return r ? withSharedState(EaseBounceIn::create(r)) : nullptr;
}

}  // namespace engine
