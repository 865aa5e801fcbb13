#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Runs an action `times` times in a row; each round restarts it from the
/// target's state at that moment, exactly at the round's start time (rounds
/// do not drift with the frame rate).
class Repeat : public ActionInterval {
public:
    /// Retains `action`; null for a null action.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { updateExact(t); }
    void updateExact(double t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return inner; }
    unsigned getTimes() const { return times; }

private:
    void applyInner(double t);

    FiniteTimeAction* inner = nullptr;
    ActionInterval* innerInterval = nullptr;
    unsigned times = 1;
    unsigned completed = 0;
    bool innerStarted = false;
};

}  // namespace engine
