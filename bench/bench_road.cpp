// The whole road played as the e2e case plays it (two cupcakes, seed 11),
// every frame timed and charged to the screen it showed: each screen's
// busiest frames while it is played (stirring, the pouring stream, biting,
// decoration with its pieces), not only its frames at rest. Frames on which
// the screen changed (its build) are left out; bench_screens measures builds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <time.h>

#include "engine/core/Director.h"
#include "engine/render/HeadlessGLContext.h"
#include "engine/render/Renderer.h"
#include "hosts/common/HostLog.h"
#include "hosts/common/HostOptions.h"
#include "hosts/common/HostSession.h"
#include "hosts/common/SceneQuery.h"
#include "hosts/headless/Script.h"
#include "hosts/headless/ScriptRunner.h"

namespace {

// Counts the calling thread only, so work on other threads does not show. 2 s and 500,000 ns give
// 2000.5 ms.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// Both lists grow together, so the same index means the same frame until percentile sorts its own
// copies.
struct Frames {
    std::vector<double> wall;  // ms
    std::vector<double> cpu;   // ms on the game's thread
};

// Takes the list by value because it sorts it. The nearest rank is used, without interpolation: of
// 101 values, p = 0.99 gives index 99, the second largest, and p = 1 the largest. An empty list
// gives 0.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

void BM_RoadFrames(benchmark::State& state) {
    const std::filesystem::path work = std::filesystem::temp_directory_path() / "cupcake-bench-road";
    std::map<std::string, Frames> byScreen;
    for (auto _ : state) {
        // Each pass starts without the folders of an earlier one, so saved records cannot change
        // the road.
        std::filesystem::remove_all(work);
        hosts::HostOptions options;
        options.assets = CUPCAKE_ASSET_DIR;
        options.writable = (work / "writable").string();
        options.storage = (work / "storage").string();
        options.seed = 11;
        hosts::Script script;
        std::string error;
        const std::string path = std::string(CUPCAKE_TEST_DATA_DIR) + "/../e2e/scripts/cases/whole-road.script";
        if (!hosts::Script::load(path, script, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        // The runner's report goes to the null device, so that printing does not add to the frame
        // times. If it cannot be opened, stderr takes its place.
        std::FILE* devNull = std::fopen("/dev/null", "w");
        hosts::HostLog log(nullptr);
        auto context = engine::HeadlessGLContext::create(options.frameWidth, options.frameHeight);
        auto renderer = context ? engine::Renderer::create(context.get()) : nullptr;
        if (!renderer) {
            state.SkipWithError("no headless GL context");
            if (devNull) std::fclose(devNull);
            return;
        }
        // Set only by a completed run, so a failure in prepare, launch or the script itself ends
        // in the same error below.
        bool ok = false;
        {
            // The inner scope ends the session before the renderer and the context are reset.
            hosts::HostSession session(options);
            if (session.prepare()) {
                engine::Director::getInstance()->setRenderer(renderer.get());
                if (session.launch()) {
                    hosts::ScriptRunner::Definition def;
                    def.session = &session;
                    def.renderer = renderer.get();
                    def.log = &log;
                    def.shotsFolder = (work / "shots").string();
                    def.report = devNull ? devNull : stderr;
                    // Starts empty, so the first frame matches no screen and is not charged to
                    // one.
                    std::string lastScreen;
                    auto wallStart = std::chrono::steady_clock::now();
                    double cpuStart = threadCpuMs();
                    def.afterFrame = [&] {
                        auto now = std::chrono::steady_clock::now();
                        double cpu = threadCpuMs();
                        std::string screen = hosts::shownScreenName();
                        // Only a frame that ends on the screen of the frame before is kept. For
                        // HomeLayer, HomeLayer, PourStep, PourStep the second and fourth count,
                        // while the third only becomes the new lastScreen.
                        if (screen == lastScreen && !screen.empty()) {
                            Frames& f = byScreen[screen];
                            f.wall.push_back(std::chrono::duration<double, std::milli>(now - wallStart).count());
                            f.cpu.push_back(cpu - cpuStart);
                        }
                        lastScreen = screen;
                        // The clocks restart as the last step, after the name lookup and the list
                        // growth, so this callback's own work is not charged to the next frame.
                        wallStart = std::chrono::steady_clock::now();
                        cpuStart = threadCpuMs();
                    };
                    ok = hosts::ScriptRunner(def).run(script) == hosts::ScriptRunner::Outcome::COMPLETED;
                }
                // Runs whenever prepare succeeded, even if launch then failed.
                session.shutdown();
            }
        }
        renderer.reset();
        context.reset();
        if (devNull) std::fclose(devNull);
        if (!ok) {
            state.SkipWithError("the whole-road script did not complete");
            return;
        }
    }
    // Each screen gets its own counters, named after it. The maximum shows the single worst frame,
    // while the 99th percentile sets aside rare outliers.
    for (const auto& [screen, f] : byScreen) {
        state.counters[screen + "_max_ms"] = percentile(f.wall, 1.0);
        state.counters[screen + "_p99_ms"] = percentile(f.wall, 0.99);
        state.counters[screen + "_cpu_p99_ms"] = percentile(f.cpu, 0.99);
    }
    std::filesystem::remove_all(work);
}
// One iteration is the whole road, so the count is fixed instead of letting the library search for
// one. More iterations would pool their frames in byScreen.
BENCHMARK(BM_RoadFrames)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
