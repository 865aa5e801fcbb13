#pragma once

#include "engine/actions/EaseElastic.h"

namespace engine {

/// Winds up like a spring before it goes.
class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = kDefaultPeriod);
    double ease(double t) const override;
    EaseElasticIn* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace engine
