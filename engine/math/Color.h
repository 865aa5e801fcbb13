/*
 * Defines three plain colour values that convert one way only: 8-bit RGB plus an alpha gives 8-bit
 * RGBA, which scales to floats. No step premultiplies or converts back. The named constants are
 * declared inside their types and defined at the end, and constexpr lets colours be built and
 * compared at compile time.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color4B;
struct Color4F;

/// An 8-bit RGB colour (a tint: white leaves a picture as it is).
struct Color3B {
    // Defaults to white, the neutral tint; the two RGBA types instead start at all zero, which is
    // transparent black.
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(Color3B o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(Color3B o) const { return !(*this == o); }

    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B GRAY;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
};

/// An 8-bit RGBA colour (not premultiplied).
struct Color4B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(Color3B c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    constexpr bool operator==(Color4B o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(Color4B o) const { return !(*this == o); }

    static const Color4B WHITE;
    static const Color4B BLACK;
};

/// A floating-point RGBA colour, components 0..1.
struct Color4F {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Dividing by 255 maps 0 to 0.0 and 255 to exactly 1.0; 166 becomes about 0.651. Explicit, so
    // the conversion shows at the call.
    constexpr explicit Color4F(Color4B c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    constexpr bool operator==(Color4F o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

    static const Color4F WHITE;
    static const Color4F BLACK;
};

// Defined out here because a constexpr static member needs its type complete, which it is not
// inside its own body; inline lets every including source share one definition.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};
inline constexpr Color4F Color4F::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color4F Color4F::BLACK{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace engine
