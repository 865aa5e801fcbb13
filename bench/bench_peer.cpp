// Our renderer against SDL's own 2D renderer (its GL ES 2 driver on the
// "offscreen" video driver) drawing the same busy scene: a 640 × 960
// background and 300 rotated, scaled, translucent sprites over 4 textures, in
// the same order. SDL's 2D renderer has no stencil clipping and no text, so the
// scene leaves out the clipping nodes and the label of bench_render's frame.
//
// BM_PeerFrame_Ours runs first and leaves its wall time and one frame behind;
// BM_PeerFrame_Sdl reports both times, their ratio (ours / peer) and how far
// the two frames differ (both are saved as PNG in the temporary folder).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchArt.h"
#include "ProcessTime.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/image/Image.h"
#include "engine/render/HeadlessGLContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// The design, the SDL window and both saved frames share this size, so one design point is one
// pixel and the two frames can be compared byte by byte.
constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr int kSprites = 300;
constexpr float kDegreesPerFrame = 1.5f;  // 90° a second at 60 frames per second

struct Picture {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> rgba;  // straight alpha
};

// The same art as bench_render's frame.
Picture art(int w, int h, bool roundAlpha, unsigned seed) { return Picture{w, h, artPixels(w, h, roundAlpha, seed)}; }

// The starting state of one sprite, from which both renderers draw. On our side the rotation is
// then set anew in each frame, on SDL's side it is added to while drawing.
struct Placed {
    int kind;  // 0..3, or -1 for the background
    float x, y;  // design points, y up, the sprite's centre
    float rotation, scale;
    uint8_t opacity;
};

struct PeerScene {
    Picture background;
    Picture kinds[4];
    std::vector<Placed> sprites;  // in drawing order (by z, then as added)
};

// Built on the first call and kept for the life of the process, so both benchmarks read the very
// same pixels and placements.
const PeerScene& peerScene() {
    static PeerScene scene = [] {
        PeerScene s;
        s.background = art(kWidth, kHeight, false, 1);
        s.kinds[0] = art(32, 32, true, 2);
        s.kinds[1] = art(64, 48, true, 3);
        s.kinds[2] = art(128, 128, true, 4);
        s.kinds[3] = art(200, 160, true, 5);
        // Pass z takes the sprites with i % 3 == z: 0, 3, 6... then 1, 4, 7... and last 2, 5, 8...
        // Within a pass the kinds run 0, 3, 2, 1, so neighbours in drawing order never share a
        // texture.
        for (int z = 0; z < 3; ++z) {
            for (int i = z; i < kSprites; i += 3) {
                // Sprite 7 gets kind 3, x 679 % 640 = 39, y 427, rotation 91°, scale 1.0 and
                // opacity 80 + 259 % 176 = 163. The opacity ends at 80 + 175 = 255, which still
                // fits the byte.
                s.sprites.push_back({i % 4, float((i * 97) % kWidth), float((i * 61) % kHeight), float(i * 13 % 360),
                                     0.6f + float(i % 5) * 0.2f, uint8_t(80 + (i * 37) % 176)});
            }
        }
        return s;
    }();
    return scene;
}

// Carries our figures over to the SDL benchmark through result(). A time of 0 or an empty frame
// means that our side has left nothing to compare with. When the library repeats a benchmark to
// settle its iteration count, the last run's values stay.
struct Result {
    double oursMs = 0.0;
    double oursCpuMs = 0.0;
    std::vector<uint8_t> oursFrame;  // RGBA, top row first
};
Result& result() {
    static Result r;
    return r;
}

std::filesystem::path outputFolder() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "cupcake-bench";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

// The pixels must be a full kWidth × kHeight frame. The caller has compared the sizes of both
// frames before it saves either.
void savePng(const std::vector<uint8_t>& rgba, const std::string& name) {
    Image* image = new Image();
    if (image->initWithRawData(rgba.data(), rgba.size(), kWidth, kHeight)) {
        image->saveToFile((outputFolder() / name).string(), true);
    }
    image->release();
}

Texture2D* ourTexture(const Picture& p) {
    Image* image = new Image();
    image->initWithRawData(p.rgba.data(), p.rgba.size(), p.w, p.h);
    Texture2D* t = Texture2D::createWithImage(image);
    image->release();
    return t;
}

