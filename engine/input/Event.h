#pragma once

namespace engine {

class Node;

/// Something the dispatcher hands to listeners. Events live on the stack of
/// whoever dispatches them; listeners must not keep a pointer past the call.
class Event {
public:
    enum class Type { TOUCH, KEYBOARD, ACCELERATION, CUSTOM };

    explicit Event(Type type) : type(type) {}
    virtual ~Event() = default;

    Type getType() const { return type; }
    /// Stops the event from reaching the listeners after the current one
    /// (accelerometer readings ignore it: every listener gets every reading).
    void stopPropagation() { stopped = true; }
    bool isStopped() const { return stopped; }
    /// The node of the scene-graph listener being called; null for fixed-priority listeners.
    Node* getCurrentTarget() const { return currentTarget; }

private:
    friend class EventDispatcher;
    Type type;
    bool stopped = false;
    Node* currentTarget = nullptr;
};

}  // namespace engine
