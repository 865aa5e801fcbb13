#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// Overshoots the end a little and comes back.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    double ease(double t) const override;
    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace engine
