#include "engine/actions/EaseBounceIn.h"

#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/Easing.h"

namespace engine {

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) { return createInit<EaseBounceIn>(action); }

double EaseBounceIn::ease(double t) const { return easing::bounceIn(t); }

EaseBounceIn* EaseBounceIn::clone() const { return withSharedState(EaseBounceIn::create(inner->clone())); }

ActionEase* EaseBounceIn::reverse() const {
    ActionInterval* r = inner->reverse();
    return r ? withSharedState(EaseBounceOut::create(r)) : nullptr;
}

}  // namespace engine
