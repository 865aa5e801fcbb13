#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// Bounces into the end like a dropped ball.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    double ease(double t) const override;
    EaseBounceOut* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace engine
