#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/math/Color.h"

namespace engine {

/// Changes the target's own colour from its value at the first step to `color`.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    bool init(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

private:
    Color3B endColor;
    Color3B startColor;
};

}  // namespace engine
