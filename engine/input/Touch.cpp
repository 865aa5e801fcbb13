/*
 * Builds auto-released touches and shifts their locations as they move.
 */
#include "engine/input/Touch.h"

namespace engine {

Touch* Touch::create(int touchId, Vec2 location) {
    auto* touch = new Touch();
    touch->startAt(touchId, location);
    touch->autorelease();
    return touch;
}

void Touch::setTouchInfo(int touchId, Vec2 location) {
    id = touchId;
    // Saved before current is overwritten, or getDelta would return zero.
    previous = current;
    current = location;
}

void Touch::startAt(int touchId, Vec2 location) {
    id = touchId;
    start = previous = current = location;
}

}  // namespace engine
