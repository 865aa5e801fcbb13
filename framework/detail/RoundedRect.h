#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {
class DrawNode;
}

namespace framework_detail {

/// Adds a filled rectangle with rounded corners (radius in points, clamped to
/// half the shorter side) from `origin` to `origin + (width, height)`, with an
/// optional border of `borderWidth` points.
void drawRoundedRect(engine::DrawNode* node, engine::Vec2 origin, float width, float height, float radius,
                     const engine::Color4F& fill, float borderWidth, const engine::Color4F& borderColor);

}  // namespace framework_detail
