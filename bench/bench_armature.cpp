// Armatures and particles: loading the character armature (parse + build)
// against reading the file's bytes alone, and a frame with three animating
// armatures and two particle systems at full emission, drawn on the headless
// GL context. Needs the generated assets ($CUPCAKE_ASSETS, else build/assets).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "tests/support/GLFixture.h"

using namespace engine;

namespace {

constexpr const char* kCharacterFile = "npc1/NewAnimation1.ExportJson";
constexpr float kStep = 1.0f / 60.0f;

bool useAssets(benchmark::State& state) {
    const char* env = std::getenv("CUPCAKE_ASSETS");
    FileUtils::getInstance()->setSearchPaths({env && *env ? env : "build/assets"});
    if (!FileUtils::getInstance()->isFileExist(kCharacterFile)) {
        state.SkipWithError("no generated assets: run build/bin/assetgen --out build/assets or set CUPCAKE_ASSETS");
        return false;
    }
    return true;
}

void BM_ReadCharacterFileBytes(benchmark::State& state) {
    if (!useAssets(state)) return;
    for (auto _ : state) {
        std::string text = FileUtils::getInstance()->getStringFromFile(kCharacterFile);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_ReadCharacterFileBytes);

// Parse, register and build one armature (its 19 bones and their skins). The
// skins' pictures are in the texture cache after the first round, so this is
// the file's cost, not the PNG decoder's.
void BM_LoadCharacterArmature(benchmark::State& state) {
    if (!useAssets(state)) return;
    ArmatureDataManager* manager = ArmatureDataManager::getInstance();
    for (auto _ : state) {
        manager->addArmatureFileInfo(kCharacterFile);
        Armature* a = Armature::create("NewAnimation1");
        benchmark::DoNotOptimize(a);
        manager->removeArmatureFileInfo(kCharacterFile);
        AutoreleasePool::getInstance().clear();
    }
    ArmatureDataManager::destroyInstance();
}
BENCHMARK(BM_LoadCharacterArmature)->Unit(benchmark::kMicrosecond);

// As above with a cold texture cache: every skin picture is decoded again.
void BM_LoadCharacterArmatureColdTextures(benchmark::State& state) {
    if (!useAssets(state)) return;
    ArmatureDataManager* manager = ArmatureDataManager::getInstance();
    for (auto _ : state) {
        manager->addArmatureFileInfo(kCharacterFile);
        Armature* a = Armature::create("NewAnimation1");
        benchmark::DoNotOptimize(a);
        manager->removeArmatureFileInfo(kCharacterFile);
        AutoreleasePool::getInstance().clear();
        TextureCache::getInstance()->removeAllTextures();
    }
    ArmatureDataManager::destroyInstance();
}
BENCHMARK(BM_LoadCharacterArmatureColdTextures)->Unit(benchmark::kMicrosecond);

/// Three characters running and two endless copies of the celebration
/// effects, warmed up until the systems hold their most particles.
Scene* buildBusyScene(ParticleSystem** systems) {
    ArmatureDataManager* manager = ArmatureDataManager::getInstance();
    for (int n = 1; n <= 3; ++n) {
        manager->addArmatureFileInfo("npc" + std::to_string(n) + "/NewAnimation" + std::to_string(n) + ".ExportJson");
    }
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    for (int n = 1; n <= 3; ++n) {
        Armature* a = Armature::create("NewAnimation" + std::to_string(n));
        a->setPosition(160.0f * n, 200.0f);
        a->setScale(0.6f);
        a->getAnimation()->play(n == 2 ? "4" : "3");
        scene->addChild(a);
    }
    const char* files[] = {"particle/happy.plist", "particle/start.plist"};
    for (int i = 0; i < 2; ++i) {
        ParticleSystem* p = ParticleSystem::create(files[i]);
        p->setDuration(ParticleDefinition::kDurationInfinity);
        p->setAutoRemoveOnFinish(false);
        p->setEmissionRate(1000.0f);  // always refilled to maxParticles
        p->setPosition(320.0f, 300.0f + 300.0f * i);
        scene->addChild(p);
        systems[i] = p;
    }
    for (int i = 0; i < 120; ++i) Director::getInstance()->mainLoop(kStep);
    return scene;
}

void runBusyFrames(benchmark::State& state, bool draw) {
    if (!useAssets(state)) return;
    Director::destroyInstance();
    Director::getInstance()->setAnimationInterval(kStep);
    testing_support::GLHarness gl;
    if (!gl.ok()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    if (!draw) Director::getInstance()->setRenderer(nullptr);
    ParticleSystem* systems[2] = {};
    buildBusyScene(systems);
    for (auto _ : state) Director::getInstance()->mainLoop(kStep);
    state.counters["particles"] = double(systems[0]->getParticleCount() + systems[1]->getParticleCount());
    if (draw) {
        const Renderer::Stats& s = gl.renderer()->getLastFrameStats();
        state.counters["drawCalls"] = s.drawCalls;
        state.counters["vertices"] = s.vertices;
    }
    Director::destroyInstance();
    ArmatureDataManager::destroyInstance();
}

// The whole frame: scheduler (three armature animations, two particle
// updates, the action manager), drawing on llvmpipe, pool drain.
void BM_FrameThreeArmaturesTwoParticleSystems(benchmark::State& state) { runBusyFrames(state, true); }
BENCHMARK(BM_FrameThreeArmaturesTwoParticleSystems)->Unit(benchmark::kMicrosecond);

// The same frames without a renderer: the update alone.
void BM_UpdateThreeArmaturesTwoParticleSystems(benchmark::State& state) { runBusyFrames(state, false); }
BENCHMARK(BM_UpdateThreeArmaturesTwoParticleSystems)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
