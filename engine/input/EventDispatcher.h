#pragma once

namespace engine {

class Node;

/// Delivers input and custom events to listeners. (Being filled in.)
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    /// Removes every listener registered for `target` (and its descendants when `recursive`).
    void removeEventListenersForTarget(Node* target, bool recursive = false);

    /// The whole-dispatch switch: while off, touches, the back key and
    /// accelerometer readings are dropped (custom events still go through).
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled; }

    /// Delivers the input the host queued since the last frame (first step of the frame).
    void deliverQueuedInput();

private:
    bool enabled = true;
};

}  // namespace engine
