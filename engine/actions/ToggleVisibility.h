#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

/// Flips the target's visible flag.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    void update(float t) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
};

}  // namespace engine
