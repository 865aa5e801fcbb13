#pragma once

#include "engine/actions/FiniteTimeAction.h"
#include "engine/core/TimeSlack.h"

namespace engine {

/// An action spread over its duration. Elapsed time counts from the first
/// step and includes that step's dt; the action is done once the elapsed time
/// reaches the duration less kTimeSlack, and its last update is exactly
/// `update(1)`. A zero duration applies fully at the first step.
class ActionInterval : public FiniteTimeAction {
public:
    /// `duration` in seconds; negative durations count as 0.
    bool initWithDuration(float duration);

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) final { advance(dt); }
    /// Advances by `dt` seconds; time is kept in double so that loops and long
    /// sequences land on the frame they should.
    virtual void advance(double dt);
    /// `update` with double progress; composites override it to place their
    /// children exactly, everything else forwards to `update`.
    virtual void updateExact(double t) { update(static_cast<float>(t)); }
    double getElapsed() const { return elapsed; }

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override;

protected:
    ActionInterval() = default;
    double elapsed = 0.0;
    bool stepped = false;
};

}  // namespace engine
