/*
 * Checks particle systems from their plist keys to their pixels. Most tests write a small plist
 * into a temp folder that is the only search path, create a system from it, add it to a running
 * scene and step frames of 1/60 s. They then compare particle counts and positions with values
 * worked out by hand from rate, life and speed. Two parameterized suites cover how particles
 * follow moving parents and how single particles move. The last test skips plist and scene: it
 * fills a definition directly, updates it by hand and reads back rendered pixels.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GLFixture.h"

using namespace engine;

namespace {

using Keys = std::map<std::string, double>;

/// A plist of numeric keys (plus an optional texture name).
std::string plist(const Keys& keys, const std::string& texture = "") {
    // Values use the stream's default format, so 2e9 is written as 2e+09 and the loader has to
    // accept exponents. Without a texture the key is left out altogether, not written empty.
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [k, v] : keys) out << "  <key>" << k << "</key><real>" << v << "</real>\n";
    if (!texture.empty()) out << "  <key>textureFileName</key><string>" << texture << "</string>\n";
    out << "</dict>\n</plist>\n";
    return out.str();
}

/// Still particles that live 10 s, 20 of them, 100 per second.
Keys stillKeys(int positionType) {
    // Three steps (0.05 s) give about 5 particles, well under the cap of 20, so a test can still
    // see the count grow. With a 10 s life none dies in a short test.
    return {{"maxParticles", 20}, {"emissionRate", 100}, {"particleLifespan", 10}, {"duration", -1},
            {"speed", 0},         {"positionType", positionType}};
}

class ParticleSystemTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Dropped before and after each test, since tests reuse image names such as "spark.png"
        // and must not get a texture cached from another folder.
        TextureCache::destroyInstance();
        FileUtils::getInstance()->setSearchPaths({folder.path()});
        scene = Scene::create();
        runScene(scene);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        TextureCache::destroyInstance();
        // The search path names this test's temp folder, which is deleted together with the
        // fixture, so the instance must not live on into the next test.
        FileUtils::destroyInstance();
    }
    ParticleSystem* make(const Keys& keys, const std::string& texture = "", const std::string& name = "p.plist") {
        // The default name is overwritten by each call. Two systems made in one test still differ,
        // because create() reads the file before the next call replaces it.
        folder.write(name, plist(keys, texture));
        return ParticleSystem::create(name);
    }
    void writePng(const std::string& name, int w, int h) {
        std::vector<uint8_t> rgba(size_t(w * h) * 4, 255);
        std::string full = folder / name;
        FileUtils::getInstance()->createDirectory(full.substr(0, full.rfind('/')));
        Image* image = new Image();
        EXPECT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), w, h));
        EXPECT_TRUE(image->saveToFile(full, false));
        image->release();
    }

    testing_support::TempFolder folder;
    Scene* scene = nullptr;
};

TEST_F(ParticleSystemTest, AFiniteSystemEmitsThenRemovesItself) {
    // 100 per second for 0.2 s makes 20 particles, so the cap of 40 plays no part. After 18 steps
    // (0.3 s) emission is over but none has reached its 0.5 s life, hence still 20.
    ParticleSystem* p = make({{"maxParticles", 40}, {"duration", 0.2}, {"emissionRate", 100},
                              {"particleLifespan", 0.5}, {"speed", 50}, {"angleVariance", 180}});
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isAutoRemoveOnFinish());
    scene->addChild(p);
    step(6);  // 0.1 s at 100 per second
    EXPECT_TRUE(p->isActive());
    EXPECT_NEAR(static_cast<double>(p->getParticleCount()), 10.0, 1.0);
    step(12);  // emission ends at 0.2 s
    EXPECT_FALSE(p->isActive());
    const size_t emitted = p->getParticleCount();
    EXPECT_NEAR(static_cast<double>(emitted), 20.0, 1.0);
    EXPECT_EQ(p->getParent(), scene);
    advance(0.6);  // the last particle dies 0.5 s after it was born
    // Asks the scene and not `p`, because removal may have dropped the last reference to the
    // system.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, WithoutAutoRemovalAFinishedSystemStays) {
    ParticleSystem* p = make({{"maxParticles", 5}, {"duration", 0.1}, {"emissionRate", 50}, {"particleLifespan", 0.1}});
    ASSERT_NE(p, nullptr);
    p->setAutoRemoveOnFinish(false);
    scene->addChild(p);
    advance(1.0);
    EXPECT_EQ(p->getParent(), scene);
    EXPECT_EQ(p->getParticleCount(), 0u);
    // A finished system that stayed in the scene can be started again in place, without being
    // added anew.
    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    step(6);
    EXPECT_GT(p->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, AnEndlessSystemKeepsRunning) {
    ParticleSystem* p = make({{"maxParticles", 30}, {"duration", -1}, {"emissionRate", 20}, {"particleLifespan", 1.0}});
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isAutoRemoveOnFinish());
    scene->addChild(p);
    advance(10.0);
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getParent(), scene);
    // 20 per second living 1 s each: about 20 alive at any time.
    EXPECT_NEAR(static_cast<double>(p->getParticleCount()), 20.0, 2.0);
    // Stopping ends only the births: the particles alive now live out their 1 s, so 1.1 s later
    // none is left.
    p->stopSystem();
    EXPECT_FALSE(p->isActive());
    advance(1.1);
    EXPECT_EQ(p->getParticleCount(), 0u);
    EXPECT_EQ(p->getParent(), scene);  // endless systems do not remove themselves
}

TEST_F(ParticleSystemTest, AnEmptySystemIsFinishedAtOnce) {
    // The 1 s duration has not passed, so it is the lack of room for any particle that ends the
    // system. It is inactive from creation, but leaves the scene only with the first step.
    ParticleSystem* p = make({{"maxParticles", 0}, {"duration", 1.0}});
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isActive());
    scene->addChild(p);
    step();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, AMissingOrBrokenFileGivesNullAndOneLogLine) {
    log.clear();
    EXPECT_EQ(ParticleSystem::create("particle/none.plist"), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
    folder.write("broken.plist", "<plist version=\"1.0\"><dict><key>maxParticles</key>");
    log.clear();
    EXPECT_EQ(ParticleSystem::create("broken.plist"), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

struct FollowCase {
    const char* name;
    int positionType;
    /// How far a particle moves in the world when the parent moves by 100 and then the emitter by 30 (x).
    float afterParentMove;
    // Measured from the start, not from the previous move: a grouped particle goes 100 with the
    // parent and 30 with the emitter, so 130.
    float afterEmitterMove;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of its type;
// without it a failure would print raw bytes.
void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class ParticleFollow : public ParticleSystemTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(ParticleFollow, ParticlesFollowWhatTheirPositionTypeSays) {
    const FollowCase& c = GetParam();
    Node* parent = Node::create();
    parent->setPosition(200.0f, 300.0f);
    scene->addChild(parent);
    ParticleSystem* p = make(stillKeys(c.positionType));
    ASSERT_NE(p, nullptr);
    p->setPosition(10.0f, 20.0f);
    parent->addChild(p);
    step(3);
    ASSERT_FALSE(p->getParticlePositionsInParentSpace().empty());
    // Positions come in the parent's space, so the parent converts them, not the system. No
    // particle dies during these few steps.
    auto worldX = [&] { return parent->convertToWorldSpace(p->getParticlePositionsInParentSpace().front()).x; };
    const float x0 = worldX();
    EXPECT_NEAR(x0, 210.0f, 1e-3f);
    parent->setPosition(300.0f, 300.0f);
    step();
    EXPECT_NEAR(worldX() - x0, c.afterParentMove, 1e-3f);
    // The emitter moves from 10 to 40 inside a parent now at 300. A free particle stays at world x
    // 210, a relative one at 310 because it is tied to the parent only, and a grouped one goes on
    // to 340.
    p->setPosition(40.0f, 20.0f);
    step();
    EXPECT_NEAR(worldX() - x0, c.afterEmitterMove, 1e-3f);
}

const FollowCase kFollowCases[] = {
    {"Free", 0, 0.0f, 0.0f},
    {"Relative", 1, 100.0f, 100.0f},
    {"Grouped", 2, 100.0f, 130.0f},
};
INSTANTIATE_TEST_SUITE_P(ParticleSystem, ParticleFollow, ::testing::ValuesIn(kFollowCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct MotionCase {
    const char* name;
    Keys keys;
    /// Where the one particle is 1 s after its birth (60 updates), ± tolerance.
    Vec2 expected;
    // The tangential case needs a wide 12: its expected (100, 50) takes the push as straight up
    // for the whole second, while the real direction turns as the particle moves.
    float tolerance;
};

void PrintTo(const MotionCase& c, std::ostream* os) { *os << c.name; }

class ParticleMotion : public ParticleSystemTest, public ::testing::WithParamInterface<MotionCase> {};

// One particle from an emitter at the origin; the first step gives birth to it.
TEST_P(ParticleMotion, MovesAsTheKeysSay) {
    // A rate of 60 gives exactly one birth in the first step, the cap of 1 stops more, and a life
    // of 2 s outlasts the 61 steps. The case's own keys are laid over these.
    Keys keys = {{"maxParticles", 1}, {"emissionRate", 60}, {"particleLifespan", 2}, {"positionType", 2}};
    for (const auto& [k, v] : GetParam().keys) keys[k] = v;
    ParticleSystem* p = make(keys);
    ASSERT_NE(p, nullptr);
    scene->addChild(p);
    step();
    ASSERT_EQ(p->getParticleCount(), 1u);
    step(60);
    const Vec2 at = p->getParticlePositionsInParentSpace().front();
    // With g = 100, 60 steps add up to 100 * (1 + ... + 60) / 3600 = 50.83. The radial push starts
    // one step late, so its sum is 1770 / 3600, or 49.17. In radius mode half the 2 s life halves
    // the radius to 50 while 90 degrees turn it onto the y axis.
    EXPECT_NEAR(at.x, GetParam().expected.x, GetParam().tolerance);
    EXPECT_NEAR(at.y, GetParam().expected.y, GetParam().tolerance);
}

// Gravity integrates once per step (velocity first), so 1 s of g moves 0.5083 g, not 0.5 g.
const MotionCase kMotionCases[] = {
    {"AngleZeroIsRight", {{"angle", 0}, {"speed", 50}}, {50.0f, 0.0f}, 1e-3f},
    {"AngleIsCounterClockwiseFromX", {{"angle", 90}, {"speed", 100}}, {0.0f, 100.0f}, 1e-3f},
    {"NegativeGravityFalls", {{"gravityy", -100}}, {0.0f, -50.83f}, 0.01f},
    // Born on the emitter, the particle has no radial direction in its first step.
    {"RadialAccelerationPushesAway", {{"angle", 0}, {"speed", 10}, {"radialAcceleration", 100}},
     {10.0f + 49.17f, 0.0f}, 0.01f},
    {"TangentialAccelerationIsCounterClockwise", {{"angle", 0}, {"speed", 100}, {"tangentialAcceleration", 100}},
     {100.0f, 50.0f}, 12.0f},
    {"RadiusModeTurnsAndShrinks",
     {{"emitterType", 1}, {"maxRadius", 100}, {"minRadius", 0}, {"angle", 0}, {"rotatePerSecond", 90}},
     {0.0f, 50.0f}, 1e-2f},
};
INSTANTIATE_TEST_SUITE_P(ParticleSystem, ParticleMotion, ::testing::ValuesIn(kMotionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleSystemTest, MovingToAnotherParentRestartsTheUpdate) {
    ParticleSystem* p = make(stillKeys(2));
    ASSERT_NE(p, nullptr);
    scene->addChild(p);
    step(3);
    const size_t before = p->getParticleCount();
    // Keeps the system alive between the two parents. The count goes from about 5 to about 10 only
    // if entering the new parent schedules the update that the clean-up stopped.
    p->retain();
    p->removeFromParent();  // with clean-up
    Node* other = Node::create();
    scene->addChild(other);
    other->addChild(p);
    p->release();
    step(3);
    EXPECT_GT(p->getParticleCount(), before);
}

TEST_F(ParticleSystemTest, RandomnessIsItsOwnAndRepeatable) {
    const Keys keys = {{"maxParticles", 50},       {"emissionRate", 500}, {"particleLifespan", 5},
                       {"sourcePositionVariancex", 100}, {"angleVariance", 180}, {"speed", 40},
                       {"speedVariance", 30}};
    auto run = [&](uint32_t seed) {
        ParticleSystem* p = make(keys);
        p->setRandomSeed(seed);
        scene->addChild(p);
        // 500 per second over 10 steps would give 83 births, so the cap of 50 is reached, and a 5
        // s life means that none is replaced.
        step(10);
        std::vector<Vec2> out = p->getParticlePositionsInParentSpace();
        p->removeFromParent();
        return out;
    };
    srand48(1234);
    const long expected = lrand48();
    // Seeded again so that the next lrand48() returns `expected` once more, unless the particle
    // run in between draws from the same sequence.
    srand48(1234);
    std::vector<Vec2> a = run(7);
    EXPECT_EQ(lrand48(), expected);  // particles drew nothing from the game's sequence
    std::vector<Vec2> b = run(7);
    std::vector<Vec2> c = run(8);
    ASSERT_EQ(a.size(), 50u);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]);
    EXPECT_NE(a.front(), c.front());
    // The spread stays inside the variance.
    for (const Vec2& v : a) EXPECT_LE(std::abs(v.x), 100.0f + 40.0f + 30.0f * 2.0f);
}

TEST_F(ParticleSystemTest, TheTextureComesBesideThePlistOrIsARoundDot) {
    writePng("fx/star.png", 8, 8);
    writePng("spark.png", 4, 4);
    ParticleSystem* beside = make(stillKeys(0), "star.png", "fx/a.plist");
    ASSERT_NE(beside, nullptr);
    // Equal pointers show that the system uses the cache's own texture for that path and not a
    // second copy.
    EXPECT_EQ(beside->getTexture(), TextureCache::getInstance()->addImage("fx/star.png"));
    ParticleSystem* fromRoot = make(stillKeys(0), "spark.png", "fx/b.plist");
    ASSERT_NE(fromRoot, nullptr);
    EXPECT_EQ(fromRoot->getTexture(), TextureCache::getInstance()->addImage("spark.png"));
    log.clear();
    ParticleSystem* missing = make(stillKeys(0), "nothing.png", "fx/c.plist");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(log.count("nothing.png"), 1);
    ASSERT_NE(missing->getTexture(), nullptr);
    EXPECT_EQ(missing->getTexture()->getPixelsWide(), 32);
    missing->setTexture(TextureCache::getInstance()->addImage("spark.png"));
    EXPECT_EQ(missing->getTexture()->getPixelsWide(), 4);
}

TEST_F(ParticleSystemTest, BlendKeysAreRead) {
    ParticleSystem* additive = make({{"maxParticles", 1}});
    // The system without blend keys must come out additive, and the numbers 1 and 771 must be read
    // as ALPHA_PREMULTIPLIED.
    ParticleSystem* alpha = make({{"maxParticles", 1}, {"blendFuncSource", 1}, {"blendFuncDestination", 771}});
    ASSERT_TRUE(additive && alpha);
    EXPECT_EQ(additive->getBlendFunc(), (BlendFunc{BlendFactor::SRC_ALPHA, BlendFactor::ONE}));
    EXPECT_EQ(alpha->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
}

TEST_F(ParticleSystemTest, HugeCountsAndRatesAreBounded) {
    log.clear();
    // 2e9 still fits a 32-bit int, so it is the limit that cuts it, not an overflow. The rate asks
    // for about 1.7e28 births per step, far beyond any integer type, so births must be held to the
    // free slots before counting.
    ParticleSystem* p = make({{"maxParticles", 2e9}, {"emissionRate", 1e30}, {"particleLifespan", 1}},
                             "", "huge.plist");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(log.count("huge.plist"), 1);
    EXPECT_EQ(p->getTotalParticles(), ParticleSystem::kMaxParticles);
    scene->addChild(p);
    step();
    EXPECT_EQ(p->getParticleCount(), static_cast<size_t>(ParticleSystem::kMaxParticles));
    step();
    EXPECT_EQ(p->getParticleCount(), static_cast<size_t>(ParticleSystem::kMaxParticles));
}

// The files the asset generator writes.
TEST_F(ParticleSystemTest, EveryGeneratedParticleFileLoadsWithItsTexture) {
    const char* env = std::getenv("CUPCAKE_ASSETS");
    const std::string assets = env ? env : "";
    if (assets.empty() || !std::filesystem::is_directory(assets + "/particle")) {
        GTEST_SKIP() << "no generated particles under $CUPCAKE_ASSETS (run build/bin/assetgen --out build/assets)";
    }
    FileUtils::getInstance()->setSearchPaths({assets});
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assets + "/particle")) {
        if (entry.path().extension() != ".plist") continue;
        const std::string name = "particle/" + entry.path().filename().string();
        SCOPED_TRACE(name);
        log.clear();
        ParticleSystem* p = ParticleSystem::create(name);
        ASSERT_NE(p, nullptr);
        // Also covers the texture: a missing image would not make create() fail, but it would
        // leave a log line.
        EXPECT_TRUE(log.lines().empty());
        EXPECT_GT(p->getTotalParticles(), 0);
        ++files;
    }
    // Keeps an empty or half-filled folder from passing with nothing checked.
    EXPECT_GE(files, 9);
}

class ParticleDrawing : public testing_support::GLFixture {};

// A grouped system of one big still particle over a 32 × 32 target: its round
// texture lights the middle, not the corners, and additive blending adds up.
TEST_F(ParticleDrawing, ParticlesAreDrawnAsTexturedQuads) {
    ParticleDefinition def;
    def.maxParticles = 2;
    // One 1/60 s update has room for 16 births, so both slots fill at once and the two particles
    // lie exactly on top of each other.
    def.emissionRate = 1000.0f;
    def.life = 10.0f;
    def.startSize = 24.0f;
    def.startColor = Color4F{0.25f, 0.25f, 0.25f, 1.0f};
    def.endColor = def.startColor;
    def.positionType = ParticleDefinition::PositionType::GROUPED;
    ParticleSystem* p = ParticleSystem::createWithDefinition(def);
    ASSERT_NE(p, nullptr);
    p->setPosition(16.0f, 16.0f);
    p->update(1.0f / 60.0f);
    ASSERT_EQ(p->getParticleCount(), 2u);
    testing_support::Pixels px = renderNodePixels(p, 32, 32);
    ASSERT_FALSE(px.empty());
    const Color4B centre = px.at(16, 16);
    // Two layers of 0.25 add up to 0.5, about 128 of 255. A quad 24 wide centred on 16 spans 4 to
    // 28, so the pixels at 1 and 30 stay untouched.
    EXPECT_NEAR(centre.r, 128, 3);  // two additive quarters
    EXPECT_EQ(px.at(1, 1).a, 0);
    EXPECT_EQ(px.at(30, 30).a, 0);
}

}  // namespace
