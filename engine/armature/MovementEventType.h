#pragma once

namespace engine {

/// What a movement reports to the armature's movement-event callback.
enum class MovementEventType {
    /// `play` started the movement.
    START,
    /// A movement played once reached its last frame (sent once).
    COMPLETE,
    /// A looping movement wrapped from its last frame back to frame 0 (sent at every wrap).
    LOOP_COMPLETE,
};

}  // namespace engine
