/*
 * Turns the parsed values of a particle plist into a complete ParticleDefinition and works out the
 * emission rate in use. fromValueMap fills one field after another through small lookup helpers
 * that are handed a fallback, so an incomplete dictionary still gives a usable result. Nothing is
 * logged or rejected here: unknown mode, position and blend numbers quietly take a default. The
 * rate is computed on demand from the current fields, so later changes to them are picked up.
 */
#include "engine/particles/ParticleDefinition.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A key that is present but null counts as missing; any other value goes through asFloat, whatever
// its type.
float number(const ValueMap& map, const char* key, float fallback) {
    auto it = map.find(key);
    if (it == map.end() || it->second.isNull()) return fallback;
    return it->second.asFloat();
}

int integer(const ValueMap& map, const char* key, int fallback) {
    auto it = map.find(key);
    if (it == map.end() || it->second.isNull()) return fallback;
    // Read as a double and clamp: a <real> beyond int range must not overflow the conversion.
    const double v = it->second.asDouble();
    // NaN would pass through std::clamp unchanged, and converting it to int is undefined, so it
    // takes the fallback first.
    if (std::isnan(v)) return fallback;
    // Fractions are cut toward zero (770.9 gives 770) and 3e10 becomes 2147483647.
    return static_cast<int>(std::clamp(v, -2147483648.0, 2147483647.0));
}

// Maps OpenGL's blend factor numbers to the engine's enum. Any number not listed gives `fallback`,
// so the caller picks a default suited to source or destination.
BlendFactor factorOf(int gl, BlendFactor fallback) {
    switch (gl) {
        case 0: return BlendFactor::ZERO;
        case 1: return BlendFactor::ONE;
        case 768: return BlendFactor::SRC_COLOR;
        case 769: return BlendFactor::ONE_MINUS_SRC_COLOR;
        case 770: return BlendFactor::SRC_ALPHA;
        case 771: return BlendFactor::ONE_MINUS_SRC_ALPHA;
        case 772: return BlendFactor::DST_ALPHA;
        case 773: return BlendFactor::ONE_MINUS_DST_ALPHA;
        case 774: return BlendFactor::DST_COLOR;
        case 775: return BlendFactor::ONE_MINUS_DST_COLOR;
        default: return fallback;
    }
}

// Builds four keys from one prefix: "startColorVariance" reads startColorVarianceRed, Green, Blue
// and Alpha. Each component falls back separately, so a file may give only some of them.
Color4F colour(const ValueMap& map, const char* prefix, Color4F fallback) {
    const std::string p = prefix;
    return Color4F{number(map, (p + "Red").c_str(), fallback.r), number(map, (p + "Green").c_str(), fallback.g),
                   number(map, (p + "Blue").c_str(), fallback.b), number(map, (p + "Alpha").c_str(), fallback.a)};
}

}  // namespace

// The fallbacks repeat the member initialisers in the header; change both together, or a
// default-built definition and one from an empty map will differ.
ParticleDefinition ParticleDefinition::fromValueMap(const ValueMap& map) {
    ParticleDefinition d;
    // Only 1 selects radius mode; every other number means gravity.
    d.emitterMode = integer(map, "emitterType", 0) == 1 ? EmitterMode::RADIUS : EmitterMode::GRAVITY;
    d.maxParticles = integer(map, "maxParticles", 0);
    if (d.maxParticles < 0) d.maxParticles = 0;
    d.duration = number(map, "duration", kDurationInfinity);
    d.emissionRate = number(map, "emissionRate", -1.0f);
    d.life = number(map, "particleLifespan", 1.0f);
    d.lifeVar = number(map, "particleLifespanVariance", 0.0f);
    d.angle = number(map, "angle", 0.0f);
    d.angleVar = number(map, "angleVariance", 0.0f);
    d.positionVar = Vec2{number(map, "sourcePositionVariancex", 0.0f), number(map, "sourcePositionVariancey", 0.0f)};
    d.startSize = number(map, "startParticleSize", 16.0f);
    d.startSizeVar = number(map, "startParticleSizeVariance", 0.0f);
    // A missing end size becomes the marker value, so particles keep their start size instead of
    // shrinking to nothing.
    d.endSize = number(map, "finishParticleSize", kStartSizeEqualToEndSize);
    d.endSizeVar = number(map, "finishParticleSizeVariance", 0.0f);
    d.startColor = colour(map, "startColor", Color4F{1.0f, 1.0f, 1.0f, 1.0f});
    d.startColorVar = colour(map, "startColorVariance", Color4F{0.0f, 0.0f, 0.0f, 0.0f});
    d.endColor = colour(map, "finishColor", Color4F{1.0f, 1.0f, 1.0f, 0.0f});
    d.endColorVar = colour(map, "finishColorVariance", Color4F{0.0f, 0.0f, 0.0f, 0.0f});
    d.startSpin = number(map, "rotationStart", 0.0f);
    d.startSpinVar = number(map, "rotationStartVariance", 0.0f);
    d.endSpin = number(map, "rotationEnd", 0.0f);
    d.endSpinVar = number(map, "rotationEndVariance", 0.0f);
    d.blend.src = factorOf(integer(map, "blendFuncSource", 770), BlendFactor::SRC_ALPHA);
    d.blend.dst = factorOf(integer(map, "blendFuncDestination", 1), BlendFactor::ONE);
    auto tex = map.find("textureFileName");
    if (tex != map.end()) d.textureFileName = tex->second.asString();
    switch (integer(map, "positionType", 0)) {
        case 1: d.positionType = PositionType::RELATIVE; break;
        case 2: d.positionType = PositionType::GROUPED; break;
        default: d.positionType = PositionType::FREE; break;
    }
    d.speed = number(map, "speed", 0.0f);
    d.speedVar = number(map, "speedVariance", 0.0f);
    d.gravity = Vec2{number(map, "gravityx", 0.0f), number(map, "gravityy", 0.0f)};
    d.radialAccel = number(map, "radialAcceleration", 0.0f);
    d.radialAccelVar = number(map, "radialAccelVariance", 0.0f);
    d.tangentialAccel = number(map, "tangentialAcceleration", 0.0f);
    d.tangentialAccelVar = number(map, "tangentialAccelVariance", 0.0f);
    // The file's maximum radius is where a particle starts and its minimum is where it ends, so
    // radius mode normally draws particles inwards.
    d.startRadius = number(map, "maxRadius", 0.0f);
    d.startRadiusVar = number(map, "maxRadiusVariance", 0.0f);
    d.endRadius = number(map, "minRadius", 0.0f);
    d.endRadiusVar = number(map, "minRadiusVariance", 0.0f);
    d.rotatePerSecond = number(map, "rotatePerSecond", 0.0f);
    d.rotatePerSecondVar = number(map, "rotatePerSecondVariance", 0.0f);
    return d;
}

// A rate of 0 is a real setting and emits nothing; only a negative one is derived. 100 particles
// with a life of 2 give 50 a second, and a life of 0 counts as 0.01, giving 10000.
float ParticleDefinition::effectiveEmissionRate() const {
    if (emissionRate >= 0.0f) return emissionRate;
    const float l = life < 0.01f ? 0.01f : life;
    return static_cast<float>(maxParticles) / l;
}

}  // namespace engine
