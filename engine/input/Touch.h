#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {

/// One finger on the screen, the same object from down to up. Locations are
/// world (design) points, y up.
class Touch : public Ref {
public:
    Touch() = default;
    void setTouchInfo(int touchId, Vec2 location);
    /// Starts a new touch: start, previous and current locations all at `location`.
    void startAt(int touchId, Vec2 location);

    int getID() const { return id; }
    Vec2 getLocation() const { return current; }
    Vec2 getPreviousLocation() const { return previous; }
    Vec2 getStartLocation() const { return start; }
    Vec2 getDelta() const { return current - previous; }

private:
    int id = 0;
    Vec2 current;
    Vec2 previous;
    Vec2 start;
};

}  // namespace engine
