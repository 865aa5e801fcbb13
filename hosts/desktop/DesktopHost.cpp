/*
 * Plays the game in an SDL window, either paced for a player, for a fixed number of frames, or
 * under a script. `start` builds the window, GL context, renderer and session in dependency order,
 * and then `run` or `playScript` drives `runFrame`. Each frame drains the SDL events into the
 * engine's dispatcher, steps the session, and draws the gauge over the game's picture before the
 * buffers are swapped. Pointer positions pass through four spaces: window points, drawable pixels,
 * frame pixels (y down) and design points (y up), so the window size, drawable size and
 * `screenArea` must be updated together.
 */
#include "hosts/desktop/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <thread>

#include "android/desktop/DesktopJavaSide.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/ExternalGLContext.h"
#include "engine/render/Renderer.h"
#include "hosts/common/HostSession.h"
#include "hosts/desktop/LoggedAudio.h"
#include "hosts/desktop/TestInput.h"
#include "hosts/desktop/TiltGauge.h"
#include "hosts/desktop/WindowScriptDevice.h"
#include "hosts/headless/Script.h"
#include "hosts/headless/ScriptRunner.h"

namespace hosts {

namespace {

// Touch ids: the mouse itself is the first finger, and its mirror image is the second when Ctrl
// was held at the press.
constexpr int kFirstFinger = 0;
constexpr int kSecondFinger = 1;

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

DesktopHost::DesktopHost(const HostOptions& o) : options(o) {}

// Tears down in reverse order of use: the session lets go of the renderer, then everything holding
// GL objects goes while the context still exists, then the context, the window and SDL. `start`
// may have stopped at any step, hence the null checks.
DesktopHost::~DesktopHost() {
    if (session) session->shutdown();
    engine::AudioEngine::destroyInstance();
    gauge.reset();
    renderer.reset();
    context.reset();
    if (glContext) SDL_GL_DeleteContext(glContext);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

// On failure it returns at once and leaves what was already made to the destructor. After false,
// neither `run` nor `playScript` may be called, as both use the session without checking it.
bool DesktopHost::start() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "cupcake: SDL cannot start: %s\n", SDL_GetError());
        return false;
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    // The frame as it is, or scaled down (aspect kept) until it fits the screen.
    double scale = 1.0;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The 0.95 leaves room around the window, and the 1.0 keeps it from being enlarged. A
        // 640x960 frame on a usable area of 1366x728 gives 2.03 and 0.72, so the window becomes
        // 461x692.
        scale = std::min({1.0, 0.95 * usable.w / options.frameWidth, 0.95 * usable.h / options.frameHeight});
    }
    windowWidth = std::max(1, static_cast<int>(options.frameWidth * scale + 0.5));
    windowHeight = std::max(1, static_cast<int>(options.frameHeight * scale + 0.5));

    // Loaded before the window exists, so a bad test input file ends the start without one
    // flashing up.
    if (!options.testInput.empty()) {
        testInput = std::make_unique<TestInput>();
        std::string error;
        if (!testInput->load(options.testInput, error)) {
            std::fprintf(stderr, "cupcake: test input: %s\n", error.c_str());
            return false;
        }
    }
    session = std::make_unique<HostSession>(options);
    // Must come before the window is made: it creates the view whose title the window takes.
    if (!session->prepare()) return false;
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    std::string title = view ? view->getTitle() : "My Game";

    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                              windowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (!window) {
        std::fprintf(stderr, "cupcake: no window: %s\n", SDL_GetError());
        return false;
    }
    // The window manager may have its own idea of the size.
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    glContext = SDL_GL_CreateContext(window);
    if (!glContext) {
        std::fprintf(stderr, "cupcake: no GL ES 2.0 context: %s\n", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window, glContext);
    // Test runs go as fast as they can; play is paced by the display.
    SDL_GL_SetSwapInterval(inTestMode() ? 0 : 1);
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);

