#include "engine/actions/EaseSineIn.h"

#include "engine/actions/EaseSineOut.h"
#include "engine/actions/Easing.h"

namespace engine {

EaseSineIn* EaseSineIn::create(ActionInterval* action) { return createInit<EaseSineIn>(action); }

double EaseSineIn::ease(double t) const { return easing::sineIn(t); }

EaseSineIn* EaseSineIn::clone() const { return withSharedState(EaseSineIn::create(inner->clone())); }

ActionEase* EaseSineIn::reverse() const {
    ActionInterval* r = inner->reverse();
    return r ? withSharedState(EaseSineOut::create(r)) : nullptr;
}

}  // namespace engine
