#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// Bounces at both ends.
class EaseBounceInOut : public ActionEase {
public:
    static EaseBounceInOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    double ease(double t) const override;
    EaseBounceInOut* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace engine