    engine::ExternalGLContext::Definition def;
    // Framebuffer 0 is the window's own surface in GL.
    def.framebuffer = 0;
    def.width = drawableWidth;
    def.height = drawableHeight;
    int stencil = 0;
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
    // The attributes above are requests; this reads how many stencil bits the context really got.
    def.hasStencil = stencil >= 8;
    SDL_Window* w = window;
    void* c = glContext;
    // The handles are captured by value and stay valid as long as `context`, because the
    // destructor resets it before deleting them. SDL reports success as 0.
    def.makeCurrent = [w, c] { return SDL_GL_MakeCurrent(w, c) == 0; };
    context = std::make_unique<engine::ExternalGLContext>(def);
    renderer = engine::Renderer::create(context.get());
    if (!renderer) {
        std::fprintf(stderr, "cupcake: the renderer did not start\n");
        return false;
    }
    updateScreenArea();
    gauge = std::make_unique<TiltGauge>();
    // A script checks its sounds in the log, as it does headless.
    std::unique_ptr<engine::AudioBackend> audio = std::make_unique<engine::SdlMixerBackend>();
    if (!options.script.empty()) audio = std::make_unique<LoggedAudio>(std::move(audio));
    engine::AudioEngine::getInstance()->setBackend(std::move(audio));
    // The director gets a plain pointer while `renderer` keeps ownership, so the session's
    // shutdown has to detach it before the renderer is destroyed.
    engine::Director::getInstance()->setRenderer(renderer.get());
    // Installed before the launch so that touches and keys are logged from the first screen on.
    if (inTestMode()) installTestProbe();
    if (!session->launch()) return false;
    // The game may have named its view itself.
    if (engine::GLView* v = engine::Director::getInstance()->getOpenGLView()) {
        SDL_SetWindowTitle(window, v->getTitle().c_str());
    }
    engine::log("desktop: window %dx%d (drawable %dx%d) for a %dx%d frame", windowWidth, windowHeight,
                drawableWidth, drawableHeight, options.frameWidth, options.frameHeight);
    return true;
}

void DesktopHost::installTestProbe() {
    // In front of every other listener, claiming touches without swallowing
    // them, so the test mode sees each phase that reaches the engine while the
    // game gets the same touches as ever.
    auto* probe = engine::EventListenerTouchOneByOne::create();
    auto report = [](const char* phase) {
        return [phase](engine::Touch* touch, engine::Event*) {
            engine::log("desktop test: touch %d %s at (%.0f, %.0f)", touch->getID(), phase, touch->getLocation().x,
                        touch->getLocation().y);
        };
    };
    // The began callback needs a bool, which `report` does not return, hence the wrapper.
    // Returning true is what brings the later moved, ended and cancelled phases to this listener.
    probe->onTouchBegan = [began = report("began")](engine::Touch* touch, engine::Event* event) {
        began(touch, event);
        return true;
    };
    probe->onTouchMoved = report("moved");
    probe->onTouchEnded = report("ended");
    probe->onTouchCancelled = report("cancelled");
    dispatcher()->addEventListenerWithFixedPriority(probe, -1000000);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [](engine::KeyCode key, engine::Event*) {
        if (key == engine::KeyCode::KEY_BACK) engine::log("desktop test: back key");
    };
    dispatcher()->addEventListenerWithFixedPriority(keys, -1000000);
}

// A test input file alone does not count: without a frame limit or a script the window still runs
// at the display's pace and logs no touches.
bool DesktopHost::inTestMode() const { return options.frames > 0 || !options.script.empty(); }

// Logs a touch when it is queued. The probe logs it again when the dispatcher delivers it, so the
// two lines together show whether an input arrived.
void DesktopHost::note(const char* what, int id, engine::Vec2 point) const {
    if (inTestMode()) engine::log("desktop test: queued touch %d %s at (%.0f, %.0f)", id, what, point.x, point.y);
}

// Fits the frame into the drawable with its aspect kept and bars on both sides of the longer
// direction. A 640x960 frame in a 1280x960 drawable gets scale min(2, 1) = 1 and the area (320, 0)
// 640x960. Call it after each change of the drawable size, since both pointer mappings read the
// result.
void DesktopHost::updateScreenArea() {
    const float fw = static_cast<float>(options.frameWidth);
    const float fh = static_cast<float>(options.frameHeight);
    const float scale = std::min(drawableWidth / fw, drawableHeight / fh);
    const float w = fw * scale;
    const float h = fh * scale;
    screenArea = engine::Rect((drawableWidth - w) / 2.0f, (drawableHeight - h) / 2.0f, w, h);
    if (renderer) renderer->setScreenArea(screenArea);
}

