// Each screen of the road on the real engine and the generated assets: its
// build (create() and its first frame) with the texture cache cold and warm,
// and its frames once it has settled. Build/<screen>/cold empties the texture
// cache before each build; warm builds the screen once first.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ProcessTime.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "game/data/Flavor.h"
#include "game/data/PageData.h"
#include "game/data/addCupPanData.h"
#include "game/decoration/DecorationLayer1.h"
#include "game/decoration/FillMaterialModel.h"
#include "game/eating/AnimaLayer.h"
#include "game/eating/EateLayer.h"
#include "game/flow/BaseScene.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/photo/ContorlLayer.h"
#include "game/screens/HomeLayer.h"
#include "game/steps/AddIceStep.h"
#include "game/steps/AddPanStep.h"
#include "game/steps/AddStepLayer.h"
#include "game/steps/BakeStep.h"
#include "game/steps/ChooseLayer.h"
#include "game/steps/PourStep.h"
#include "framework/EatSprite.h"
#include "tests/support/GLFixture.h"
#include "tests/support/GameFixture.h"

namespace {

// The game fixture outside a test: the generated assets, the Java side, the
// characters and the records as the road leaves them, and a GL renderer.
class Harness : public testing_support::GameFixture {
public:
    Harness() {
        GameFixture::SetUp();
        gl = std::make_unique<testing_support::GLHarness>(640, 960);
        for (int n = 1; n <= 3; ++n) {
            engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
                "npc" + std::to_string(n) + "/NewAnimation" + std::to_string(n) + ".ExportJson");
        }
        Flavor::getInstance()->setFlavor(0);
        PageData::clear();
        addCupPanData::clear();
        for (int i = 0; i < addCupPanData::kHoles; ++i) addCupPanData::cupIndex[i] = i;
    }
    ~Harness() override {
        gl.reset();
        PageData::clear();
        Flavor::destroyInstance();
        GameFixture::TearDown();
    }
    void TestBody() override {}

    bool ok() const { return gl && gl->ok(); }
    void frames(int n) {
        step(n);
        gl->renderer()->finish();
    }
    /// Switches to `scene` without a fade and draws its first frame.
    void show(BaseScene* scene) {
        GameControl::getInstance()->setNextScene(scene);
        GameControl::getInstance()->change(false, false);
        frames(1);
    }

    /// An empty scene in place of the screen, which goes with the frame.
    void blank() {
        runScene(engine::Scene::create());
        frames(1);
    }

    std::unique_ptr<testing_support::GLHarness> gl;
};

struct Screen {
    const char* name;
    std::function<BaseScene*()> make;
};

template <class Layer>
Screen step(const char* name) {
    return {name, [] { return MyGameScene::create(Layer::create()); }};
}
template <class Layer>
Screen plain(const char* name) {
    return {name, [] { return BaseScene::create(Layer::create()); }};
}

const std::vector<Screen>& road() {
    static const std::vector<Screen> screens = {
        plain<HomeLayer>("HomeLayer"),         step<ContorlLayer>("ContorlLayer"),
        step<ChooseLayer>("ChooseLayer"),      step<AddStepLayer>("AddStepLayer"),
        step<AddPanStep>("AddPanStep"),        step<PourStep>("PourStep"),
        step<BakeStep>("BakeStep"),            step<AddIceStep>("AddIceStep"),
        plain<DecorationLayer1>("DecorationLayer1"), step<EateLayer>("EateLayer"),
        step<AnimaLayer>("AnimaLayer"),
    };
    return screens;
}

// Resident memory in KiB.
double residentKb() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0.0;
    long pages = 0;
    long resident = 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1024.0;
}

void build(benchmark::State& state, const Screen& screen, bool cold) {
    Harness h;
    if (!h.ok()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    h.show(screen.make());  // the first build compiles the shaders and fills the cache
    h.blank();
    h.show(screen.make());
    const double residentBefore = residentKb();
    double cpu = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        h.blank();
        engine::AutoreleasePool::getInstance().clear();
        if (cold) engine::Director::getInstance()->getTextureCache()->removeAllTextures();
        ProcessTime start;
        state.ResumeTiming();
        h.show(screen.make());
        state.PauseTiming();
        cpu += start.cpuMsSince();
        state.ResumeTiming();
    }
    const double builds = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["process_cpu_ms"] = cpu / builds;
    // What each build leaves behind once its screen has gone (0 when nothing is kept).
    h.blank();
    engine::AutoreleasePool::getInstance().clear();
    state.counters["kept_kb_per_build"] = (residentKb() - residentBefore) / builds;
}

// Times the state's frames, each finished, with `beforeEach` run ahead of
// every one; sets the CPU counter of all threads.
void timeFrames(benchmark::State& state, Harness& h, const std::function<void()>& beforeEach = {}) {
    ProcessTime start;
    for (auto _ : state) {
        if (beforeEach) beforeEach();
        h.frames(1);
    }
    double frames = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["process_cpu_ms_per_frame"] = start.cpuMsSince() / frames;
}

void settled(benchmark::State& state, const Screen& screen) {
    Harness h;
    if (!h.ok()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    h.show(screen.make());
    h.frames(180);  // its entrance is over
    timeFrames(state, h);
    state.counters["draw_calls"] = h.gl->renderer()->getLastFrameStats().drawCalls;
}

EatSprite* findEatSprite(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* eat = dynamic_cast<EatSprite*>(node)) return eat;
    for (engine::Node* child : node->getChildren()) {
        if (EatSprite* found = findEatSprite(child)) return found;
    }
    return nullptr;
}

