#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "framework/SingleTon.h"

namespace engine {
class EventListenerCustom;
class EventListenerKeyboard;
class Node;
}  // namespace engine

/// Turns the Android back key into the custom event "onBack" and offers it to
/// the registered handlers front-most node first, stopping at the first that
/// returns true. A handler is tied to a node: it hears nothing while the node
/// is off stage. The key itself obeys the dispatcher's whole-input switch.
class KeyBackEvent : public SingleTon<KeyBackEvent> {
public:
    static constexpr const char* kEventName = "onBack";
    using Handler = std::function<bool()>;

    KeyBackEvent();
    ~KeyBackEvent();

    /// Adds a handler for `node` (a node may have several).
    void addBackEvent(const Handler& handler, engine::Node* node);
    /// Removes every back handler of `node` (its other listeners stay).
    void removeEvent(engine::Node* node);

private:
    /// Installs the key listener on the current director's dispatcher when it is not there yet.
    void ensureKeyListener();

    engine::EventListenerKeyboard* keyListener = nullptr;
    uint64_t installedOn = 0;
    std::map<engine::Node*, std::vector<engine::EventListenerCustom*>> handlers;  // retained
};
