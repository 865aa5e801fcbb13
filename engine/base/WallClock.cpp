/*
 * Answers from the installed source when there is one, otherwise from gettimeofday(). Both
 * functions share one function-local static, built on first use and read without a lock.
 */
#include "engine/base/WallClock.h"

#include <sys/time.h>

namespace engine {

namespace {
std::function<WallTime()>& clockSource() {
    static std::function<WallTime()> source;
    return source;
}
}  // namespace

WallTime wallClockNow() {
    if (clockSource()) return clockSource()();
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return {static_cast<int64_t>(tv.tv_sec), static_cast<int64_t>(tv.tv_usec)};
}

void setWallClockSource(std::function<WallTime()> source) { clockSource() = std::move(source); }

}  // namespace engine
