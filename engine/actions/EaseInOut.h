#pragma once

#include "engine/actions/EaseRateAction.h"

namespace engine {

/// Eases in and out with a rate curve on each half.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    double ease(double t) const override;
    EaseInOut* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace engine
