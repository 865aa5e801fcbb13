#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Multiplies the target's scale by (sx, sy) over the duration. The change is
/// added step by step (like MoveBy), so it stacks with other scale changes.
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float sx, float sy);
    bool init(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleBy* clone() const override;
    /// Scales by the reciprocal (null with a log line for a zero factor).
    ScaleBy* reverse() const override;

private:
    float factorX = 1.0f;
    float factorY = 1.0f;
    float startX = 1.0f;
    float startY = 1.0f;
    float deltaX = 0.0f;
    float deltaY = 0.0f;
    float previousX = 1.0f;
    float previousY = 1.0f;
};

}  // namespace engine
