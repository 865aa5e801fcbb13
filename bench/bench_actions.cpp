// One action-manager update (one frame at 1/60 s) with 10,000 running actions.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr int kActions = 10000;
constexpr float kFrame = 1.0f / 60.0f;

/// The shapes the game runs most: a bobbing loop, a pulse, a waiting jump, an
/// eased move, in equal parts; none ends while measured.
ActionInterval* makeAction(int i) {
    switch (i % 4) {
        case 0:
            return RepeatForever::create(
                Sequence::create(MoveBy::create(0.8f, {0.0f, 20.0f}), MoveBy::create(0.8f, {0.0f, -20.0f})));
        case 1:
            return RepeatForever::create(Sequence::create(ScaleTo::create(0.8f, 1.1f), ScaleTo::create(0.8f, 0.9f)));
        case 2:
            return RepeatForever::create(
                Sequence::create(DelayTime::create(2.0f), JumpBy::create(0.8f, {0.0f, 0.0f}, 20.0f, 2)));
        default:
            return RepeatForever::create(Sequence::create(EaseSineInOut::create(MoveTo::create(0.5f, {300.0f, 0.0f})),
                                                          EaseSineInOut::create(MoveTo::create(0.5f, {0.0f, 0.0f}))));
    }
}

/// `nodes` running nodes on one scene sharing the 10,000 actions.
void runUpdate(benchmark::State& state, int nodes) {
    Director::destroyInstance();
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->mainLoop(kFrame);
    std::vector<Node*> targets;
    for (int i = 0; i < nodes; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        targets.push_back(n);
    }
    for (int i = 0; i < kActions; ++i) targets[static_cast<size_t>(i % nodes)]->runAction(makeAction(i));
    ActionManager* manager = director->getActionManager();
    // The first update starts every action; measure the steady frames after it.
    manager->update(kFrame);
    AutoreleasePool::getInstance().clear();
    for (auto _ : state) manager->update(kFrame);
    state.counters["actions"] = kActions;
    state.counters["ns_per_action"] =
        benchmark::Counter(static_cast<double>(kActions), benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
    Director::destroyInstance();
}

void BM_ActionManagerUpdate_10000Actions_10000Nodes(benchmark::State& state) { runUpdate(state, kActions); }
void BM_ActionManagerUpdate_10000Actions_100Nodes(benchmark::State& state) { runUpdate(state, 100); }

BENCHMARK(BM_ActionManagerUpdate_10000Actions_10000Nodes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ActionManagerUpdate_10000Actions_100Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
