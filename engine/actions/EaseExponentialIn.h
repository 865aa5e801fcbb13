#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// Eases in exponentially (2^(10(t − 1))).
class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    double ease(double t) const override;
    EaseExponentialIn* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace engine
