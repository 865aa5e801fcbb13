#pragma once

#include <cstdint>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vector.h"

namespace engine {

/// Runs actions one after another; its duration is the sum of theirs. An
/// instant action inside fires when the sequence's time reaches it, so a
/// leading call fires at the first step. A child's callback may stop the
/// sequence or remove its node; the sequence then touches nothing further.
class Sequence : public ActionInterval {
public:
    /// `Sequence::create(a, b, c)`; every action must be non-null. A
    /// repeat-forever child is refused (null and a log line): it never ends.
    template <class... Actions>
    static Sequence* create(Actions*... actions) {
        return createWithVector(std::vector<FiniteTimeAction*>{actions...});
    }
    static Sequence* create(const Vector<FiniteTimeAction*>& actions) { return createWithVector(actions.raw()); }
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { updateExact(t); }
    void updateExact(double t) override;
    Sequence* clone() const override;
    /// The reversed children in reverse order; null when a child has no reverse.
    Sequence* reverse() const override;

    const Vector<FiniteTimeAction*>& getActions() const { return actions; }

private:
    enum class State : uint8_t { Idle, Running, Finished, Rewound };
    void stopChildren();

    Vector<FiniteTimeAction*> actions;
    /// The children as interval actions, null for instant ones (looked up once).
    std::vector<ActionInterval*> intervals;
    std::vector<double> starts;
    std::vector<State> states;
    double total = 0.0;
};

}  // namespace engine
