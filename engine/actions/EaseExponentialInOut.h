#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// Eases in and out exponentially.
class EaseExponentialInOut : public ActionEase {
public:
    static EaseExponentialInOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    double ease(double t) const override;
    EaseExponentialInOut* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace engine
