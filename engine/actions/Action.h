#pragma once

#include "engine/base/Ref.h"

namespace engine {

class ActionManager;
class Node;

/// Something that changes a node over time. The action manager starts it at
/// its first update (`startWithTarget`), then calls `step(dt)` once per frame
/// until `isDone()`, then `stop()`. The target is not retained by the action;
/// the manager keeps it alive while the action is in its table.
/// One action object runs on one target at a time: clone templates.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    /// A fresh, auto-released action with the same parameters and tag.
    virtual Action* clone() const = 0;
    /// The action that undoes this one (auto-released), or null with a log line
    /// for kinds that have no reverse.
    virtual Action* reverse() const;

    virtual bool isDone() const;
    /// Binds the target and resets the run state; may be called again to restart.
    virtual void startWithTarget(Node* target);
    /// Ends the run and unbinds the target. Safe to call from inside the
    /// action's own step (a callback that stops its node's actions).
    virtual void stop();
    /// Advances by `dt` seconds.
    virtual void step(float dt);
    /// Applies progress `t` (0 at the start, 1 at the end; eased curves may
    /// overshoot both).
    virtual void update(float t);

    Node* getTarget() const { return target; }
    void setTarget(Node* t) { target = t; }
    Node* getOriginalTarget() const { return originalTarget; }
    void setOriginalTarget(Node* t) { originalTarget = t; }
    int getTag() const { return tag; }
    void setTag(int t) { tag = t; }

    /// True from `addAction` (or `startWithTarget`) until the action is done or
    /// stopped; such an action cannot be added to a manager again.
    bool isRunning() const { return target != nullptr && (awaitingStart || !isDone()); }

protected:
    Action() = default;
    /// Copies the parameters every action shares (the tag) into a clone.
    template <class T>
    T* withSharedState(T* copy) const {
        if (copy) copy->setTag(tag);
        return copy;
    }
    /// Changes whenever the action stops, so that a composite can tell that a
    /// child's callback stopped it (and must not touch its children further).
    unsigned getStopCount() const { return stopCount; }

    Node* target = nullptr;
    Node* originalTarget = nullptr;
    int tag = kInvalidTag;

private:
    friend class ActionManager;
    unsigned stopCount = 0;
    /// Set while the action waits in a manager's table for its first step.
    bool awaitingStart = false;
    /// The manager whose table holds the action, if any.
    ActionManager* manager = nullptr;
};

}  // namespace engine
