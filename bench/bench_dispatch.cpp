// One touch (began + ended) through a scene of 2,000 nodes carrying 500
// touch listeners, delivered the way a frame delivers host input.

#include <benchmark/benchmark.h>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr int kNodes = 2000;
constexpr int kListeners = 500;
constexpr int kBranches = 40;

/// 40 panels under the scene, each with 49 children (2,000 nodes in all, the
/// scene included), z-orders mixed so that the walk has sorting to honour; every
/// fourth node listens. Only the back-most listener claims when `claimAtBack`.
Scene* buildScene(bool claimAtBack, int* began) {
    Scene* scene = Scene::create();
    EventDispatcher* d = Director::getInstance()->getEventDispatcher();
    int made = 1;
    int listeners = 0;
    auto maybeListen = [&](Node* n) {
        if (made % 4 != 0 || listeners >= kListeners) return;
        auto* l = EventListenerTouchOneByOne::create();
        const bool claims = claimAtBack && listeners == 0;
        l->onTouchBegan = [began, claims](Touch*, Event*) {
            ++*began;
            return claims;
        };
        l->onTouchEnded = [](Touch*, Event*) {};
        d->addEventListenerWithSceneGraphPriority(l, n);
        ++listeners;
    };
    for (int b = 0; b < kBranches && made < kNodes; ++b) {
        Node* panel = Node::create();
        scene->addChild(panel, b % 3);
        ++made;
        maybeListen(panel);
        for (int c = 0; c < kNodes / kBranches - 1 && made < kNodes; ++c) {
            Node* n = Node::create();
            panel->addChild(n, (c % 5) - 2);
            ++made;
            maybeListen(n);
        }
    }
    return scene;
}

void dispatchOneTouch(benchmark::State& state, bool claimAtBack) {
    Director::destroyInstance();
    Director* director = Director::getInstance();
    int began = 0;
    director->runWithScene(buildScene(claimAtBack, &began));
    director->mainLoop(1.0f / 60.0f);
    EventDispatcher* d = director->getEventDispatcher();
    for (auto _ : state) {
        d->queueTouchBegan(0, {320.0f, 480.0f});
        d->queueTouchEnded(0, {320.0f, 480.0f});
        d->deliverQueuedInput();
    }
    state.counters["listenersCalled"] = benchmark::Counter(static_cast<double>(began) / state.iterations());
    Director::destroyInstance();
}

void BM_TouchThroughAllListeners(benchmark::State& state) { dispatchOneTouch(state, false); }
void BM_TouchClaimedAtTheBack(benchmark::State& state) { dispatchOneTouch(state, true); }

}  // namespace

BENCHMARK(BM_TouchThroughAllListeners)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TouchClaimedAtTheBack)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
