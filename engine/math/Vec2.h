#pragma once

#include <cmath>

namespace engine {

/// A point or vector in design points (y up).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(Vec2 o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(Vec2 o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    float lengthSquared() const { return x * x + y * y; }
    float distance(Vec2 o) const { return (*this - o).length(); }
    float distanceSquared(Vec2 o) const { return (*this - o).lengthSquared(); }
    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    /// z of the 3D cross product (this, 0) × (o, 0).
    constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
    /// Direction in radians from +x, counter-clockwise, in (−π, π]; 0 for the zero vector.
    float getAngle() const { return std::atan2(y, x); }
    /// Unsigned angle between two vectors in radians; 0 when either is zero.
    static float angle(Vec2 a, Vec2 b) {
        float la = a.length();
        float lb = b.length();
        if (la == 0.0f || lb == 0.0f) return 0.0f;
        float c = a.dot(b) / (la * lb);
        c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
        return std::acos(c);
    }
    Vec2 getNormalized() const {
        float l = length();
        return l == 0.0f ? Vec2{} : Vec2{x / l, y / l};
    }
    constexpr Vec2 getMidpoint(Vec2 o) const { return {(x + o.x) * 0.5f, (y + o.y) * 0.5f}; }
    /// Rotated counter-clockwise by `radians` about the origin.
    Vec2 rotateByAngle(Vec2 pivot, float radians) const {
        float c = std::cos(radians);
        float s = std::sin(radians);
        Vec2 d = *this - pivot;
        return pivot + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
    }
    constexpr bool isZero() const { return x == 0.0f && y == 0.0f; }

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
};

inline constexpr Vec2 Vec2::ZERO{0.0f, 0.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.0f, 0.0f};

inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

/// A 3-component vector, for the few cross products the widgets need.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
};

using Point = Vec2;

}  // namespace engine
