#pragma once

#include "engine/actions/EaseRateAction.h"

namespace engine {

/// Eases in with the curve t^rate.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    double ease(double t) const override;
    EaseIn* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace engine
