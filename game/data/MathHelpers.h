#pragma once

#include <stdlib.h>

#include <vector>

#include "engine/base/Log.h"

// Small random and maths helpers shared by every screen's source file. The
// random draws come from the platform's 48-bit generator (lrand48), seeded once
// at launch.

/// Clamps `value` in place: first up to `min`, then down to `max` (so with
/// min > max the result is max; NaN stays NaN).
inline void clamp(float& value, float min, float max) {
    if (value < min) value = min;
    if (value > max) value = max;
}

/// a + (b − a) × t with t clamped to [0, 1].
inline float lerp(float a, float b, float t) {
    clamp(t, 0.0f, 1.0f);
    return (b - a) * t + a;
}

/// A random integer in [min, max], both ends included. With max < min there
/// is no such integer: the answer is min and a log line.
inline int randomInt(int min, int max) {
    if (max < min) {
        engine::log("randomInt: empty range [%d, %d]", min, max);
        return min;
    }
    long span = static_cast<long>(max) - static_cast<long>(min) + 1;
    return static_cast<int>(min + lrand48() % span);
}

/// min(count, range size) distinct integers of [min, max], ascending.
inline void randomSubset(int count, int min, int max, std::vector<int>& out) {
    out.clear();
    for (long v = min; v <= max; ++v) out.push_back(static_cast<int>(v));
    long removals = static_cast<long>(out.size()) - count;
    for (long i = 0; i < removals && !out.empty(); ++i) {
        int index = randomInt(0, static_cast<int>(out.size()) - 1);
        out.erase(out.begin() + index);
    }
}

/// Splits `total` into `parts` random non-negative parts (one part when
/// `parts` is 0 or 1) that add up to `total`. A negative total cannot be split:
/// it is returned as the single part, with a log line.
inline void randomSplit(int total, unsigned parts, std::vector<int>& out) {
    out.clear();
    if (total < 0) {
        engine::log("randomSplit: negative total %d", total);
        out.push_back(total);
        return;
    }
    int remaining = total;
    for (unsigned i = 1; i < parts; ++i) {
        int r = randomInt(0, remaining);
        out.push_back(r);
        remaining -= r;
    }
    out.push_back(remaining);
}

/// lo ≤ value ≤ hi.
inline bool inRange(int value, int lo, int hi) { return lo <= value && value <= hi; }
