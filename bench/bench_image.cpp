// Raw decoder and encoder cost of engine::Image, for pictures of the sizes the
// game loads: a 640 × 1136 JPEG photo and a 512 × 512 PNG with alpha.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/image/Image.h"

namespace {

/// Photo-like pixels: smooth shading with a little grain, so that neither
/// codec meets an unrealistically easy or hard picture.
std::vector<uint8_t> photo(int w, int h, bool withAlpha) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    uint32_t noise = 12345;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            noise = noise * 1103515245u + 12345u;
            int grain = static_cast<int>((noise >> 16) & 7) - 4;
            double fx = static_cast<double>(x) / w, fy = static_cast<double>(y) / h;
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(std::clamp(128 + 100 * std::sin(fx * 6.0) + grain, 0.0, 255.0));
            p[1] = static_cast<uint8_t>(std::clamp(128 + 100 * std::cos(fy * 5.0) + grain, 0.0, 255.0));
            p[2] = static_cast<uint8_t>(std::clamp(255 * fx * fy + grain, 0.0, 255.0));
            // A round sticker: opaque inside, transparent outside, soft edge.
            double d = std::hypot(fx - 0.5, fy - 0.5);
            p[3] = withAlpha ? static_cast<uint8_t>(std::clamp((0.45 - d) * 2550.0, 0.0, 255.0)) : 255;
        }
    }
    return px;
}

std::vector<uint8_t> encoded(int w, int h, bool png) {
    std::vector<uint8_t> px = photo(w, h, png);
    engine::Image image;
    image.initWithRawData(px.data(), px.size(), w, h);
    return png ? image.encodePng(true) : image.encodeJpeg();
}

/// Decodes one encoded picture per iteration and reports its size and pixel rate.
void decodeLoop(benchmark::State& state, const std::vector<uint8_t>& file, int width, int height) {
    for (auto _ : state) {
        engine::Image image;
        bool ok = image.initWithImageData(file.data(), file.size());
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(image.getData());
    }
    state.counters["file_kB"] = static_cast<double>(file.size()) / 1024.0;
    state.counters["Mpixel/s"] =
        benchmark::Counter(double(width) * height / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_DecodeJpeg640x1136(benchmark::State& state) {
    static const std::vector<uint8_t> file = encoded(640, 1136, false);
    decodeLoop(state, file, 640, 1136);
}
BENCHMARK(BM_DecodeJpeg640x1136)->Unit(benchmark::kMillisecond);

void BM_DecodePngWithAlpha512(benchmark::State& state) {
    static const std::vector<uint8_t> file = encoded(512, 512, true);
    decodeLoop(state, file, 512, 512);
}
BENCHMARK(BM_DecodePngWithAlpha512)->Unit(benchmark::kMillisecond);

// Saving: the share picture (PNG without alpha) and the album copy (JPEG).
void BM_EncodePngRgb640x1136(benchmark::State& state) {
    std::vector<uint8_t> px = photo(640, 1136, false);
    engine::Image image;
    image.initWithRawData(px.data(), px.size(), 640, 1136);
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> png = image.encodePng(false);
        bytes = png.size();
        benchmark::DoNotOptimize(png);
    }
    state.counters["file_kb"] = double(bytes) / 1024.0;
}
BENCHMARK(BM_EncodePngRgb640x1136)->Unit(benchmark::kMillisecond);

void BM_EncodeJpeg640x1136(benchmark::State& state) {
    std::vector<uint8_t> px = photo(640, 1136, false);
    engine::Image image;
    image.initWithRawData(px.data(), px.size(), 640, 1136);
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> jpeg = image.encodeJpeg();
        bytes = jpeg.size();
        benchmark::DoNotOptimize(jpeg);
    }
    state.counters["file_kb"] = double(bytes) / 1024.0;
}
BENCHMARK(BM_EncodeJpeg640x1136)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
