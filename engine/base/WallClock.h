#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// Seconds and microseconds since the epoch, like gettimeofday().
struct WallTime {
    int64_t seconds = 0;
    int64_t microseconds = 0;
};

/// The wall clock for file names and seeds; frames never read it.
WallTime wallClockNow();
/// Pins the clock (tests); an empty function restores the real one.
void setWallClockSource(std::function<WallTime()> source);

}  // namespace engine
