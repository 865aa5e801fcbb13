#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Turns the target to `degrees` (positive clockwise) the short way round:
/// from a start of 350°, a rotate-to 10° turns 20° and ends at 370°, which
/// draws as 10°. A zero duration turns at the first step.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    float endAngle = 0.0f;
    float startAngle = 0.0f;
    float diff = 0.0f;
};

}  // namespace engine
