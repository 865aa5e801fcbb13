#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Texture2D.h"

namespace testing_support {

/// A new w × h texture of one colour, owned by the caller (one reference).
inline engine::Texture2D* solidTexture(int w, int h, uint8_t red) {
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = red;
        rgba[i + 1] = 40;
        rgba[i + 2] = 90;
        rgba[i + 3] = 255;
    }
    auto* texture = new engine::Texture2D();
    texture->initWithRGBA(rgba.data(), rgba.size(), w, h, engine::Texture2D::PixelFormat::RGBA8888, true);
    return texture;
}

}  // namespace testing_support
