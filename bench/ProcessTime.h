#pragma once

#include <sys/resource.h>

#include <chrono>

// Wall time and the CPU time of every thread of the process (the GL driver
// rasterises on threads of its own), so that a frame's whole cost shows even
// when a busy machine makes wall times noisy.
struct ProcessTime {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    double cpuMs = now();

    static double now() {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return (double(u.ru_utime.tv_sec) + double(u.ru_stime.tv_sec)) * 1000.0 +
               (double(u.ru_utime.tv_usec) + double(u.ru_stime.tv_usec)) / 1000.0;
    }
    double wallMsSince() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count();
    }
    double cpuMsSince() const { return now() - cpuMs; }
};
