#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Drives an inner interval action along an easing curve: the inner action
/// gets `ease(t)` instead of t (same duration). Curves are in Easing.h.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    /// Retains `action`; false for a null action, and false with a log line
    /// for a repeat-forever (it has no progress to ease).
    bool initWithAction(ActionInterval* action);
    ActionInterval* getInnerAction() const { return inner; }

    /// The curve: progress t → eased progress.
    virtual double ease(double t) const = 0;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { updateExact(t); }
    void updateExact(double t) override;
    ActionEase* clone() const override = 0;
    /// The mirrored curve (in ↔ out; in-out stays) around the inner action's
    /// reverse; null when the inner action has none.
    ActionEase* reverse() const override = 0;

protected:
    ActionEase() = default;
    ActionInterval* inner = nullptr;
};

}  // namespace engine
