#pragma once

#include <cstdint>

#include "engine/math/Vec2.h"

namespace engine {
class Node;
}

namespace widgets_detail {

/// Side in pixels of the render texture a probe draws into.
inline constexpr int kProbeSize = 6;

/// Draws `node` into a fresh 6 × 6 RGBA8888 render texture with `point` (node
/// space) at the texture's (3, 3), and returns the alpha of the texture's
/// top-left pixel — which lies up and to the left of `point`. The node's anchor
/// point and position are restored before returning. 0 without a renderer or
/// for a node without content.
uint8_t probeTopLeftAlpha(engine::Node* node, const engine::Vec2& point);

}  // namespace widgets_detail
