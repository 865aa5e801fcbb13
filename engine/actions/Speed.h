#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ActionInterval;

/// Runs an interval action faster (speed > 1) or slower (0 < speed < 1).
/// The speed may change while it runs.
class Speed : public Action {
public:
    /// Retains `inner`; null for a null action.
    static Speed* create(ActionInterval* inner, float speed);
    bool init(ActionInterval* inner, float speed);
    ~Speed() override;

    float getSpeed() const { return speed; }
    void setSpeed(float s) { speed = s; }
    ActionInterval* getInnerAction() const { return inner; }

    Speed* clone() const override;
    Speed* reverse() const override;
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

private:
    ActionInterval* inner = nullptr;
    float speed = 1.0f;
};

}  // namespace engine
