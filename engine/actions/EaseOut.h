#pragma once

#include "engine/actions/EaseRateAction.h"

namespace engine {

/// Eases out with the curve t^(1/rate).
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    double ease(double t) const override;
    EaseOut* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace engine