void BM_PeerFrame_Ours(benchmark::State& state) {
    auto context = HeadlessGLContext::create(kWidth, kHeight);
    // One test covers both failures, since a missing context leaves the renderer null too. The
    // renderer is declared after the context it was made from, so an early return also destroys it
    // first.
    std::unique_ptr<Renderer> renderer = context ? Renderer::create(context.get()) : nullptr;
    if (!renderer) {
        state.SkipWithError("no headless GL context");
        return;
    }
    Director* d = Director::getInstance();
    // The director gets a plain pointer and the unique_ptr here stays the owner, which is why the
    // pointer is taken back before the renderer is reset.
    d->setRenderer(renderer.get());
    GLView* view = GLView::create("bench");
    view->setFrameSize(float(kWidth), float(kHeight));
    view->setDesignResolutionSize(float(kWidth), float(kHeight), ResolutionPolicy::NO_BORDER);
    d->setOpenGLView(view);

    const PeerScene& peer = peerScene();
    Scene* scene = Scene::create();
    Sprite* background = Sprite::createWithTexture(ourTexture(peer.background));
    background->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    scene->addChild(background);
    Texture2D* kinds[4];
    for (int k = 0; k < 4; ++k) kinds[k] = ourTexture(peer.kinds[k]);
    std::vector<Sprite*> sprites;
    for (const Placed& p : peer.sprites) {
        Sprite* s = Sprite::createWithTexture(kinds[p.kind]);
        s->setPosition(p.x, p.y);
        s->setRotation(p.rotation);
        s->setScale(p.scale);
        s->setOpacity(p.opacity);
        scene->addChild(s);
        sprites.push_back(s);
    }
    int frame = 0;
    // The lambda holds frame, sprites and peer by reference. They live until this function
    // returns, and the director is destroyed before that.
    scene->schedule(
        [&](float) {
            ++frame;
            for (size_t i = 0; i < sprites.size(); ++i) {
                // The angle comes from the frame number instead of being added up, so frame n has
                // the angles that drawPeerFrame computes for n. A sprite placed at 91° stands at
                // 92.5° in frame 1.
                sprites[i]->setRotation(peer.sprites[i].rotation + kDegreesPerFrame * float(frame));
            }
        },
        0.0f, "spin");
    d->runWithScene(scene);
    // The first frame is drawn before the clock starts, which keeps one-time work out of the
    // average and gives the picture to compare.
    d->mainLoop(1.0f / 60.0f);
    renderer->finish();
    if (Image* shot = renderer->captureFrame()) {  // frame 1
        result().oursFrame.assign(shot->getData(), shot->getData() + shot->getDataLen());
        shot->release();
    }

    ProcessTime start;
    // Finishing inside the loop charges each frame with its own GL work, matching the glFinish on
    // SDL's side.
    for (auto _ : state) {
        d->mainLoop(1.0f / 60.0f);
        renderer->finish();
    }
    double frames = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    result().oursMs = start.wallMsSince() / frames;
    result().oursCpuMs = start.cpuMsSince() / frames;
    state.counters["ms_per_frame"] = result().oursMs;
    state.counters["process_cpu_ms_per_frame"] = result().oursCpuMs;
    state.counters["draw_calls"] = renderer->getLastFrameStats().drawCalls;

    // The order matters: the director lets go of the renderer and is destroyed while the GL
    // context still exists, then the renderer goes, and the context last.
    d->setRenderer(nullptr);
    Director::destroyInstance();
    renderer.reset();
    context.reset();
}
// Registered ahead of the SDL benchmark, because the library runs benchmarks in that order and the
// second one needs this one's result.
BENCHMARK(BM_PeerFrame_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();

SDL_Texture* peerTexture(SDL_Renderer* r, const Picture& p) {
    // Premultiplied as our textures are, with the same rounding.
    std::vector<uint8_t> px = p.rgba;
    for (size_t i = 0; i < px.size(); i += 4) {
        unsigned a = px[i + 3];
        if (a == 255) continue;
        // Adding 127 rounds to the nearest value: 100 at alpha 130 gives 13127 / 255 = 51, where
        // plain division would give 50. Opaque pixels are skipped because the formula would return
        // them unchanged.
        for (int c = 0; c < 3; ++c) px[i + c] = uint8_t((px[i + c] * a + 127) / 255);
    }
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, p.w, p.h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, px.data(), p.w * 4);
    // Takes the source colour as it is and scales only the destination by one minus alpha. SDL's
    // ordinary blend mode would multiply the colour by alpha a second time and darken soft edges.
    SDL_SetTextureBlendMode(t, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                          SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                          SDL_BLENDOPERATION_ADD));
    return t;
}

