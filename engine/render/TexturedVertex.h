#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

/// One vertex as the renderer batches it: a position in the current target's
/// design points (world space), a premultiplied colour and texture coordinates
/// (0..1, v = 0 at the first uploaded row).
struct TexturedVertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};

/// Four corners of a quad: bottom-left, bottom-right, top-left, top-right.
struct TexturedQuad {
    TexturedVertex bl;
    TexturedVertex br;
    TexturedVertex tl;
    TexturedVertex tr;
};

}  // namespace engine
