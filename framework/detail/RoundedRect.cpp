/*
 * Approximates a rounded rectangle by a single polygon made of four corner arcs; the straight
 * sides are simply the edges between neighbouring arcs.
 */
#include "framework/detail/RoundedRect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/DrawNode.h"

namespace framework_detail {

void drawRoundedRect(engine::DrawNode* node, engine::Vec2 origin, float width, float height, float radius,
                     const engine::Color4F& fill, float borderWidth, const engine::Color4F& borderColor) {
    if (!node || width <= 0.0f || height <= 0.0f) return;
    constexpr int kCornerSegments = 8;
    constexpr float kQuarter = 1.5707963f;
    // A larger radius would make opposite corners overlap. For 170 x 72 the limit is 36, so a
    // radius of 28.8 stays and 50 becomes 36.
    const float r = std::clamp(radius, 0.0f, std::min(width, height) * 0.5f);
    // Corner centres counter-clockwise from the lower right, each sweeping its quarter.
    const engine::Vec2 centres[4] = {{origin.x + width - r, origin.y + r},
                                     {origin.x + width - r, origin.y + height - r},
                                     {origin.x + r, origin.y + height - r},
                                     {origin.x + r, origin.y + r}};
    std::vector<engine::Vec2> points;
    points.reserve(4 * (kCornerSegments + 1));
    for (int corner = 0; corner < 4; ++corner) {
        // The arcs start at -90, 0, 90 and 180 degrees, matching the order of `centres`.
        const float start = -kQuarter + kQuarter * float(corner);
        // Both ends of the arc are included, giving 9 points a corner and 36 in all, as reserved
        // above.
        for (int i = 0; i <= kCornerSegments; ++i) {
            const float a = start + kQuarter * float(i) / float(kCornerSegments);
            points.push_back(centres[corner] + engine::Vec2{r * std::cos(a), r * std::sin(a)});
        }
    }
    node->drawPolygon(points.data(), int(points.size()), fill, borderWidth, borderColor);
}

}  // namespace framework_detail
