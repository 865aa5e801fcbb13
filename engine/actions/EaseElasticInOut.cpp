#include "engine/actions/EaseElasticInOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
    return createInit<EaseElasticInOut>(action, period);
}

double EaseElasticInOut::ease(double t) const { return easing::elasticInOut(t, period); }

EaseElasticInOut* EaseElasticInOut::clone() const {
    return withSharedState(EaseElasticInOut::create(inner->clone(), period));
}

ActionEase* EaseElasticInOut::reverse() const {
    ActionInterval* r = inner->reverse();
    return r ? withSharedState(EaseElasticInOut::create(r, period)) : nullptr;
}

}  // namespace engine
