#include "engine/actions/EaseElasticOut.h"

#include "engine/actions/EaseElasticIn.h"
#include "engine/actions/Easing.h"

namespace engine {

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    return createInit<EaseElasticOut>(action, period);
}

double EaseElasticOut::ease(double t) const { return easing::elasticOut(t, period); }

EaseElasticOut* EaseElasticOut::clone() const {
    return withSharedState(EaseElasticOut::create(inner->clone(), period));
}

ActionEase* EaseElasticOut::reverse() const {
    ActionInterval* r = inner->reverse();
    return r ? withSharedState(EaseElasticIn::create(r, period)) : nullptr;
}

}  // namespace engine
