#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/particles/ParticleDefinition.h"
#include "engine/render/TexturedVertex.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

/// An emitter of textured quads, made from a particle plist or a definition.
/// The emitter sits at the node's origin. It runs from a per-frame update that
/// it schedules while it is running, so a system moved to another parent (or
/// removed and added again) carries on after it enters.
///
/// Randomness comes from the system's own generator, never from the game's
/// `lrand48` sequence: each new system takes the next seed of a fixed
/// sequence (`setRandomSeed` pins one), so runs are reproducible and particles
/// do not shift the game's draws.
///
/// Textures and vertex colours are premultiplied, so a file's SRC_ALPHA
/// source factor is drawn as ONE: (770, 1) is additive, (770, 771) ordinary alpha.
class ParticleSystem : public Node {
public:
    using PositionType = ParticleDefinition::PositionType;
    using EmitterMode = ParticleDefinition::EmitterMode;
    /// The most particles one system keeps (what one batch of quads can draw);
    /// a larger `maxParticles` is limited to it with one log line.
    static constexpr int kMaxParticles = 16383;

    /// A system from a plist found through FileUtils; null when the file is
    /// missing or malformed (FileUtils writes the log line). Its texture comes
    /// from `textureFileName` through the texture cache, looked up beside the
    /// plist first, then from the asset root; a missing picture writes one log
    /// line and the particles use a small generated round texture.
    /// Auto-removal is on for finite systems and off for endless ones.
    static ParticleSystem* create(const std::string& plistPath);
    /// A system from a definition (its texture file is looked up from the asset
    /// root); auto-removal as for files.
    static ParticleSystem* createWithDefinition(const ParticleDefinition& definition);
    bool initWithFile(const std::string& plistPath);
    /// `plistPath` (when the definition came from a file) names it in log lines
    /// and is where the texture is looked for first.
    bool initWithDefinition(const ParticleDefinition& definition, const std::string& plistPath = "");
    ~ParticleSystem() override;

    const ParticleDefinition& getDefinition() const { return def; }

    /// The particles' picture (retained); null restores the generated round one.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture; }
    /// The blend as given (SRC_ALPHA sources are drawn as ONE, see above).
    void setBlendFunc(const BlendFunc& blend) { def.blend = blend; }
    const BlendFunc& getBlendFunc() const { return def.blend; }
    void setPositionType(PositionType type) { def.positionType = type; }
    PositionType getPositionType() const { return def.positionType; }
    /// Particles per second.
    void setEmissionRate(float rate) { def.emissionRate = rate < 0.0f ? 0.0f : rate; }
    float getEmissionRate() const { return def.effectiveEmissionRate(); }
    /// Seconds of emission; ParticleDefinition::kDurationInfinity (−1) for ever.
    void setDuration(float seconds) { def.duration = seconds; }
    float getDuration() const { return def.duration; }
    int getTotalParticles() const { return def.maxParticles; }
    /// Particles alive now.
    size_t getParticleCount() const { return particles.size(); }

    /// Stops emitting; the living particles play out.
    void stopSystem();
    /// Kills every particle and starts emitting again from time 0.
    void resetSystem();
    /// True while emitting.
    bool isActive() const { return active; }
    /// A finished system (not active, no particles left) removes itself from its
    /// parent when this is on; it stays alive to the end of that frame.
    void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish = on; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish; }
    /// Restarts the generator; the same seed gives the same particles.
    void setRandomSeed(uint32_t seed) { rng = seed ? seed : 1u; }

    /// Particle centres where they would be drawn now, in the parent's space of
    /// the emitter (tests and tools).
    std::vector<Vec2> getParticlePositionsInParentSpace() const;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

private:
    struct Particle {
        /// In the space of the position type: the world (free), the parent (relative), the node (grouped).
        Vec2 pos;
        /// The emitter's origin at birth, in the same space.
        Vec2 origin;
        Color4F color;
        Color4F deltaColor;
        float size = 0.0f;
        float deltaSize = 0.0f;
        float rotation = 0.0f;
        float deltaRotation = 0.0f;
        float timeToLive = 0.0f;
        // Gravity mode.
        Vec2 dir;
        float radialAccel = 0.0f;
        float tangentialAccel = 0.0f;
        // Radius mode: angle in degrees counter-clockwise, radius in points.
        float angle = 0.0f;
        float degreesPerSecond = 0.0f;
        float radius = 0.0f;
        float deltaRadius = 0.0f;
    };

    void emit(int count);
    /// The emitter's origin in the space of the position type.
    Vec2 emitterOrigin() const;
    /// From the position type's space to the current target's world.
    AffineTransform particleToWorld(const AffineTransform& nodeToWorld) const;
    /// Uniform in [−1, 1].
    float random11();

    ParticleDefinition def;
    Texture2D* texture = nullptr;
    std::vector<Particle> particles;
    /// Reused between frames.
    std::vector<TexturedVertex> vertices;
    std::vector<uint16_t> indices;
    bool active = true;
    bool autoRemoveOnFinish = false;
    float elapsed = 0.0f;
    float emitAccumulator = 0.0f;
    uint32_t rng = 1u;
    /// What `visit` was given, for the relative and free position types.
    AffineTransform visitParentToWorld;
};

}  // namespace engine