// Draws the scene at the angles of the given frame number and leaves presenting to the caller, who
// may want to read the pixels first.
void drawPeerFrame(SDL_Renderer* r, SDL_Texture* background, SDL_Texture* const* kinds, int frame) {
    const PeerScene& peer = peerScene();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_RenderCopy(r, background, nullptr, nullptr);
    for (const Placed& p : peer.sprites) {
        const Picture& pic = peer.kinds[p.kind];
        float w = float(pic.w) * p.scale;
        float h = float(pic.h) * p.scale;
        // Turns a centre with y up into a top left corner with y down. A 200 × 160 sprite centred
        // at (39, 427) gets its corner at (-61, 960 - 427 - 80 = 453).
        SDL_FRect dst{p.x - w / 2.0f, float(kHeight) - p.y - h / 2.0f, w, h};
        // Colour and alpha modulation are state of the texture, and 75 sprites share each one, so
        // both are set again before every copy.
        SDL_Texture* t = kinds[p.kind];
        // Premultiplied: the opacity scales the colour as well as the alpha.
        SDL_SetTextureColorMod(t, p.opacity, p.opacity, p.opacity);
        SDL_SetTextureAlphaMod(t, p.opacity);
        SDL_RenderCopyExF(r, t, nullptr, &dst, double(p.rotation + kDegreesPerFrame * float(frame)), nullptr,
                          SDL_FLIP_NONE);
    }
}

void BM_PeerFrame_Sdl(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Has to be asked for: SDL turns batching off by default once a particular render driver is
    // requested, as it is here.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_VideoInit("offscreen") != 0) {
        state.SkipWithError("no offscreen video driver");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("peer", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info{};
    // The driver hint is only a request, so the name of the renderer actually obtained is checked.
    // Otherwise the figures could belong to another backend.
    if (!r || SDL_GetRendererInfo(r, &info) != 0 || std::string(info.name) != "opengles2") {
        state.SkipWithError("no opengles2 renderer");
        if (r) SDL_DestroyRenderer(r);
        if (window) SDL_DestroyWindow(window);
        SDL_VideoQuit();
        return;
    }
    using FinishFn = void (*)();
    auto glFinishFn = reinterpret_cast<FinishFn>(SDL_GL_GetProcAddress("glFinish"));
    const PeerScene& peer = peerScene();
    SDL_Texture* background = peerTexture(r, peer.background);
    SDL_Texture* kinds[4];
    for (int k = 0; k < 4; ++k) kinds[k] = peerTexture(r, peer.kinds[k]);

    drawPeerFrame(r, background, kinds, 1);
    std::vector<uint8_t> frame(size_t(kWidth) * kHeight * 4);
    // Read before presenting, as the back buffer's contents are not defined afterwards. It is
    // frame 1, the same one our side captured.
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ABGR8888, frame.data(), kWidth * 4);
    SDL_RenderPresent(r);

    int n = 1;
    ProcessTime start;
    for (auto _ : state) {
        drawPeerFrame(r, background, kinds, ++n);
        SDL_RenderPresent(r);
        if (glFinishFn) glFinishFn();
    }
    double frames = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    double peerMs = start.wallMsSince() / frames;
    double peerCpuMs = start.cpuMsSince() / frames;

    state.counters["ms_per_frame"] = peerMs;
    state.counters["process_cpu_ms_per_frame"] = peerCpuMs;
    const Result& ours = result();
    // The ratios are left out when our benchmark was filtered out or skipped. Below 1 our renderer
    // is the faster: 2 ms against 4 ms gives 0.5.
    if (ours.oursMs > 0.0) {
        state.counters["ours_ms_per_frame"] = ours.oursMs;
        state.counters["ratio_ours_to_peer"] = ours.oursMs / peerMs;
        state.counters["cpu_ratio_ours_to_peer"] = ours.oursCpuMs / peerCpuMs;
    }
    if (ours.oursFrame.size() == frame.size()) {
        // Alpha is left out: what the screen shows is the colour.
        double sum = 0.0;
        size_t far = 0;
        for (size_t i = 0; i < frame.size(); i += 4) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                int d = std::abs(int(frame[i + c]) - int(ours.oursFrame[i + c]));
                sum += d;
                worst = std::max(worst, d);
            }
            // A pixel counts once, by its worst channel, and a difference of exactly 16 does not
            // count. Differences of 3, 20 and 5 add 28 to the sum and one pixel to far.
            if (worst > 16) ++far;
        }
        state.counters["mean_abs_diff"] = sum / double(frame.size() / 4 * 3);
        state.counters["pixels_off_by_16_pct"] = 100.0 * double(far) / double(frame.size() / 4);
        savePng(ours.oursFrame, "peer-ours.png");
        savePng(frame, "peer-sdl.png");
        state.SetLabel("frames in " + outputFolder().string());
    }

    // Textures belong to their renderer and the renderer to its window, so they are destroyed in
    // that order.
    for (SDL_Texture* t : kinds) SDL_DestroyTexture(t);
    SDL_DestroyTexture(background);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_VideoQuit();
}
BENCHMARK(BM_PeerFrame_Sdl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
