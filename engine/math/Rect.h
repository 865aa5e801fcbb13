/*
 * Computes edges, centre, overlap and union of a rectangle stored as origin plus size. The far
 * edges are added up on each call, and the tests and the union rely on them. Width and height must
 * therefore not be negative, since nothing here normalises them.
 */
#pragma once

#include <algorithm>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

/// An axis-aligned rectangle: origin at the lower-left corner, y up.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr Vec2 getCenter() const { return {getMidX(), getMidY()}; }

    /// Edges count as inside.
    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Fails only when one rectangle lies wholly beyond the other on some axis. The comparisons are
    // strict, so touching counts: x spans 0..10 and 10..20 intersect.
    constexpr bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    /// The smallest rectangle holding both.
    Rect unionWithRect(const Rect& r) const {
        float minX = std::min(getMinX(), r.getMinX());
        float minY = std::min(getMinY(), r.getMinY());
        float maxX = std::max(getMaxX(), r.getMaxX());
        float maxY = std::max(getMaxY(), r.getMaxY());
        // Edges back to a size: x spans 0..10 and 5..20 give width 20. An empty rectangle still
        // counts, so a union with ZERO stretches to the origin.
        return {minX, minY, maxX - minX, maxY - minY};
    }
    constexpr bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    constexpr bool operator==(const Rect& r) const { return equals(r); }

    static const Rect ZERO;
};

inline constexpr Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
