#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {

/// One finger on the screen, the same object from down to up, so listeners may
/// track fingers by identity or by id. Locations are world coordinates in
/// design points, y up.
class Touch : public Ref {
public:
    /// An auto-released touch that starts at `location`.
    static Touch* create(int touchId, Vec2 location);

    Touch() = default;
    /// Moves the finger: the old location becomes the previous one.
    void setTouchInfo(int touchId, Vec2 location);
    /// Starts a new touch: start, previous and current locations all at `location`.
    void startAt(int touchId, Vec2 location);

    int getID() const { return id; }
    /// Where the finger is now.
    Vec2 getLocation() const { return current; }
    /// Where it was before the latest move (the down point until it moves).
    Vec2 getPreviousLocation() const { return previous; }
    /// Where it went down.
    Vec2 getStartLocation() const { return start; }
    /// The latest move: location − previous location.
    Vec2 getDelta() const { return current - previous; }

private:
    int id = 0;
    Vec2 current;
    Vec2 previous;
    Vec2 start;
};

}  // namespace engine
