#pragma once

#include <cstddef>

namespace engine {

class Action;
class Node;

/// Runs the actions of every target, one step per frame. The director owns one
/// and registers `update` with the scheduler at system priority.
///
/// Timing: nothing steps when it is added; an action's first step (where it
/// starts) is at the next update, and an action added during an update first
/// steps at the next one. Targets are stepped in the order they first got
/// actions, each target's actions in the order they were added.
///
/// Ownership: the table holds one reference on each action. Targets are not
/// retained between frames (a node that dies removes its actions, which the
/// node's destructor does); during each step the manager holds a reference on
/// the action and its target, so a step may remove or destroy its node, stop
/// actions or run actions.
class ActionManager {
public:
    ActionManager();
    /// Unbinds every action without stopping it (targets may be gone by then).
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Retains the action and queues it on `target`; it starts at its first
    /// step. `paused` applies when the target has no actions yet (a node that
    /// is not running passes true); otherwise the target's state holds.
    /// An action that is running (queued or not done) is refused with a log
    /// line; clone templates. A finished or stopped action may be added again.
    void addAction(Action* action, Node* target, bool paused);
    /// Stops every action of every target.
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    /// Stops one action (nothing when it is not in this manager's table).
    void removeAction(Action* action);
    /// Stops the target's first action (in the order added) with `tag`.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    /// The target's first action with `tag`, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    /// Actions in the target's table, including those waiting for their first step.
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    /// Pauses one target's actions only (its listeners and timers go on); paused
    /// time does not count. A target without actions keeps no paused state.
    void pauseTarget(Node* target);
    /// A target that waited since before the current update (a node entering
    /// during it) steps from the next update.
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    /// One frame of `dt` seconds.
    void update(float dt);

private:
    void clear(bool stopActions);

    struct Impl;
    Impl* impl;
};

}  // namespace engine
