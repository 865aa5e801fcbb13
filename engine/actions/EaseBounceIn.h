#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// Bounces off the start before it goes.
class EaseBounceIn : public ActionEase {
public:
    static EaseBounceIn* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    double ease(double t) const override;
    EaseBounceIn* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace engine
