#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// Straight RGBA with soft gradients, some noise and, when asked, round
// transparent edges, so that the codecs and the rasteriser see something like
// real art. The same seed gives the same pixels in every benchmark.
inline std::vector<uint8_t> artPixels(int w, int h, bool roundAlpha, unsigned seed) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    unsigned state = seed;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = uint8_t((x * 255) / std::max(1, w - 1));
            p[1] = uint8_t((y * 255) / std::max(1, h - 1));
            p[2] = uint8_t(128 + int((state >> 24) & 31) - 16);
            float dx = (x + 0.5f) / w - 0.5f;
            float dy = (y + 0.5f) / h - 0.5f;
            float r = std::sqrt(dx * dx + dy * dy) * 2.0f;
            p[3] = roundAlpha ? uint8_t(r < 0.9f ? 255 : r < 1.0f ? 255 * (1.0f - r) * 10.0f : 0) : 255;
        }
    }
    return px;
}