// The result is not clamped, so points on the bars come out negative or beyond the frame. With a
// 640x480 window, a 1280x960 drawable and a 640x960 frame, the area starts at x 320; the window
// point (320, 240) becomes pixel (640, 480) and then frame point (320, 480), its centre.
engine::Vec2 DesktopHost::toFrame(int x, int y) const {
    // Window points to drawable pixels (they differ on high-density screens), then into the frame's area.
    const float px = static_cast<float>(x) * drawableWidth / std::max(1, windowWidth);
    const float py = static_cast<float>(y) * drawableHeight / std::max(1, windowHeight);
    // `screenArea` measures y from the bottom as GL does, while window points count from the top;
    // this is the bar's height above the frame.
    const float areaTop = drawableHeight - screenArea.origin.y - screenArea.size.height;
    return {(px - screenArea.origin.x) * options.frameWidth / screenArea.size.width,
            (py - areaTop) * options.frameHeight / screenArea.size.height};
}

engine::Vec2 DesktopHost::toDesign(int x, int y) const {
    engine::Vec2 frame = toFrame(x, y);
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return {frame.x, options.frameHeight - frame.y};
    return view->framePointToDesign(frame);
}

void DesktopHost::designToWindow(engine::Vec2 design, int& x, int& y) const {
    // The inverse of toDesign: design points to frame pixels (y down), into the frame's area, to window points.
    engine::Vec2 frame{design.x, options.frameHeight - design.y};
    if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView()) {
        // The view's scale and viewport origin give a pixel position with y up, which is then
        // flipped. With a frame height of 960, a scale of 2 and an origin of 0, design y 100
        // becomes 200 and then 760.
        engine::Rect vp = view->getViewportRect();
        frame = {design.x * view->getScaleX() + vp.origin.x,
                 options.frameHeight - (design.y * view->getScaleY() + vp.origin.y)};
    }
    const float areaTop = drawableHeight - screenArea.origin.y - screenArea.size.height;
    const float px = screenArea.origin.x + frame.x * screenArea.size.width / options.frameWidth;
    const float py = areaTop + frame.y * screenArea.size.height / options.frameHeight;
    // Rounded to the nearest whole window point, so going back through `toDesign` can differ from
    // the starting point by a fraction of a window point.
    x = static_cast<int>(std::lround(px * windowWidth / std::max(1, drawableWidth)));
    y = static_cast<int>(std::lround(py * windowHeight / std::max(1, drawableHeight)));
}

// Ends the press without a lift, for both fingers if there are two. The cleared flag makes a later
// button release do nothing, so the game never gets an end after a cancel.
void DesktopHost::cancelPointer() {
    if (!fingerDown) return;
    fingerDown = false;
    dispatcher()->queueTouchCancelled(kFirstFinger);
    if (secondFinger) dispatcher()->queueTouchCancelled(kSecondFinger);
    secondFinger = false;
}

// The right and bottom edges are outside: in a 640 wide frame, x 639.9 counts and 640 does not.
bool DesktopHost::insideFrame(int x, int y) const {
    engine::Vec2 frame = toFrame(x, y);
    return frame.x >= 0.0f && frame.y >= 0.0f && frame.x < options.frameWidth && frame.y < options.frameHeight;
}

// Reflects the point through the window's centre, so the two fingers always move in opposite
// directions, as in a pinch. In a window 640 wide, x 100 gives 540.
void DesktopHost::mirror(int x, int y, int& mx, int& my) const {
    mx = windowWidth - x;
    my = windowHeight - y;
}

// Sends one phase for the first finger and then the same phase for its mirror image. It reads
// `secondFinger`, so callers must set that before a press and clear it only after a release.
void DesktopHost::queueFingers(Phase phase, int x, int y) {
    auto queue = [this, phase](int id, engine::Vec2 point) {
        switch (phase) {
            case Phase::kBegan:
                dispatcher()->queueTouchBegan(id, point);
                note("began", id, point);
                break;
            case Phase::kMoved:
                dispatcher()->queueTouchMoved(id, point);
                note("moved", id, point);
                break;
            case Phase::kEnded:
                dispatcher()->queueTouchEnded(id, point);
                note("ended", id, point);
                break;
        }
    };
    queue(kFirstFinger, toDesign(x, y));
    if (!secondFinger) return;
    int mx = 0;
    int my = 0;
    mirror(x, y, mx, my);
    queue(kSecondFinger, toDesign(mx, my));
}

