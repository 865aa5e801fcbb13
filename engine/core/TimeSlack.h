#pragma once

namespace engine {

/// Seconds by which summed frame steps may fall short of a time and still reach it (60 steps of 1/60 s make 1.0 s); far below one step.
inline constexpr double kTimeSlack = 1e-4;

}  // namespace engine
