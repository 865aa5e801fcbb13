#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// Eases in and out along half a cosine.
class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    double ease(double t) const override;
    EaseSineInOut* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace engine
