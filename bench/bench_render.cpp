// Frame cost of a busy screen on the headless context, and what our texture
// path adds to the raw decoders.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "BenchArt.h"
#include "ProcessTime.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/image/Image.h"
#include "engine/render/HeadlessGLContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

Texture2D* artTexture(int w, int h, bool roundAlpha, unsigned seed) {
    std::vector<uint8_t> px = artPixels(w, h, roundAlpha, seed);
    Image* image = new Image();
    image->initWithRawData(px.data(), px.size(), w, h);
    Texture2D* t = Texture2D::createWithImage(image);
    image->release();
    return t;
}

// Sets up GL for one benchmark and takes it down at the end of the scope. The renderer stays null
// if either step fails, so callers test it before building anything.
struct Headless {
    std::unique_ptr<HeadlessGLContext> context;
    std::unique_ptr<Renderer> renderer;
    explicit Headless(int w, int h) {
        context = HeadlessGLContext::create(w, h);
        if (context) renderer = Renderer::create(context.get());
        if (renderer) Director::getInstance()->setRenderer(renderer.get());
    }
    // The director goes while the renderer and context still exist, so that what its scene holds
    // can be released with GL present. Resetting the context earlier would break that.
    ~Headless() {
        Director::getInstance()->setRenderer(nullptr);
        Director::destroyInstance();
        renderer.reset();
        context.reset();
    }
};

// A 640 × 960 design on a 640 × 960 frame.
void useScreenView(Director* d) {
    GLView* view = GLView::create("bench");
    view->setFrameSize(640.0f, 960.0f);
    view->setDesignResolutionSize(640.0f, 960.0f, ResolutionPolicy::NO_BORDER);
    d->setOpenGLView(view);
}

// A scene whose only child is an opaque 640 × 960 background.
Scene* sceneWithBackground() {
    Scene* scene = Scene::create();
    Sprite* background = Sprite::createWithTexture(artTexture(640, 960, false, 1));
    background->setPosition(320.0f, 480.0f);
    scene->addChild(background);
    return scene;
}

// Runs `scene`, draws one frame, then times the state's frames (each finished);
// sets the CPU counter of all threads and returns the wall time per frame.
double timeFrames(benchmark::State& state, Director* d, Renderer* renderer, Scene* scene) {
    d->runWithScene(scene);
    // This frame stays outside the timing, so the work done only on a scene's first frame does not
    // weigh on the average.
    d->mainLoop(1.0f / 60.0f);
    renderer->finish();
    ProcessTime start;
    for (auto _ : state) {
        d->mainLoop(1.0f / 60.0f);
        renderer->finish();
    }
    // The lower bound of 1 keeps the divisions below defined when no iteration has run.
    double frames = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["process_cpu_ms_per_frame"] = start.cpuMsSince() / frames;
    return start.wallMsSince() / frames;
}

