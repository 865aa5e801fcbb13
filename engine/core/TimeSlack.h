#pragma once

namespace engine {

/// Seconds by which summed frame steps may fall short of a time yet reach it; far below one 1/60 s step.
inline constexpr double kTimeSlack = 1e-4;

}  // namespace engine
