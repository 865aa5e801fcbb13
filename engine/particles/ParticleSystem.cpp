/*
 * Simulates a particle emitter as a scene node and draws it as one batch of quads. Initialisation
 * copies the definition, limits its count, and picks a seed and a texture; entering the scene then
 * schedules update, which ages the living particles, emits new ones and may finally remove the
 * node. Positions are stored in a space chosen by the position type, so emitterOrigin at birth and
 * particleToWorld at drawing must agree on it. visit records the parent's matrix before draw needs
 * it. All random draws share one generator state, so their order decides what a seed produces.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
// Shortest life a particle can get. It keeps the per-second deltas in emit from dividing by zero,
// and equals the floor used in effectiveEmissionRate.
constexpr float kMinLife = 0.01f;
// A cache key, not a file path; all systems without a picture share the one texture stored under
// it.
constexpr const char* kRoundTextureKey = "engine/particles/round";
constexpr int kRoundTextureSide = 32;

// Successive systems start from successive seeds of this sequence.
uint32_t nextSeed() {
    // The multiplier is odd, so seeds do not repeat until the 32-bit counter wraps. The first
    // system created gets the same seed in every run.
    static uint32_t counter = 0;
    ++counter;
    uint32_t s = 0x9E3779B9u * counter + 0x7F4A7C15u;
    // Zero must not be used: xorshift would stay at zero for ever.
    return s ? s : 1u;
}

// A white disc with a soft rim, made once and kept in the texture cache.
Texture2D* roundTexture() {
    TextureCache* cache = TextureCache::getInstance();
    if (Texture2D* t = cache->getTextureForKey(kRoundTextureKey)) return t;
    const int n = kRoundTextureSide;
    std::vector<uint8_t> rgba(size_t(n * n) * 4);
    const float r = n * 0.5f;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float dx = x + 0.5f - r;
            const float dy = y + 0.5f - r;
            // Distance of the pixel's centre from the middle, as a fraction of the radius; the
            // added 0.5 keeps the disc symmetric.
            const float d = std::sqrt(dx * dx + dy * dy) / r;
            // Opaque up to two thirds of the radius, then fading to clear at the edge: d = 0.5
            // gives 1.5, clamped to 1; d = 0.9 gives 0.3; a corner pixel, at about 1.37, gives 0.
            const float a = std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f);
            uint8_t* p = &rgba[size_t((y * n + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(a * 255.0f));
        }
    }
    Image* image = new Image();
    Texture2D* t = nullptr;
    if (image->initWithRawData(rgba.data(), rgba.size(), n, n)) t = cache->addImage(image, kRoundTextureKey);
    // Drops this function's own reference on success and failure alike; `t` stays null if the
    // pixels were refused.
    image->release();
    return t;
}

Color4F clampColour(Color4F c) {
    return Color4F{std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
                   std::clamp(c.a, 0.0f, 1.0f)};
}

// Keeps the trailing slash so a file name can be appended directly: "fx/fire.plist" gives "fx/",
// and a bare "fire.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// On success the new object goes to the autorelease pool, so a caller that wants to keep it must
// retain it or add it to a parent. After a failed init it is still unshared and is deleted
// directly.
ParticleSystem* ParticleSystem::create(const std::string& plistPath) {
    ParticleSystem* p = new ParticleSystem();
    if (p->initWithFile(plistPath)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

ParticleSystem* ParticleSystem::createWithDefinition(const ParticleDefinition& definition) {
    ParticleSystem* p = new ParticleSystem();
    if (p->initWithDefinition(definition)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

bool ParticleSystem::initWithFile(const std::string& plistPath) {
    FileUtils* fu = FileUtils::getInstance();
    // Checked before parsing so that a missing file gets its own log line.
    if (fu->fullPathForFilename(plistPath).empty()) {
        log("particles: file not found: %s", plistPath.c_str());
        return false;
    }
    ValueMap map = fu->getValueMapFromFile(plistPath);
    if (map.empty()) return false;  // FileUtils has written the line
    return initWithDefinition(ParticleDefinition::fromValueMap(map), plistPath);
}

bool ParticleSystem::initWithDefinition(const ParticleDefinition& definition, const std::string& plistPath) {
    if (!Node::init()) return false;
    const std::string source = plistPath.empty() ? std::string("a particle definition") : plistPath;
    const std::string folder = folderOf(plistPath);
    def = definition;
    // A definition built in code has not been through fromValueMap, and a negative count would
    // turn into a huge size_t in the reserve below.
    if (def.maxParticles < 0) def.maxParticles = 0;
    if (def.maxParticles > kMaxParticles) {
        log("particles: %s asks for %d particles; limited to %d", source.c_str(), def.maxParticles, kMaxParticles);
        def.maxParticles = kMaxParticles;
    }
    // Room for the full count is taken once, so emitting does not reallocate in the middle of a
    // run.
    particles.reserve(static_cast<size_t>(def.maxParticles));
    rng = nextSeed();
    // Decided once from the starting duration; a later setDuration leaves it as it is.
    autoRemoveOnFinish = def.duration >= 0.0f;
    // With no room for particles the system starts out finished, and if its duration is finite the
    // first update removes it from its parent.
    active = def.maxParticles > 0;

    Texture2D* t = nullptr;
    if (!def.textureFileName.empty()) {
        FileUtils* fu = FileUtils::getInstance();
        const std::string beside = folder + def.textureFileName;
        // The folder is empty for definitions made in code and for plists named without a folder;
        // both go straight to the plain name. For "fx/fire.plist" and "dot.png", "fx/dot.png" is
        // tried before "dot.png".
        if (!folder.empty() && fu->isFileExist(beside)) {
            t = TextureCache::getInstance()->addImage(beside);
        } else if (fu->isFileExist(def.textureFileName)) {
            t = TextureCache::getInstance()->addImage(def.textureFileName);
        } else {
            log("particles: %s: texture %s not found beside it or in the assets; using a round dot", source.c_str(),
                def.textureFileName.c_str());
        }
    }
    // A null `t`, whether no texture was named or none could be loaded, selects the round dot.
    setTexture(t);
    return true;
}

ParticleSystem::~ParticleSystem() { safeRelease(texture); }

void ParticleSystem::setTexture(Texture2D* t) {
    if (!t) t = roundTexture();
    assignRetained(texture, t);
}

// Only emission ends here; update goes on ageing the living particles whether or not the system is
// active.
void ParticleSystem::stopSystem() {
    active = false;
    elapsed = def.duration;
    emitAccumulator = 0.0f;
}

// The generator is not reseeded, so a second run differs from the first unless setRandomSeed is
// called as well.
void ParticleSystem::resetSystem() {
    active = def.maxParticles > 0;
    elapsed = 0.0f;
    emitAccumulator = 0.0f;
    particles.clear();
}

// Updates are scheduled only between onEnter and onExit. Outside the scene the particles freeze,
// and they resume from the same state on re-entry.
void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

// Advances the generator by one step. A nonzero state never becomes zero, which is why both
// seeding paths replace 0 with 1. Dividing by half the 32-bit range maps the smallest states to
// about −1 and the largest to 1.
float ParticleSystem::random11() {
    // xorshift32: small, fast and ours alone.
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    return static_cast<float>(rng) / 2147483647.5f - 1.0f;
}

// For a node at (100, 50) under an unrotated, unscaled parent at (10, 0) in the world, this gives
// (0, 0) when grouped, (100, 50) when relative and (110, 50) when free.
Vec2 ParticleSystem::emitterOrigin() const {
    switch (def.positionType) {
        case PositionType::GROUPED: return Vec2::ZERO;
        case PositionType::RELATIVE: return getNodeToParentTransform().apply(Vec2::ZERO);
        case PositionType::FREE: break;
    }
    return getNodeToWorldTransform().apply(Vec2::ZERO);
}

// Adds up to `count` particles, stopping at maxParticles. Each random11 call advances the
// generator even when its variance is 0, so adding, removing or reordering calls changes every
// later particle for a given seed.
void ParticleSystem::emit(int count) {
    const Vec2 origin = emitterOrigin();
    for (int i = 0; i < count && particles.size() < static_cast<size_t>(def.maxParticles); ++i) {
        Particle p;
        p.timeToLive = std::max(kMinLife, def.life + def.lifeVar * random11());
        p.origin = origin;
        // Braced initialisers evaluate left to right, so x takes its random draw before y; the
        // colours below rely on the same rule.
        p.pos = origin + Vec2{def.positionVar.x * random11(), def.positionVar.y * random11()};

        Color4F start{def.startColor.r + def.startColorVar.r * random11(),
                      def.startColor.g + def.startColorVar.g * random11(),
                      def.startColor.b + def.startColorVar.b * random11(),
                      def.startColor.a + def.startColorVar.a * random11()};
        Color4F end{def.endColor.r + def.endColorVar.r * random11(), def.endColor.g + def.endColorVar.g * random11(),
                    def.endColor.b + def.endColorVar.b * random11(), def.endColor.a + def.endColorVar.a * random11()};
        // Both ends are clamped before the deltas are taken, so the fade runs between displayable
        // colours over the whole life.
        start = clampColour(start);
        end = clampColour(end);
        p.color = start;
        // Change per second, so that the end value is reached as the life runs out: alpha 1 to 0
        // over 2 seconds gives −0.5.
        p.deltaColor = Color4F{(end.r - start.r) / p.timeToLive, (end.g - start.g) / p.timeToLive,
                               (end.b - start.b) / p.timeToLive, (end.a - start.a) / p.timeToLive};

        p.size = std::max(0.0f, def.startSize + def.startSizeVar * random11());
        // An exact comparison with the marker. This branch takes no random draw, so endSizeVar has
        // no effect here.
        if (def.endSize == ParticleDefinition::kStartSizeEqualToEndSize) {
            p.deltaSize = 0.0f;
        } else {
            const float endSize = std::max(0.0f, def.endSize + def.endSizeVar * random11());
            p.deltaSize = (endSize - p.size) / p.timeToLive;
        }
        // Spin has no "same as start" marker: a start of 90 with the end left at 0 turns back to 0
        // over the particle's life.
        p.rotation = def.startSpin + def.startSpinVar * random11();
        const float endSpin = def.endSpin + def.endSpinVar * random11();
        p.deltaRotation = (endSpin - p.rotation) / p.timeToLive;

        const float angle = (def.angle + def.angleVar * random11()) * kPi / 180.0f;
        if (def.emitterMode == EmitterMode::GRAVITY) {
            const float speed = def.speed + def.speedVar * random11();
            p.dir = Vec2{std::cos(angle), std::sin(angle)} * speed;
            p.radialAccel = def.radialAccel + def.radialAccelVar * random11();
            p.tangentialAccel = def.tangentialAccel + def.tangentialAccelVar * random11();
        } else {
            p.radius = def.startRadius + def.startRadiusVar * random11();
            const float endRadius = def.endRadius + def.endRadiusVar * random11();
            p.deltaRadius = (endRadius - p.radius) / p.timeToLive;
            // Kept in degrees, because degreesPerSecond is added to it on every update.
            p.angle = angle * 180.0f / kPi;
            p.degreesPerSecond = def.rotatePerSecond + def.rotatePerSecondVar * random11();
            const float a = p.angle * kPi / 180.0f;
            // Replaces the position chosen above, so positionVar does not spread particles in
            // radius mode, though its two draws are still used up.
            p.pos = origin + Vec2{std::cos(a), std::sin(a)} * p.radius;
        }
        particles.push_back(p);
    }
}

void ParticleSystem::update(float dt) {
    if (dt <= 0.0f) return;
    // Living particles first, then the newborn, which start at their spawn point.
    for (size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.0f) {
            // Fills the gap with the last particle instead of shifting the rest. The index stays
            // put so that the moved particle is updated this frame too; the price is that drawing
            // order is not birth order.
            particles[i] = particles.back();
            particles.pop_back();
            continue;
        }
        if (def.emitterMode == EmitterMode::GRAVITY) {
            Vec2 radial = p.pos - p.origin;
            const float len = std::sqrt(radial.x * radial.x + radial.y * radial.y);
            // A particle exactly on its origin has no outward direction; zero avoids dividing by
            // zero and leaves it to gravity and its own velocity.
            radial = len > 0.0f ? radial / len : Vec2::ZERO;
            // The outward direction turned 90 degrees counter-clockwise: (1, 0) becomes (0, 1).
            const Vec2 tangential{-radial.y, radial.x};
            const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + def.gravity;
            // Velocity changes first and the new velocity moves the particle; swapping the two
            // lines would alter every path.
            p.dir += accel * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            const float a = p.angle * kPi / 180.0f;
            // Recomputed from angle and radius each time, so position errors do not build up.
            p.pos = p.origin + Vec2{std::cos(a), std::sin(a)} * p.radius;
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        // A long frame may overshoot the end size; a negative size would turn the quad inside out.
        // Colours may drift in the same way and are clamped in draw.
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    if (active) {
        const float rate = def.effectiveEmissionRate();
        // The subtraction cannot wrap below zero, because emit stops at maxParticles.
        const size_t room = static_cast<size_t>(def.maxParticles) - particles.size();
        if (room > 0 && rate > 0.0f) {
            emitAccumulator += dt * rate;
            // More than fits (a huge rate or a long frame) fills the room and forgets the rest.
            if (emitAccumulator >= static_cast<float>(room)) {
                emitAccumulator = 0.0f;
                emit(static_cast<int>(room));
            } else {
                // The fraction is carried over so slow rates still emit: 50 a second at 0.016 s
                // adds 0.8, giving no particle in the first frame and one in the second, with 0.6
                // left.
                const int n = static_cast<int>(emitAccumulator);
                emitAccumulator -= static_cast<float>(n);
                emit(n);
            }
        } else {
            // Nothing is saved up while the system is full, so particles that die later are not
            // replaced in a burst.
            emitAccumulator = 0.0f;
        }
        elapsed += dt;
        // Tested after emitting, so even a duration of 0 gets one frame of emission.
        if (def.duration >= 0.0f && elapsed >= def.duration) stopSystem();
    }

    // Both conditions are needed: a stopped system waits for its last particle, and an active one
    // may be empty between births.
    if (!active && particles.empty() && autoRemoveOnFinish && getParent()) {
        // Alive to the end of the frame, whoever else lets go of it now.
        retain();
        autorelease();
        removeFromParent();
    }
}

// Grouped particles use the node's matrix; relative ones are already in the parent's space, so the
// matrix given to visit is enough.
AffineTransform ParticleSystem::particleToWorld(const AffineTransform& nodeToWorld) const {
    switch (def.positionType) {
        case PositionType::GROUPED: return nodeToWorld;
        case PositionType::RELATIVE: return visitParentToWorld;
        case PositionType::FREE: break;
    }
    // Free particles are stored in the scene's world; a visit into another
    // target (a render texture) maps that world through the target's placement.
    const AffineTransform parentWorld = getParent() ? getParent()->getNodeToWorldTransform() : AffineTransform();
    // Goes from the scene's world back to the parent's space, then out through the visited matrix.
    // In an ordinary visit the two cancel and free particles stay where they are.
    return visitParentToWorld.after(parentWorld.inverse());
}

// Relative positions are already in the parent's space and need no conversion; free ones without a
// parent are returned in world space.
std::vector<Vec2> ParticleSystem::getParticlePositionsInParentSpace() const {
    AffineTransform toParent;
    switch (def.positionType) {
        case PositionType::GROUPED: toParent = getNodeToParentTransform(); break;
        case PositionType::RELATIVE: break;
        case PositionType::FREE:
            if (getParent()) toParent = getParent()->getWorldToNodeTransform();
            break;
    }
    std::vector<Vec2> out;
    out.reserve(particles.size());
    for (const Particle& p : particles) out.push_back(toParent.apply(p.pos));
    return out;
}

void ParticleSystem::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    // Stored before the base call, since draw receives only the node's own matrix and cannot
    // recover the parent's from it.
    visitParentToWorld = parentToWorld;
    Node::visit(renderer, parentToWorld);
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer || particles.empty() || !texture) return;
    const AffineTransform m = particleToWorld(nodeToWorld);
    const float opacity = getDisplayedOpacity() / 255.0f;
    // Premultiplied textures and colours: an SRC_ALPHA source would apply alpha twice.
    BlendFunc blend = def.blend;
    // Changed on a local copy, so getBlendFunc still returns what was set.
    if (blend.src == BlendFactor::SRC_ALPHA) blend.src = BlendFactor::ONE;

    const size_t maxQuads = Renderer::kMaxBatchVertices / 4;
    const size_t count = std::min(particles.size(), maxQuads);
    vertices.resize(count * 4);
    indices.resize(count * 6);
    for (size_t i = 0; i < count; ++i) {
        const Particle& p = particles[i];
        // Particle alpha and node opacity are combined, then multiplied into each colour channel:
        // pure red at alpha 0.5 and full opacity becomes (128, 0, 0, 128).
        const float a = std::clamp(p.color.a, 0.0f, 1.0f) * opacity;
        const Color4B c(static_cast<uint8_t>(std::lround(std::clamp(p.color.r, 0.0f, 1.0f) * a * 255.0f)),
                        static_cast<uint8_t>(std::lround(std::clamp(p.color.g, 0.0f, 1.0f) * a * 255.0f)),
                        static_cast<uint8_t>(std::lround(std::clamp(p.color.b, 0.0f, 1.0f) * a * 255.0f)),
                        static_cast<uint8_t>(std::lround(a * 255.0f)));
        const float h = p.size * 0.5f;
        // Clockwise spin in a y-up space.
        const float r = -p.rotation * kPi / 180.0f;
        // Half the size is folded into the sine and cosine, so the corner offsets of ±1 below are
        // rotated and scaled in one step.
        const float cs = std::cos(r) * h;
        const float sn = std::sin(r) * h;
        auto corner = [&](float x, float y) { return m.apply(p.pos + Vec2{x * cs - y * sn, x * sn + y * cs}); };
        TexturedVertex* v = &vertices[i * 4];
        // Corners run lower left, lower right, upper left, upper right. V is 1 at the bottom
        // because texture rows count downwards while the node's y points up.
        v[0] = {corner(-1.0f, -1.0f), c, Vec2{0.0f, 1.0f}};
        v[1] = {corner(1.0f, -1.0f), c, Vec2{1.0f, 1.0f}};
        v[2] = {corner(-1.0f, 1.0f), c, Vec2{0.0f, 0.0f}};
        v[3] = {corner(1.0f, 1.0f), c, Vec2{1.0f, 0.0f}};
        // Fits in 16 bits: at most 16383 particles times 4 vertices makes 65531 the highest index.
        // Raising kMaxParticles would break this.
        const uint16_t b = static_cast<uint16_t>(i * 4);
        uint16_t* idx = &indices[i * 6];
        // Two triangles, 0-1-2 and 2-1-3, share the diagonal and wind the same way.
        idx[0] = b;
        idx[1] = static_cast<uint16_t>(b + 1);
        idx[2] = static_cast<uint16_t>(b + 2);
        idx[3] = static_cast<uint16_t>(b + 2);
        idx[4] = static_cast<uint16_t>(b + 1);
        idx[5] = static_cast<uint16_t>(b + 3);
    }
    renderer->drawTriangles(texture, vertices.data(), vertices.size(), indices.data(), indices.size(), blend);
}

}  // namespace engine
