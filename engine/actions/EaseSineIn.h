#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// Eases in along a quarter sine.
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    double ease(double t) const override;
    EaseSineIn* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace engine
