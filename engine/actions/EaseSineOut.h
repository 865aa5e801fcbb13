#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// Eases out along a quarter sine.
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    double ease(double t) const override;
    EaseSineOut* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace engine
