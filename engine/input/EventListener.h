#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// The base of all listeners. The dispatcher retains a listener while it is
/// registered; the same object may be removed and registered again any number
/// of times (widgets do it at every exit and enter).
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, ACCELERATION, CUSTOM };

    Type getType() const { return type; }

    /// A disabled listener receives nothing. Disabling a touch listener also
    /// drops the touches it has claimed: re-enabled while the finger is still
    /// down, it does not resume following that finger.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled; }

    /// True between a registration and its removal.
    bool isRegistered() const { return registered; }
    /// The node of a scene-graph registration, else null.
    Node* getSceneGraphNode() const { return node; }
    /// The priority of a fixed-priority registration, else 0.
    int getFixedPriority() const { return fixedPriority; }

protected:
    explicit EventListener(Type type) : type(type) {}

private:
    friend class EventDispatcher;

    Type type;
    bool enabled = true;
    bool registered = false;
    Node* node = nullptr;
    int fixedPriority = 0;
    // Registration stamp: ties between listeners of one node, or of one fixed
    // priority, go by registration order.
    uint64_t registrationOrder = 0;
    // Bumped at every disable; a touch claim made under an older epoch is void.
    uint64_t enableEpoch = 0;
};

}  // namespace engine
