#pragma once

#include <cstdint>
#include <vector>

namespace android {

/// The desktop camera's picture when no photo file is configured: a friendly
/// cartoon face on a soft background, drawn with plain code.
class SamplePhoto {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 640;

    /// Opaque RGBA8888 pixels, rows top to bottom; empty for a size below 16×16.
    static std::vector<uint8_t> draw(int width = kWidth, int height = kHeight);
};

}  // namespace android
