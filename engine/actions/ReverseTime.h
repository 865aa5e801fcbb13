#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Plays an interval action backwards in time: progress t drives it at 1 − t.
/// Best with absolute actions; the target starts where the inner action would end.
class ReverseTime : public ActionInterval {
public:
    /// Retains `action`; null for a null action.
    static ReverseTime* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ~ReverseTime() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { updateExact(t); }
    void updateExact(double t) override;
    ReverseTime* clone() const override;
    ActionInterval* reverse() const override;

private:
    ActionInterval* inner = nullptr;
};

}  // namespace engine
