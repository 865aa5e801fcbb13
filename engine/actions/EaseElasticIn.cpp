#include "engine/actions/EaseElasticIn.h"

#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/Easing.h"

namespace engine {

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    return createInit<EaseElasticIn>(action, period);
}

double EaseElasticIn::ease(double t) const { return easing::elasticIn(t, period); }

EaseElasticIn* EaseElasticIn::clone() const {
    return withSharedState(EaseElasticIn::create(inner->clone(), period));
}

ActionEase* EaseElasticIn::reverse() const {
    ActionInterval* r = inner->reverse();
    return r ? withSharedState(EaseElasticOut::create(r, period)) : nullptr;
}

}  // namespace engine
