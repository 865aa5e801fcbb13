/*
 * A small value type for extents, with componentwise arithmetic usable in constant expressions.
 */
#pragma once

#include "engine/math/Vec2.h"

namespace engine {

/// A width and height in design points.
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    // Explicit both ways, so a point never silently passes for a size.
    constexpr explicit Size(Vec2 v) : width(v.x), height(v.y) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr Size operator+(Size o) const { return {width + o.width, height + o.height}; }
    // Not clamped: {1, 2} - {3, 1} gives {-2, 1}.
    constexpr Size operator-(Size o) const { return {width - o.width, height - o.height}; }
    constexpr bool operator==(Size o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(Size o) const { return !(*this == o); }
    constexpr explicit operator Vec2() const { return {width, height}; }

    static const Size ZERO;
};

// Defined out here because Size is incomplete inside its own body; inline lets many sources
// include it.
inline constexpr Size Size::ZERO{0.0f, 0.0f};

}  // namespace engine
