#include "engine/input/Touch.h"

namespace engine {

void Touch::setTouchInfo(int touchId, Vec2 location) {
    id = touchId;
    previous = current;
    current = location;
}

void Touch::startAt(int touchId, Vec2 location) {
    id = touchId;
    start = previous = current = location;
}

}  // namespace engine
