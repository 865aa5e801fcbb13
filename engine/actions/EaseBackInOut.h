#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// Pulls back, then overshoots.
class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    double ease(double t) const override;
    EaseBackInOut* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace engine
