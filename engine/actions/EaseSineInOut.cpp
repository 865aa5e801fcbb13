#include "engine/actions/EaseSineInOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) { return createInit<EaseSineInOut>(action); }

double EaseSineInOut::ease(double t) const { return easing::sineInOut(t); }

EaseSineInOut* EaseSineInOut::clone() const { return withSharedState(EaseSineInOut::create(inner->clone())); }

ActionEase* EaseSineInOut::reverse() const {
    ActionInterval* r = inner->reverse();
    return r ? withSharedState(EaseSineInOut::create(r)) : nullptr;
}

}  // namespace engine
