#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Restarts an interval action each time it ends, for ever. The time by which
/// a frame overshoots the end of a round counts towards the next round, so
/// rounds stay on their exact schedule. An inner action of zero duration runs
/// once per frame. Never done; stop it by tag, by itself or with the node.
class RepeatForever : public ActionInterval {
public:
    /// Retains `action`; null for a null action.
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ~RepeatForever() override;

    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void advance(double dt) override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

    ActionInterval* getInnerAction() const { return inner; }

private:
    ActionInterval* inner = nullptr;
};

}  // namespace engine
