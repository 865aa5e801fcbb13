#pragma once

namespace engine {

/// A blend factor of the GL blend equation (result = src·srcFactor + dst·dstFactor).
enum class BlendFactor {
    ZERO,
    ONE,
    SRC_COLOR,
    ONE_MINUS_SRC_COLOR,
    SRC_ALPHA,
    ONE_MINUS_SRC_ALPHA,
    DST_ALPHA,
    ONE_MINUS_DST_ALPHA,
    DST_COLOR,
    ONE_MINUS_DST_COLOR,
};

/// How a drawn fragment combines with what the target holds. Textures are
/// premultiplied, so the default is (ONE, ONE_MINUS_SRC_ALPHA).
struct BlendFunc {
    BlendFactor src = BlendFactor::ONE;
    BlendFactor dst = BlendFactor::ONE_MINUS_SRC_ALPHA;

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    /// (ONE, ONE_MINUS_SRC_ALPHA): premultiplied colours, the default.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    /// (SRC_ALPHA, ONE_MINUS_SRC_ALPHA): straight colours.
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    /// (SRC_ALPHA, ONE): additive, for particles.
    static const BlendFunc ADDITIVE;
    /// (ONE, ZERO): replaces what is there.
    static const BlendFunc DISABLE;
};

inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFactor::ONE, BlendFactor::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFactor::SRC_ALPHA,
                                                              BlendFactor::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFactor::SRC_ALPHA, BlendFactor::ONE};
inline constexpr BlendFunc BlendFunc::DISABLE{BlendFactor::ONE, BlendFactor::ZERO};

}  // namespace engine