// Whether there are two fingers is settled here and kept until the release; pressing or letting go
// of Ctrl during a drag changes nothing. A second press while one is held is ignored.
void DesktopHost::pointerDown(int x, int y, bool withSecondFinger) {
    // A phone has no screen outside its frame: a press on the bars is nobody's touch.
    if (fingerDown || !insideFrame(x, y)) return;
    fingerDown = true;
    secondFinger = withSecondFinger;
    queueFingers(Phase::kBegan, x, y);
}

// There is no frame test here: a drag that began inside goes on over the bars, with points outside
// the frame.
void DesktopHost::pointerMove(int x, int y) {
    if (!fingerDown) return;
    queueFingers(Phase::kMoved, x, y);
}

void DesktopHost::pointerUp(int x, int y) {
    if (!fingerDown) return;
    fingerDown = false;
    // The second finger is forgotten only after this call, or its touch would never end.
    queueFingers(Phase::kEnded, x, y);
    secondFinger = false;
}

void DesktopHost::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: quit = true; break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                pointerDown(e.button.x, e.button.y, (SDL_GetModState() & KMOD_CTRL) != 0);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.state & SDL_BUTTON_LMASK) pointerMove(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) pointerUp(e.button.x, e.button.y);
            break;
        case SDL_KEYDOWN:
            // Holding a key down makes SDL repeat the event; without this, one long press of
            // Escape would queue many back keys.
            if (e.key.repeat) break;
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_BACKSPACE: dispatcher()->queueBackKey(); break;
                case SDLK_LEFT: tiltDirection = -1; break;
                case SDLK_RIGHT: tiltDirection = 1; break;
                case SDLK_F12: screenshotRequested = true; break;
                default: break;
            }
            break;
        case SDL_KEYUP:
            // Only the key of the current direction stops the tilt. With Left held, then Right
            // pressed and Left released, the tilt keeps going right.
            if ((e.key.keysym.sym == SDLK_LEFT && tiltDirection < 0) ||
                (e.key.keysym.sym == SDLK_RIGHT && tiltDirection > 0)) {
                tiltDirection = 0;
            }
            break;
        case SDL_WINDOWEVENT:
            // The session's state is tested as well, so that a repeated window event neither logs
            // nor notifies the game twice.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !session->isInBackground()) {
                engine::log("desktop: background");
                session->enterBackground();
            }
            if (e.window.event == SDL_WINDOWEVENT_RESTORED && session->isInBackground()) {
                engine::log("desktop: foreground");
                session->enterForeground();
            }
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                SDL_GetWindowSize(window, &windowWidth, &windowHeight);
                SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
                // The context needs the new size before `updateScreenArea` places the frame in it.
                context->setFramebufferSize(drawableWidth, drawableHeight);
                updateScreenArea();
                engine::log("desktop: window %dx%d (drawable %dx%d), the frame at (%.0f, %.0f) %.0fx%.0f", windowWidth,
                            windowHeight, drawableWidth, drawableHeight, screenArea.origin.x, screenArea.origin.y,
                            screenArea.size.width, screenArea.size.height);
            }
            break;
        case SDL_DROPFILE:
            if (e.drop.file) {
                // SDL hands the string over to the receiver, so it is copied first and then freed.
                std::string path = e.drop.file;
                SDL_free(e.drop.file);
                engine::log("desktop: picture dropped: %s", path.c_str());
                if (session->getJavaSide()) session->getJavaSide()->dropAlbumPicture(path);
            }
            break;
        default: break;
    }
}

// While an arrow key is held, the tilt grows with game time up to 1 either way; on release it
// snaps back to 0 rather than easing.
void DesktopHost::updateTilt(double dt) {
    float before = tilt;
    if (tiltDirection != 0) {
        tilt = std::clamp(tilt + tiltDirection * kTiltRate * static_cast<float>(dt), -1.0f, 1.0f);
    } else {
        tilt = 0.0f;
    }
    // A phone's sensor reports all the time; send while tilted and once more on the way back to 0.
    if (tilt != 0.0f || before != 0.0f) {
        // The `before` test sends exactly one reading of 0 after a release. Without it the game
        // would keep the last tilt it was told.
        dispatcher()->queueAcceleration(tilt, 0.0, -1.0);
        if (inTestMode()) engine::log("desktop test: queued tilt %.3f", tilt);
    }
}

void DesktopHost::saveScreenshot(const std::string& path) {
    if (renderer->saveScreenshot(path)) engine::log("desktop: screenshot written to %s", path.c_str());
}

