#include "engine/actions/EaseSineOut.h"

#include "engine/actions/EaseSineIn.h"
#include "engine/actions/Easing.h"

namespace engine {

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return createInit<EaseSineOut>(action); }

double EaseSineOut::ease(double t) const { return easing::sineOut(t); }

EaseSineOut* EaseSineOut::clone() const { return withSharedState(EaseSineOut::create(inner->clone())); }

ActionEase* EaseSineOut::reverse() const {
    ActionInterval* r = inner->reverse();
    return r ? withSharedState(EaseSineIn::create(r)) : nullptr;
}

}  // namespace engine
