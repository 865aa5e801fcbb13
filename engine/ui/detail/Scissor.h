#pragma once

#include "engine/math/AffineTransform.h"
#include "engine/math/Size.h"

namespace engine {
class Renderer;
}

namespace engine::ui::detail {

/// Limits drawing to the on-screen bounding box of the rectangle (0, 0, size)
/// under `nodeToWorld` until the object dies. Without a renderer it does nothing.
class ScopedScissor {
public:
    ScopedScissor(Renderer* renderer, const AffineTransform& nodeToWorld, const Size& size);
    ~ScopedScissor();
    ScopedScissor(const ScopedScissor&) = delete;
    ScopedScissor& operator=(const ScopedScissor&) = delete;

private:
    Renderer* renderer = nullptr;
};

}  // namespace engine::ui::detail
