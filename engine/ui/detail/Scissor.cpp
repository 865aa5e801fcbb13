/*
 * Clips drawing for the lifetime of a stack object: the constructor pushes the transformed
 * rectangle and the destructor pops it again.
 */
#include "engine/ui/detail/Scissor.h"

#include "engine/render/Renderer.h"

namespace engine::ui::detail {

ScopedScissor::ScopedScissor(Renderer* r, const AffineTransform& nodeToWorld, const Size& size) : renderer(r) {
    if (!renderer) return;
    renderer->pushScissor(nodeToWorld.apply(Rect(0.0f, 0.0f, size.width, size.height)));
}

ScopedScissor::~ScopedScissor() {
    if (renderer) renderer->popScissor();
}

}  // namespace engine::ui::detail
