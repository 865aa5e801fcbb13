#pragma once

#include <algorithm>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

/// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    constexpr AffineTransform() = default;
    constexpr AffineTransform(float a_, float b_, float c_, float d_, float tx_, float ty_)
        : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const {
        Vec2 p1 = apply(Vec2{r.getMinX(), r.getMinY()});
        Vec2 p2 = apply(Vec2{r.getMaxX(), r.getMinY()});
        Vec2 p3 = apply(Vec2{r.getMinX(), r.getMaxY()});
        Vec2 p4 = apply(Vec2{r.getMaxX(), r.getMaxY()});
        float minX = std::min({p1.x, p2.x, p3.x, p4.x});
        float maxX = std::max({p1.x, p2.x, p3.x, p4.x});
        float minY = std::min({p1.y, p2.y, p3.y, p4.y});
        float maxY = std::max({p1.y, p2.y, p3.y, p4.y});
        return {minX, minY, maxX - minX, maxY - minY};
    }
    /// this applied after `first`: (this ∘ first)(p) = this(first(p)).
    constexpr AffineTransform after(const AffineTransform& first) const {
        return {a * first.a + c * first.b,   b * first.a + d * first.b,
                a * first.c + c * first.d,   b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }
    /// The inverse; a singular transform (a zero scale) inverts to identity.
    AffineTransform inverse() const {
        float det = a * d - b * c;
        if (det == 0.0f) return {};
        float inv = 1.0f / det;
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }

    static const AffineTransform IDENTITY;
};

inline constexpr AffineTransform AffineTransform::IDENTITY{};

}  // namespace engine
