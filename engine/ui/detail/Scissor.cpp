#include "engine/ui/detail/Scissor.h"

#include "engine/render/Renderer.h"

namespace engine::ui::detail {

ScopedScissor::ScopedScissor(Renderer* r, const AffineTransform& nodeToWorld, const Size& size) : renderer(r) {
    if (!renderer) return;
    (void)nodeToWorld;
    (void)size;
}

ScopedScissor::~ScopedScissor() {}

}  // namespace engine::ui::detail