// The eating screen's check of how much is gone, as it runs every 2 s: the
// first one measures the whole cupcake; later ones count the bitten cells.
void biteCheck(benchmark::State& state, bool first) {
    Harness h;
    if (!h.ok()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    h.show(MyGameScene::create(EateLayer::create()));
    EatSprite* eat = findEatSprite(engine::Director::getInstance()->getRunningScene());
    if (!eat) {
        state.SkipWithError("no EatSprite on the eating screen");
        return;
    }
    // Bites over the whole cupcake, row by row, as a child rubs it.
    const engine::Rect bounds = eat->getPicturesBounds();
    for (float y = bounds.getMinY(); y <= bounds.getMaxY(); y += 30.0f) {
        for (float x = bounds.getMinX(); x <= bounds.getMaxX(); x += 30.0f) {
            eat->biteAt(eat->convertToWorldSpace(engine::Vec2(x, y)));
        }
    }
    float fraction = 0.0f;
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            eat->reset();
            for (float y = bounds.getMinY(); y <= bounds.getMaxY(); y += 30.0f) {
                for (float x = bounds.getMinX(); x <= bounds.getMaxX(); x += 30.0f) {
                    eat->biteAt(eat->convertToWorldSpace(engine::Vec2(x, y)));
                }
            }
            h.gl->renderer()->finish();  // the bites are drawn by the frames they came in
            state.ResumeTiming();
        }
        fraction = eat->getEatenFraction();
    }
    state.counters["eaten"] = fraction;
    state.counters["bites"] = double(eat->getBiteCount());
}

// A frame of the eating screen once `bites` bites are out of it, spread as a
// child rubs the cupcake row by row: every bite stays in the stencil the
// cupcake is drawn through, so this is the screen's frame at its busiest.
void bitten(benchmark::State& state, int bites) {
    Harness h;
    if (!h.ok()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    h.show(MyGameScene::create(EateLayer::create()));
    h.frames(180);
    EatSprite* eat = findEatSprite(engine::Director::getInstance()->getRunningScene());
    if (!eat) {
        state.SkipWithError("no EatSprite on the eating screen");
        return;
    }
    const engine::Rect bounds = eat->getPicturesBounds();
    const float area = bounds.size.width * bounds.size.height;
    const float step = std::max(2.0f, std::sqrt(area / float(bites)));
    for (float y = bounds.getMinY(); y <= bounds.getMaxY() && int(eat->getBiteCount()) < bites; y += step) {
        for (float x = bounds.getMinX(); x <= bounds.getMaxX() && int(eat->getBiteCount()) < bites; x += step) {
            eat->biteAt(eat->convertToWorldSpace(engine::Vec2(x, y)));
        }
    }
    h.frames(1);
    timeFrames(state, h);
    state.counters["bites"] = double(eat->getBiteCount());
}

// The decoration screen with 30 pieces on the cupcake, turned and scaled,
// each with its frame showing (as just placed): the screen at its busiest.
void decorated(benchmark::State& state) {
    Harness h;
    if (!h.ok()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    DecorationLayer1* layer = DecorationLayer1::create();
    h.show(BaseScene::create(layer));
    h.frames(180);
    static const char* const kPieces[] = {"PNG/decoration/fruit/fruit_1.png", "PNG/decoration/fruit/fruit_2.png",
                                          "PNG/decoration/candy/candy_1.png", "PNG/decoration/candy/candy_3.png",
                                          "PNG/decoration/topper/topper_1.png"};
    std::vector<FillMaterialModel*> pieces;
    for (int i = 0; i < 30; ++i) {
        FillMaterialModel* piece = FillMaterialModel::create(kPieces[i % 5]);
        if (!piece) continue;
        piece->setPosition(200.0f + float((i * 37) % 240), 420.0f + float((i * 53) % 300));
        piece->setRotation(float(i * 29 % 360));
        piece->setScale(0.7f + float(i % 4) * 0.2f);
        layer->getPieceLayer()->addChild(piece);
        pieces.push_back(piece);
    }
    if (pieces.size() < 30) {
        state.SkipWithError("decoration pictures missing");
        return;
    }
    h.frames(1);
    timeFrames(state, h, [&pieces] {
        for (FillMaterialModel* piece : pieces) piece->showBox();
    });
    state.counters["draw_calls"] = h.gl->renderer()->getLastFrameStats().drawCalls;
}

}  // namespace

int main(int argc, char** argv) {
    for (const Screen& s : road()) {
        benchmark::RegisterBenchmark((std::string("Build/") + s.name + "/cold").c_str(),
                                     [&s](benchmark::State& st) { build(st, s, true); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("Build/") + s.name + "/warm").c_str(),
                                     [&s](benchmark::State& st) { build(st, s, false); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("Frame/") + s.name).c_str(),
                                     [&s](benchmark::State& st) { settled(st, s); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("BiteCheck/EateLayer/first", [](benchmark::State& st) { biteCheck(st, true); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BiteCheck/EateLayer/later", [](benchmark::State& st) { biteCheck(st, false); })
        ->Unit(benchmark::kMillisecond);
    for (int bites : {170, 1000, 3000}) {
        benchmark::RegisterBenchmark(("Frame/EateLayer/bitten/" + std::to_string(bites)).c_str(),
                                     [bites](benchmark::State& st) { bitten(st, bites); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("Frame/DecorationLayer1/pieces/30", decorated)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