void BM_FullFrame(benchmark::State& state) {
    Headless gl(640, 960);
    if (!gl.renderer) {
        state.SkipWithError("no headless GL context");
        return;
    }
    Director* d = Director::getInstance();
    useScreenView(d);

    Scene* scene = sceneWithBackground();
    // 300 sprites share these four textures, 75 each. The clipping nodes further down use the last
    // two again.
    Texture2D* kinds[4] = {artTexture(32, 32, true, 2), artTexture(64, 48, true, 3), artTexture(128, 128, true, 4),
                           artTexture(200, 160, true, 5)};
    std::vector<Sprite*> moving;
    for (int i = 0; i < 300; ++i) {
        Sprite* s = Sprite::createWithTexture(kinds[i % 4]);
        // 97 has no factor in common with 640, nor 61 with 960, so no two of the 300 sprites share
        // an x or a y. They spread over the screen the same way in every run.
        s->setPosition(float((i * 97) % 640), float((i * 61) % 960));
        s->setRotation(float(i * 13 % 360));
        s->setOpacity(uint8_t(80 + (i * 37) % 176));
        s->setScale(0.6f + float(i % 5) * 0.2f);
        // Drawing goes by z, not by the order of adding: 0, 3, 6... come first, with kinds 0, 3,
        // 2. Neighbouring draws therefore need different textures.
        scene->addChild(s, i % 3);
        moving.push_back(s);
    }
    // Two clipped groups, at x 160 and 480, above the sprites' z of 0 to 2. Each stencil is 300 ×
    // 240 after scaling, and its five 128 point pictures overlap at offsets from -80 to 80.
    for (int c = 0; c < 2; ++c) {
        Sprite* stencil = Sprite::createWithTexture(kinds[3]);
        stencil->setScale(1.5f);
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setAlphaThreshold(0.05f);
        clip->setPosition(160.0f + 320.0f * c, 700.0f);
        for (int k = 0; k < 5; ++k) {
            Sprite* content = Sprite::createWithTexture(kinds[2]);
            content->setPosition(float(k * 40 - 80), 0.0f);
            clip->addChild(content);
        }
        scene->addChild(clip, 5);
    }
    Label* label = Label::create("Stir the batter until smooth!\nThen pour it into the cups.",
                                 Label::kFallbackFontFiles[1], 28.0f, Size(560.0f, 0.0f), TextHAlignment::CENTER);
    // Without a label the frame is still timed, only with less to draw.
    if (label) {
        label->setPosition(320.0f, 120.0f);
        scene->addChild(label, 10);
    }
    // The turn is added to the current angle, 90 * 1/60 = 1.5° for each frame. The sprite list is
    // held by reference, which holds because frames run only inside timeFrames, while this
    // function is active.
    scene->schedule(
        [&moving](float dt) {
            for (size_t i = 0; i < moving.size(); ++i) moving[i]->setRotation(moving[i]->getRotation() + 90.0f * dt);
        },
        0.0f, "spin");
    double ms = timeFrames(state, d, gl.renderer.get(), scene);
    // Describes the last timed frame, and must be read before gl goes out of scope and takes the
    // renderer with it.
    const Renderer::Stats& stats = gl.renderer->getLastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["ms_per_frame"] = ms;
    // Above 1 the frame does not fit 60 frames per second.
    state.counters["budget_ratio"] = ms / kFrameBudgetMs;
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// A screen's background alone: one opaque 640 × 960 picture, the fill every
// screen of the game pays before anything moves on it.
void BM_BackgroundFrame(benchmark::State& state) {
    Headless gl(640, 960);
    if (!gl.renderer) {
        state.SkipWithError("no headless GL context");
        return;
    }
    Director* d = Director::getInstance();
    useScreenView(d);
    state.counters["ms_per_frame"] = timeFrames(state, d, gl.renderer.get(), sceneWithBackground());
}
BENCHMARK(BM_BackgroundFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

struct Encoded {
    std::vector<uint8_t> jpeg;  // 640 × 1136
    std::vector<uint8_t> png;   // 512 × 512 with alpha
};

// The pictures are encoded on the first call and kept. The call is evaluated before the decoding
// loops start, so encoding never enters a measured time.
const Encoded& encoded() {
    static Encoded e = [] {
        Encoded out;
        std::vector<uint8_t> a = artPixels(640, 1136, false, 7);
        Image* ia = new Image();
        ia->initWithRawData(a.data(), a.size(), 640, 1136);
        out.jpeg = ia->encodeJpeg();
        ia->release();
        std::vector<uint8_t> b = artPixels(512, 512, true, 8);
        Image* ib = new Image();
        ib->initWithRawData(b.data(), b.size(), 512, 512);
        out.png = ib->encodePng(true);
        ib->release();
        return out;
    }();
    return e;
}

// Needs no GL context: each pass creates an image, decodes into it and releases it. This is the
// baseline for decodeToTexture.
void decodeOnly(benchmark::State& state, const std::vector<uint8_t>& bytes) {
    for (auto _ : state) {
        Image* image = new Image();
        benchmark::DoNotOptimize(image->initWithImageData(bytes.data(), bytes.size()));
        image->release();
    }
}

void decodeToTexture(benchmark::State& state, const std::vector<uint8_t>& bytes) {
    // The target is only 16 × 16 because nothing is drawn to it; the context is there for the
    // texture.
    Headless gl(16, 16);
    if (!gl.renderer) {
        state.SkipWithError("no headless GL context");
        return;
    }
    // The same decoding as in decodeOnly plus the making of a texture, so the difference between
    // the two is the texture's share. Finishing before the release keeps the GL work inside the
    // iteration that caused it, and releasing each time stops textures from piling up.
    for (auto _ : state) {
        Image* image = new Image();
        image->initWithImageData(bytes.data(), bytes.size());
        auto* texture = new Texture2D();
        texture->initWithImage(image);
        image->release();
        gl.renderer->finish();
        texture->release();
    }
}

void BM_DecodeJpeg640x1136(benchmark::State& state) { decodeOnly(state, encoded().jpeg); }
void BM_DecodeJpeg640x1136ToTexture(benchmark::State& state) { decodeToTexture(state, encoded().jpeg); }
void BM_DecodePng512x512(benchmark::State& state) { decodeOnly(state, encoded().png); }
void BM_DecodePng512x512ToTexture(benchmark::State& state) { decodeToTexture(state, encoded().png); }
BENCHMARK(BM_DecodeJpeg640x1136)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeJpeg640x1136ToTexture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodePng512x512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodePng512x512ToTexture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
