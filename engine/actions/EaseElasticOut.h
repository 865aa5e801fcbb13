#pragma once

#include "engine/actions/EaseElastic.h"

namespace engine {

/// Overshoots and settles like a spring.
class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = kDefaultPeriod);
    double ease(double t) const override;
    EaseElasticOut* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace engine
