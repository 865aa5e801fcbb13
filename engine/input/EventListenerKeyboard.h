#pragma once

#include <functional>

#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListener.h"

namespace engine {

/// Gets key presses and releases (the back key among them), front-most first;
/// `Event::stopPropagation` keeps a key from the listeners after this one.
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

    bool init() { return true; }

    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

}  // namespace engine
