#pragma once

#include <cstdint>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vector.h"

namespace engine {

/// Runs actions at the same time; its duration is the longest of theirs, and
/// the shorter ones hold their end state until it is over.
class Spawn : public ActionInterval {
public:
    /// `Spawn::create(a, b)`; every action must be non-null. A repeat-forever
    /// child is refused (null and a log line): it has no length to share.
    template <class... Actions>
    static Spawn* create(Actions*... actions) {
        return createWithVector(std::vector<FiniteTimeAction*>{actions...});
    }
    static Spawn* create(const Vector<FiniteTimeAction*>& actions) { return createWithVector(actions.raw()); }
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { updateExact(t); }
    void updateExact(double t) override;
    Spawn* clone() const override;
    /// The reversed children; null when a child has no reverse.
    Spawn* reverse() const override;

    const Vector<FiniteTimeAction*>& getActions() const { return actions; }

private:
    enum class State : uint8_t { Idle, Running, Finished };
    void stopChildren();

    Vector<FiniteTimeAction*> actions;
    /// The children as interval actions, null for instant ones (looked up once).
    std::vector<ActionInterval*> intervals;
    std::vector<State> states;
};

}  // namespace engine
