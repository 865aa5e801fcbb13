#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Changes the target's own opacity (0..255) from its value at the first step
/// to `opacity`, rounding to the nearest step.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    uint8_t endOpacity = 255;
    uint8_t startOpacity = 255;
};

}  // namespace engine
