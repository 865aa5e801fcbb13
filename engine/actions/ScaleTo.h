#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Scales the target from its scale at the first step to (sx, sy).
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float sx, float sy);
    bool init(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

private:
    float endX = 1.0f;
    float endY = 1.0f;
    float startX = 1.0f;
    float startY = 1.0f;
};

}  // namespace engine
