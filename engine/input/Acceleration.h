#pragma once

namespace engine {

/// One accelerometer reading: x, y, z in g (device axes, x to the right of the
/// screen), and the game time in seconds at which it was delivered.
struct Acceleration {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double timestamp = 0.0;
};

}  // namespace engine
