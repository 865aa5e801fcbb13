#pragma once

#include <string>

#include "engine/base/Value.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/BlendFunc.h"

namespace engine {

/// Everything that shapes a particle system: the keys of a particle plist
/// (docs/formats.md, section 3) with their defaults. Each variance widens its
/// value to value ± variance, drawn per particle.
struct ParticleDefinition {
    enum class EmitterMode { GRAVITY, RADIUS };
    enum class PositionType {
        /// Particles stay in the world where they were born.
        FREE,
        /// Particles follow the emitter's parent, not the emitter.
        RELATIVE,
        /// Particles move with the emitter node.
        GROUPED,
    };
    /// `duration` value of an emitter that never stops.
    static constexpr float kDurationInfinity = -1.0f;
    /// `finishSize` value that keeps the start size.
    static constexpr float kStartSizeEqualToEndSize = -1.0f;

    EmitterMode emitterMode = EmitterMode::GRAVITY;
    int maxParticles = 0;
    /// Seconds of emission; kDurationInfinity emits forever.
    float duration = kDurationInfinity;
    /// Particles per second; < 0 means maxParticles / life.
    float emissionRate = -1.0f;
    /// Seconds; clamped to at least 0.01.
    float life = 1.0f, lifeVar = 0.0f;
    /// Degrees counter-clockwise from +x.
    float angle = 0.0f, angleVar = 0.0f;
    /// Spawn spread around the emitter, points.
    Vec2 positionVar;
    /// Diameters in points.
    float startSize = 16.0f, startSizeVar = 0.0f;
    float endSize = kStartSizeEqualToEndSize, endSizeVar = 0.0f;
    /// Straight (not premultiplied) colours, components 0..1.
    Color4F startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color4F startColorVar{0.0f, 0.0f, 0.0f, 0.0f};
    Color4F endColor{1.0f, 1.0f, 1.0f, 0.0f};
    Color4F endColorVar{0.0f, 0.0f, 0.0f, 0.0f};
    /// Spin in degrees clockwise.
    float startSpin = 0.0f, startSpinVar = 0.0f;
    float endSpin = 0.0f, endSpinVar = 0.0f;
    /// The file's factors; see ParticleSystem for how they meet premultiplied textures.
    BlendFunc blend{BlendFactor::SRC_ALPHA, BlendFactor::ONE};
    /// As written in the file (relative to the plist's folder or the asset root).
    std::string textureFileName;
    PositionType positionType = PositionType::FREE;

    // Gravity mode.
    /// Points per second along `angle`.
    float speed = 0.0f, speedVar = 0.0f;
    /// Points per second²; y up.
    Vec2 gravity;
    float radialAccel = 0.0f, radialAccelVar = 0.0f;
    /// Counter-clockwise positive.
    float tangentialAccel = 0.0f, tangentialAccelVar = 0.0f;

    // Radius mode.
    float startRadius = 0.0f, startRadiusVar = 0.0f;
    float endRadius = 0.0f, endRadiusVar = 0.0f;
    /// Degrees per second, counter-clockwise positive.
    float rotatePerSecond = 0.0f, rotatePerSecondVar = 0.0f;

    /// The definition a plist dictionary describes; missing keys keep their defaults.
    static ParticleDefinition fromValueMap(const ValueMap& map);
    /// The rate in use: `emissionRate`, or maxParticles / life when it is negative.
    float effectiveEmissionRate() const;
};

}  // namespace engine
