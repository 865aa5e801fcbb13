#pragma once

#include "engine/input/Event.h"

namespace engine {

/// The keys the hosts report. KEY_BACK is the phone's back key (the desktop
/// host maps Escape and Backspace to it).
enum class KeyCode {
    KEY_NONE,
    KEY_BACK,
    KEY_MENU,
    KEY_ENTER,
    KEY_SPACE,
    KEY_LEFT_ARROW,
    KEY_RIGHT_ARROW,
    KEY_UP_ARROW,
    KEY_DOWN_ARROW,
};

/// A key going down or up.
class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode key, bool pressed) : Event(Type::KEYBOARD), key(key), pressed(pressed) {}

    KeyCode getKeyCode() const { return key; }
    bool isPressed() const { return pressed; }

private:
    KeyCode key;
    bool pressed;
};

}  // namespace engine
