#pragma once

#include "engine/math/Vec2.h"

namespace engine {

/// A bone's animated pose relative to its setup pose: offsets for position
/// and rotation, factors for scale, and the opacity of its display.
struct BoneTween {
    Vec2 offset;
    /// Degrees, clockwise, added to the setup rotation.
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    /// 0–255.
    float opacity = 255.0f;

    /// The straight mix a + (b − a) × t of every value.
    static BoneTween lerp(const BoneTween& a, const BoneTween& b, float t) {
        BoneTween r;
        r.offset = a.offset + (b.offset - a.offset) * t;
        r.rotation = a.rotation + (b.rotation - a.rotation) * t;
        r.scaleX = a.scaleX + (b.scaleX - a.scaleX) * t;
        r.scaleY = a.scaleY + (b.scaleY - a.scaleY) * t;
        r.opacity = a.opacity + (b.opacity - a.opacity) * t;
        return r;
    }
};

}  // namespace engine
