#pragma once

#include <cstddef>

namespace engine {

class Action;
class Node;

/// Runs the actions of every target, one step per frame. The director owns one
/// and registers `update` with the scheduler at system priority.
/// An action added during an update first steps at the next update.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Retains the action and starts it on `target`. An action object that is
    /// already running on a target is refused with a log line (clone templates).
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    /// Pauses one target's actions only (its listeners and timers go on).
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Impl;
    Impl* impl;
};

}  // namespace engine
