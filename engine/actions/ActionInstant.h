#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

/// An action of zero duration: its effect (in `update`) happens at its first
/// step, or inside a sequence when the sequence's time reaches it.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override;

protected:
    ActionInstant() = default;

private:
    bool done = false;
};

}  // namespace engine
