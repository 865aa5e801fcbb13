#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Turns the target by `degrees` (positive clockwise). Each update adds only
/// the change since the previous one, so it stacks with other rotation.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    float angle = 0.0f;
    float startAngle = 0.0f;
    float previousAngle = 0.0f;
};

}  // namespace engine
