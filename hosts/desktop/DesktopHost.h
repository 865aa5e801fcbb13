#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "hosts/common/HostOptions.h"

struct SDL_Window;
union SDL_Event;

namespace engine {
class ExternalGLContext;
class Renderer;
}  // namespace engine

namespace hosts {

class HostLog;
class HostSession;
class TiltGauge;
class TestInput;
struct Script;

/// The desktop window: an SDL2 window with a GL ES 2 context, sized to the
/// device frame (scaled down to fit the screen, aspect kept; resized, the frame
/// is letterboxed), mouse and keys as the phone's touch screen, back key and
/// accelerometer.
class DesktopHost {
public:
    /// How fast a held arrow key tilts, in g per second.
    static constexpr float kTiltRate = 2.0f;

    explicit DesktopHost(const HostOptions& options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    /// Opens the window and starts the game. False (and a message) when SDL,
    /// the GL context or the game cannot start, or the test input is unreadable.
    bool start();
    /// Runs frames until the window closes, the game ends, or the test mode's
    /// frame count is reached. The process exit status.
    int run();
    /// Plays `script` through the window's own events (`WindowScriptDevice`),
    /// then quits: 0 when it ran to its end, 1 at its first failure (the report on stderr).
    int playScript(const Script& script, HostLog& log);

    /// One frame of `dt`: the queued window events handled, the tilt, the game's
    /// frame, the gauge. While a script plays, the frame is shown at the start
    /// of the next one, so that a shot still finds it in the back buffer. False
    /// when the window closed or the game ended.
    bool runFrame(double dt);
    /// Saves the last drawn window (the game's frame with the tilt gauge) as PNG.
    bool saveShot(const std::string& path);
    /// A design point as the window pixel the mouse mapping takes back to it (nearest pixel).
    void designToWindow(engine::Vec2 design, int& x, int& y) const;
    /// Lets go of the mouse's fingers as cancelled touches.
    void cancelPointer();
    HostSession* getSession() const { return session.get(); }

private:
    void handleEvent(const SDL_Event& event);
    void pointerDown(int x, int y, bool withSecondFinger);
    void pointerMove(int x, int y);
    void pointerUp(int x, int y);
    enum class Phase { kBegan, kMoved, kEnded };
    /// Queues and notes `phase` of the first finger at (x, y) and, while the
    /// Ctrl-drag holds it, of its mirrored second finger.
    void queueFingers(Phase phase, int x, int y);
    /// A window point (pixels, y down) in frame pixels (y down) and in design points.
    engine::Vec2 toFrame(int x, int y) const;
    engine::Vec2 toDesign(int x, int y) const;
    bool insideFrame(int x, int y) const;
    /// Fits the frame, aspect kept, into the middle of the drawable (letterboxing).
    void updateScreenArea();
    /// The point mirrored about the window centre.
    void mirror(int x, int y, int& mx, int& my) const;
    void updateTilt(double dt);
    void saveScreenshot(const std::string& path);
    void installTestProbe();
    /// `--frames` or `--script`: as fast as possible, touches and tilt logged.
    bool inTestMode() const;
    /// Logs queued input in test mode.
    void note(const char* what, int id, engine::Vec2 point) const;

    HostOptions options;
    std::unique_ptr<HostSession> session;
    SDL_Window* window = nullptr;
    void* glContext = nullptr;
    std::unique_ptr<engine::ExternalGLContext> context;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<TiltGauge> gauge;
    std::unique_ptr<TestInput> testInput;
    int windowWidth = 0;
    int windowHeight = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
    /// The frame's part of the drawable, in pixels, origin lower-left.
    engine::Rect screenArea;

    bool fingerDown = false;
    bool secondFinger = false;
    int tiltDirection = 0;
    float tilt = 0.0f;
    bool quit = false;
    bool screenshotRequested = false;
    bool playingScript = false;
    bool framePending = false;
    long framesRun = 0;
    int screenshotCount = 0;
};

}  // namespace hosts
