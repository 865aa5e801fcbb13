#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// Eases out exponentially (1 − 2^(−10t)).
class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    double ease(double t) const override;
    EaseExponentialOut* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace engine
