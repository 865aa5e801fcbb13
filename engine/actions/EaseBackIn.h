#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// Pulls back a little before it goes.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    double ease(double t) const override;
    EaseBackIn* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace engine