bool DesktopHost::saveShot(const std::string& path) { return renderer->saveScreenshot(path); }

// Returns false when the loop should stop, either before the step on a closed window or after it
// when the game asked to end.
bool DesktopHost::runFrame(double dt) {
    engine::Director* director = engine::Director::getInstance();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
    if (quit) return false;
    // The last frame is shown once a new one is drawn: in the background the back buffer keeps it for a shot.
    if (framePending && director->isAnimating()) {
        // During a script the swap is put off to the start of the next frame, because the back
        // buffer's contents are undefined after a swap and a shot must still be able to read them.
        SDL_GL_SwapWindow(window);
        framePending = false;
    }
    updateTilt(dt);
    // A script's pictures come from the camera and the album in the frame they answer, as headless.
    session->stepFrame(dt, playingScript);
    // In the background nothing is drawn or swapped, but the step above and the frame count below
    // go on.
    if (director->isAnimating()) {
        if (screenshotRequested) {
            screenshotRequested = false;
            // A new name every time, so that earlier pictures are kept.
            engine::WallTime now = engine::wallClockNow();
            char name[96];
            // Seconds and three digits of milliseconds form one number: 1767225600 s and 7000
            // microseconds give "screenshot_1767225600007_1.png". The counter keeps names apart
            // even when the clock reads the same.
            std::snprintf(name, sizeof name, "screenshot_%lld%03lld_%d.png", static_cast<long long>(now.seconds),
                          static_cast<long long>(now.microseconds / 1000), ++screenshotCount);
            saveScreenshot(session->getWritableFolder() + "/" + name);
        }
        // Drawn after the F12 picture is taken, so that one shows the game without the gauge.
        gauge->draw(renderer.get(), drawableWidth, drawableHeight, tilt);
        if (playingScript) framePending = true;
        else {
            // The test mode's picture is the whole window, gauge included, as the player sees it.
            bool last = options.frames > 0 && framesRun + 1 >= options.frames;
            // `framesRun` has not been raised yet: with 60 frames the last one runs at 59. The
            // picture must be read before the swap.
            if (last && !options.screenshot.empty()) saveScreenshot(options.screenshot);
            SDL_GL_SwapWindow(window);
        }
    }
    ++framesRun;
    return !session->isEndRequested();
}

// Returns the process's exit code: 0 when the script completes, 1 for every other outcome.
int DesktopHost::playScript(const Script& script, HostLog& log) {
    playingScript = true;
    WindowScriptDevice device(*this);
    ScriptRunner::Definition def;
    def.session = session.get();
    def.renderer = renderer.get();
    def.device = &device;
    def.program = "cupcake";
    def.log = &log;
    def.shotsFolder = absolutePath(options.shots.empty() ? "." : options.shots);
    def.maxSeconds = options.maxSeconds;
    ScriptRunner runner(def);
    const bool passed = runner.run(script) == ScriptRunner::Outcome::COMPLETED;
    // Shows the last frame, whose swap was waiting for a next frame that will not come.
    if (framePending) SDL_GL_SwapWindow(window);
    framePending = false;
    playingScript = false;
    session->shutdown();
    return passed ? 0 : 1;
}

int DesktopHost::run() {
    using Clock = std::chrono::steady_clock;
    engine::Director* director = engine::Director::getInstance();
    Clock::time_point next = Clock::now();
    while (!quit && !session->isEndRequested()) {
        // Pushed before the frame, so `runFrame` polls these events in the frame they are meant
        // for. The first frame is number 0.
        if (testInput) testInput->push(framesRun, window);
        const double dt = director->getAnimationInterval();
        if (!runFrame(dt)) break;
        if (options.frames > 0) {
            if (framesRun >= options.frames) break;
            continue;
        }
        // Fixed steps of the game's frame interval, paced to the real clock.
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt));
        Clock::time_point now = Clock::now();
        // `next` is an absolute deadline, so small sleeping errors do not add up. A lag of 100 ms
        // is made up by running frames without sleep; beyond 250 ms, as after a long stall, it is
        // dropped so the game does not race to catch up.
        if (next > now) std::this_thread::sleep_for(next - now);
        else if (now - next > std::chrono::milliseconds(250)) next = now;
    }
    session->shutdown();
    return 0;
}

}  // namespace hosts
