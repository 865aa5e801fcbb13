/*
 * Builds the particle effects as plist text. A table of emitters is filled from shared defaults
 * plus the values that make each effect different; each entry is then serialised and returned with
 * its path, texture path and duration. Fields an entry leaves alone keep the defaults, so changing
 * a default alters the effects that rely on it. The emitter type decides which group of motion
 * keys is written.
 */
#include "DataFiles.h"

#include "Plist.h"

// The particle systems, in the key subset of docs/formats.md, section 3. One-shot effects have finite
// durations so that they finish and remove themselves; sparkles shown while a thing is on screen run forever.

namespace assetgen {
namespace {

// Defaults describe a short burst in all directions that shrinks and fades out. The Var fields are
// the spread around the value before them, so angle 90 with angleVar 180 covers the full circle.
struct Emitter {
    std::string path;
    std::string texture;     // file name beside the plist, in particle/
    // 0 writes the speed, gravity and acceleration keys; other values write the radius and
    // rotation keys instead. Fields of the unused group have no effect on the output.
    int emitterType = 0;
    // Upper limit of particles alive at once. Keep it in step with the rate: about emissionRate *
    // duration for a short burst, or emissionRate * life for a long or endless one.
    int maxParticles = 50;
    double duration = 0.3;
    double emissionRate = 150;
    double life = 0.8, lifeVar = 0.2;
    double angle = 90, angleVar = 180;
    double speed = 150, speedVar = 50;
    double gravityX = 0, gravityY = 0;
    double radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
    double startSize = 24, startSizeVar = 8, finishSize = 6, finishSizeVar = 2;
    double start[4] = {1, 1, 1, 1};
    double startVar[4] = {0, 0, 0, 0};
    // White at zero alpha, so a tinted particle drifts towards white while it fades unless an
    // effect overrides this.
    double finish[4] = {1, 1, 1, 0};
    double finishVar[4] = {0, 0, 0, 0};
    double rotStart = 0, rotStartVar = 0, rotEnd = 0, rotEndVar = 0;
    // Half extents of the spawn area around the emitter, written as the source position variance.
    double spreadX = 0, spreadY = 0;
    int blendSrc = 770, blendDst = 1;
    int positionType = 0;
    double maxRadius = 0, maxRadiusVar = 0, minRadius = 0, minRadiusVar = 0, rotatePerSecond = 0,
           rotatePerSecondVar = 0;
};

// Returns the table by value, building each entry from a fresh Emitter so that no setting leaks
// from one effect into the next.
std::vector<Emitter> emitters() {
    std::vector<Emitter> list;
    {   // The endless sparkle around a chosen flavour and the tool buttons.
        Emitter e;
        e.path = "particle/knifeParticl.plist";
        e.texture = "star.png";
        e.emitterType = 1;
        // 20 per second living 1.5 s keeps about 30 alive, which matches the limit.
        e.maxParticles = 30;
        e.duration = -1;
        e.emissionRate = 20;
        e.life = 1.5; e.lifeVar = 0.3;
        e.angle = 0; e.angleVar = 180;
        e.startSize = 26; e.finishSize = 8;
        e.start[0] = 1; e.start[1] = 0.95; e.start[2] = 0.6;
        e.startVar[0] = 0.1; e.startVar[1] = 0.2; e.startVar[2] = 0.4;
        e.rotEnd = 180; e.rotEndVar = 90;
        // Particles travel from radius 90 (give or take 20) in to 30 while circling; at 90 degrees
        // per second a 1.5 s life sweeps about 135 degrees.
        e.maxRadius = 90; e.maxRadiusVar = 20; e.minRadius = 30; e.rotatePerSecond = 90;
        list.push_back(e);
    }
    {   // A puff when an ingredient lands in the bowl.
        Emitter e;
        e.path = "particle/addEndParticle.plist";
        e.texture = "dot.png";
        // 160 per second for 0.25 s is 40 particles, exactly the limit, so the burst is not cut
        // short.
        e.maxParticles = 40; e.duration = 0.25; e.emissionRate = 160;
        e.life = 0.7; e.speed = 160; e.speedVar = 60; e.gravityY = -200;
        e.start[0] = 1; e.start[1] = 0.98; e.start[2] = 0.9;
        // Spawns across a flat strip 120 wide and 20 high instead of from one point.
        e.spreadX = 60; e.spreadY = 10;
        list.push_back(e);
    }
    {   // Celebration from the bottom of the screen: confetti shooting up and falling.
        Emitter e;
        e.path = "particle/happy.plist";
        e.texture = "confetti.png";
        e.maxParticles = 120; e.duration = 0.6; e.emissionRate = 200;
        e.life = 2.2; e.lifeVar = 0.4;
        // Launches between 60 and 120 degrees. At speed 650 against gravity -500 a piece peaks
        // after 1.3 s, about 420 up, and is back down to about 220 when its 2.2 s life ends.
        e.angle = 90; e.angleVar = 30; e.speed = 650; e.speedVar = 150; e.gravityY = -500;
        e.startSize = 22; e.startSizeVar = 6; e.finishSize = 18;
        e.start[0] = 0.7; e.start[1] = 0.6; e.start[2] = 0.7;
        // Wide variance gives mixed paper colours: red and blue range over 0.4..1.0, green over
        // 0.2..1.0.
        e.startVar[0] = 0.3; e.startVar[1] = 0.4; e.startVar[2] = 0.3;
        // Ends at 0.6 alpha instead of fading out, so the pieces stay visible while they fall.
        e.finish[3] = 0.6;
        e.rotEnd = 720; e.rotEndVar = 360;
        e.spreadX = 200;
        e.blendDst = 771;
        list.push_back(e);
    }
    {   // A burst of batter drops when a stirring finishes; the game gives it the flavour's texture.
        Emitter e;
        e.path = "particle/boneParticle.plist";
        e.texture = "dot.png";
        e.maxParticles = 40; e.duration = 0.2; e.emissionRate = 200;
        e.life = 0.8; e.speed = 220; e.speedVar = 80; e.gravityY = -350;
        // The start colour stays at the default white, which leaves the colours of a replacement
        // texture untinted.
        e.startSize = 22; e.finishSize = 10;
        e.blendDst = 771;
        list.push_back(e);
    }
    {   // Stars when the pan is full or a cream is done.
        Emitter e;
        e.path = "particle/decorateParticle.plist";
        e.texture = "star.png";
        e.maxParticles = 60; e.duration = 0.5; e.emissionRate = 120;
        e.life = 1.0; e.speed = 200; e.speedVar = 80;
        e.start[0] = 1; e.start[1] = 0.85; e.start[2] = 0.3;
        // Red has no variance, so the stars vary from orange to pale yellow and keep full red.
        e.startVar[1] = 0.15; e.startVar[2] = 0.3;
        e.rotEnd = 360; e.spreadX = 120; e.spreadY = 40;
        list.push_back(e);
    }
    {   // Sugar dust from the spoon.
        Emitter e;
        e.path = "particle/sugarParticle.plist";
        e.texture = "dot.png";
        e.maxParticles = 40; e.duration = 0.3; e.emissionRate = 140;
        // Falls within 40 degrees of straight down. speedVar is left at its default 50, so grains
        // start at 30..130 and spread out as they drop.
        e.life = 0.6; e.angle = 270; e.angleVar = 40; e.speed = 80; e.gravityY = -300;
        e.startSize = 10; e.finishSize = 4;
        list.push_back(e);
    }
    {   // A ring of stars at the end of pouring and baking.
        Emitter e;
        e.path = "particle/start.plist";
        e.texture = "star.png";
        e.maxParticles = 80; e.duration = 0.4; e.emissionRate = 200;
        // The small speed variance holds the ring together: over a 1.2 s life the stars travel
        // 336..432 from the centre, with no gravity to pull it out of shape.
        e.life = 1.2; e.speed = 320; e.speedVar = 40;
        e.start[0] = 1; e.start[1] = 0.7; e.start[2] = 0.85;
        e.startVar[0] = 0.2; e.startVar[1] = 0.3; e.startVar[2] = 0.15;
        e.rotEnd = 360; e.rotEndVar = 180;
        list.push_back(e);
    }
    {   // The big oven's endless sparkle; it moves with the oven.
        Emitter e;
        e.path = "particle/bakeToolParticle.plist";
        e.texture = "star.png";
        // Endless, with about 12 * 2.0 = 24 alive at once, just under the limit of 25.
        e.maxParticles = 25; e.duration = -1; e.emissionRate = 12;
        e.life = 2.0; e.speed = 30; e.speedVar = 15;
        e.startSize = 20; e.finishSize = 6;
        e.start[0] = 1; e.start[1] = 1; e.start[2] = 0.7;
        // Covers an area 400 wide and 320 high around the emitter.
        e.spreadX = 200; e.spreadY = 160;
        e.positionType = 2;
        list.push_back(e);
    }
    {   // Smoke rising from a burning cake (the burn lasts 5.5 s).
        Emitter e;
        e.path = "particle/smoke.plist";
        e.texture = "smoke.png";
        // 66 particles are emitted in 5.5 s, but with a life near 3 s only about 36 are alive
        // together, so 60 leaves room for the variance.
        e.maxParticles = 60; e.duration = 5.5; e.emissionRate = 12;
        e.life = 3.0; e.lifeVar = 0.5; e.angle = 90; e.angleVar = 15; e.speed = 60; e.speedVar = 20;
        // Each puff grows from 50 to 140 as it rises about 180, and turns from grey to the default
        // white while fading.
        e.startSize = 50; e.finishSize = 140;
        e.start[0] = 0.4; e.start[1] = 0.4; e.start[2] = 0.4; e.start[3] = 0.8;
        e.spreadX = 60;
        e.blendDst = 771;
        list.push_back(e);
    }
    return list;
}

// Serialises one emitter as a single dictionary. The key names are the file format, so a misspelt
// one would not show up at compile time.
std::string plistOf(const Emitter& e) {
    Plist p;
    p.beginDict();
    // These helpers keep each key directly before its value, the pairing a plist dictionary needs.
    auto real = [&](const char* k, double v) { p.key(k); p.real(v); };
    auto integer = [&](const char* k, long long v) { p.key(k); p.integer(v); };
    integer("emitterType", e.emitterType);
    integer("maxParticles", e.maxParticles);
    real("duration", e.duration);
    real("emissionRate", e.emissionRate);
    real("particleLifespan", e.life);
    real("particleLifespanVariance", e.lifeVar);
    real("angle", e.angle);
    real("angleVariance", e.angleVar);
    // The source stays at the origin, so the effect is centred wherever its emitter is placed.
    real("sourcePositionx", 0);
    real("sourcePositiony", 0);
    real("sourcePositionVariancex", e.spreadX);
    real("sourcePositionVariancey", e.spreadY);
    real("startParticleSize", e.startSize);
    real("startParticleSizeVariance", e.startSizeVar);
    real("finishParticleSize", e.finishSize);
    real("finishParticleSizeVariance", e.finishSizeVar);
    // Order must match the index order of the colour arrays; entry 0 of e.start becomes
    // startColorRed.
    const char* const channels[] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i) real(("startColor" + std::string(channels[i])).c_str(), e.start[i]);
    for (int i = 0; i < 4; ++i) real(("startColorVariance" + std::string(channels[i])).c_str(), e.startVar[i]);
    for (int i = 0; i < 4; ++i) real(("finishColor" + std::string(channels[i])).c_str(), e.finish[i]);
    for (int i = 0; i < 4; ++i) real(("finishColorVariance" + std::string(channels[i])).c_str(), e.finishVar[i]);
    real("rotationStart", e.rotStart);
    real("rotationStartVariance", e.rotStartVar);
    real("rotationEnd", e.rotEnd);
    real("rotationEndVariance", e.rotEndVar);
    integer("blendFuncSource", e.blendSrc);
    integer("blendFuncDestination", e.blendDst);
    p.key("textureFileName");
    p.string(e.texture);
    integer("positionType", e.positionType);
    // Only the keys of the chosen mode are written, so a radial emitter's speed and gravity
    // defaults never reach the file.
    if (e.emitterType == 0) {
        real("speed", e.speed);
        real("speedVariance", e.speedVar);
        real("gravityx", e.gravityX);
        real("gravityy", e.gravityY);
        real("radialAcceleration", e.radialAccel);
        real("radialAccelVariance", e.radialAccelVar);
        real("tangentialAcceleration", e.tangentialAccel);
        real("tangentialAccelVariance", e.tangentialAccelVar);
    } else {
        real("maxRadius", e.maxRadius);
        real("maxRadiusVariance", e.maxRadiusVar);
        real("minRadius", e.minRadius);
        real("minRadiusVariance", e.minRadiusVar);
        real("rotatePerSecond", e.rotatePerSecond);
        real("rotatePerSecondVariance", e.rotatePerSecondVar);
    }
    p.endDict();
    return p.finish();
}

}  // namespace

std::vector<ParticleFile> particleFiles() {
    std::vector<ParticleFile> files;
    for (const Emitter& e : emitters()) {
        // Values follow the field order of ParticleFile. The plist names the bare texture file
        // beside it, while the returned path gets the folder, for example particle/star.png; a
        // duration of -1 marks an endless effect.
        files.push_back({e.path, plistOf(e), "particle/" + e.texture, e.duration});
    }
    return files;
}

}  // namespace assetgen
