#pragma once

#include "engine/actions/EaseElastic.h"

namespace engine {

/// Springs at both ends.
class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = kDefaultPeriod);
    double ease(double t) const override;
    EaseElasticInOut* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace engine
