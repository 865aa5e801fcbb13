// Loading the largest generated layout (parse + build, pictures from the texture
// cache or decoded afresh) against reading the file's bytes alone.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {

std::string assetRoot() {
    const char* env = std::getenv("CUPCAKE_ASSETS");
    return env && *env ? env : CUPCAKE_ASSET_DIR;
}

/// The largest ".json" under trellisUi/, relative to the asset root; "" when there is none.
std::string largestLayout() {
    std::string folder = assetRoot() + "/trellisUi";
    std::string best;
    std::uintmax_t bestSize = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        if (e.path().extension() != ".json") continue;
        std::uintmax_t size = e.file_size(ec);
        if (size > bestSize) {
            bestSize = size;
            best = "trellisUi/" + e.path().filename().string();
        }
    }
    return best;
}

bool setUp(benchmark::State& state, std::string& layout) {
    Director::destroyInstance();
    FileUtils::destroyInstance();
    TextureCache::destroyInstance();
    FileUtils::getInstance()->setSearchPaths({assetRoot() + "/"});
    layout = largestLayout();
    if (layout.empty()) {
        state.SkipWithError("no generated layouts (run assetgen first)");
        return false;
    }
    state.SetLabel(layout);
    return true;
}

void BM_ReadLayoutBytes(benchmark::State& state) {
    std::string layout;
    if (!setUp(state, layout)) return;
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        FileUtils::getInstance()->readFile(layout, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

void BM_ParseLayoutJson(benchmark::State& state) {
    std::string layout;
    if (!setUp(state, layout)) return;
    std::string text = FileUtils::getInstance()->getStringFromFile(layout);
    for (auto _ : state) {
        nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        benchmark::DoNotOptimize(doc.is_discarded());
    }
}

// Pictures come from the texture cache (warmed by the first load), as on a
// screen's second visit.
void BM_LoadLayoutCachedPictures(benchmark::State& state) {
    std::string layout;
    if (!setUp(state, layout)) return;
    ui::Widget* warm = ui::LayoutReader::widgetFromJsonFile(layout);
    if (!warm) {
        state.SkipWithError("the layout does not load");
        return;
    }
    AutoreleasePool::getInstance().clear();
    for (auto _ : state) {
        ui::Widget* root = ui::LayoutReader::widgetFromJsonFile(layout);
        benchmark::DoNotOptimize(root);
        // Destroying the tree belongs to the cost of a screen's layout.
        AutoreleasePool::getInstance().clear();
    }
}

// Every picture decoded again (the texture cache emptied each time), as on a
// screen's first visit. Headless: no GL upload.
void BM_LoadLayoutDecodingPictures(benchmark::State& state) {
    std::string layout;
    if (!setUp(state, layout)) return;
    for (auto _ : state) {
        ui::Widget* root = ui::LayoutReader::widgetFromJsonFile(layout);
        benchmark::DoNotOptimize(root);
        AutoreleasePool::getInstance().clear();
        state.PauseTiming();
        TextureCache::destroyInstance();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_ReadLayoutBytes);
BENCHMARK(BM_ParseLayoutJson);
BENCHMARK(BM_LoadLayoutCachedPictures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLayoutDecodingPictures)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
