#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vec2.h"
#include "hosts/headless/Script.h"

namespace engine {
class Renderer;
}

namespace hosts {

class HostLog;
class HostSession;

/// Where a script's input goes and how its frames are run. The headless host
/// queues input straight into the engine (`EngineScriptDevice`); the desktop
/// host turns it into window events that take the player's path.
class ScriptDevice {
public:
    virtual ~ScriptDevice() = default;
    /// One finger's phases at design points. `anotherFingerJoins` is true on a
    /// finger 0 that a second finger joins before it lifts (a pinch or a turn).
    virtual void touchBegan(int id, engine::Vec2 point, bool anotherFingerJoins) = 0;
    virtual void touchMoved(int id, engine::Vec2 point) = 0;
    virtual void touchEnded(int id, engine::Vec2 point) = 0;
    virtual void touchCancelled(int id) = 0;
    /// Holds the device tilted sideways to `x` (in g, y 0, z −1) until the next
    /// call; 0 levels it again.
    virtual void setTilt(double x) = 0;
    /// Seconds the device takes to get from level to `x` (a held key tilts
    /// gradually); a `tilt X S` holds that much longer, so that it spends S
    /// seconds at X or beyond. 0 where the tilt is there at once.
    virtual double tiltLeadIn(double) const { return 0.0; }
    virtual void backKey() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    /// Hands `path` to the waiting album; false when the album is not waiting.
    virtual bool pickAlbumPicture(const std::string& path) = 0;
    /// Runs one frame of `dt` seconds with the input given so far; false when
    /// the game ended in it (or the window closed).
    virtual bool stepFrame(double dt) = 0;
    /// Saves the last drawn frame as PNG.
    virtual bool saveShot(const std::string& path) = 0;
};

/// The headless device: input queued into the engine's dispatcher, frames
/// stepped on the session, shots read back from the renderer.
class EngineScriptDevice : public ScriptDevice {
public:
    EngineScriptDevice(HostSession* session, engine::Renderer* renderer) : session(session), renderer(renderer) {}
    void touchBegan(int id, engine::Vec2 point, bool anotherFingerJoins) override;
    void touchMoved(int id, engine::Vec2 point) override;
    void touchEnded(int id, engine::Vec2 point) override;
    void touchCancelled(int id) override;
    void setTilt(double x) override;
    void backKey() override;
    void enterBackground() override;
    void enterForeground() override;
    bool pickAlbumPicture(const std::string& path) override;
    bool stepFrame(double dt) override;
    bool saveShot(const std::string& path) override;

private:
    HostSession* session;
    engine::Renderer* renderer;
    double tilt = 0.0;
    bool tiltPending = false;
};

/// Plays a script against a launched session, one fixed 1/60 s frame at a time.
class ScriptRunner {
public:
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr double kDefaultScreenTimeout = 10.0;
    static constexpr size_t kReportLogLines = 20;

    struct Definition {
        HostSession* session = nullptr;
        /// Draws the frames and takes the screenshots; null takes none.
        engine::Renderer* renderer = nullptr;
        /// Where input and frames go; null means an `EngineScriptDevice` on the session and renderer.
        ScriptDevice* device = nullptr;
        /// Names the host in the failure report.
        std::string program = "cupcake-headless";
        /// Every line since the host started; the start-up's lines count for the log expectations.
        HostLog* log = nullptr;
        /// Where `shot` writes (absolute).
        std::string shotsFolder;
        /// Game time after which the script fails, in seconds.
        double maxSeconds = 600.0;
        /// Where the failure report goes.
        std::FILE* report = stderr;
        /// Called after every frame has been drawn and finished (benchmarks time the frames); may be empty.
        std::function<void()> afterFrame;
    };

    enum class Outcome { COMPLETED, FAILED };

    explicit ScriptRunner(const Definition& definition);

    /// Runs every command in order. FAILED (with the report written) at the
    /// first unmet expectation, at a command that cannot be carried out, when
    /// the time limit is reached, or when the game ended itself and a later
    /// command needs frames; COMPLETED at the end or at `quit`. After the game
    /// has ended, log, file and screen expectations and `shot` still run.
    Outcome run(const Script& script);

private:
    /// False for the commands that only look at what is there (they may follow the game's end).
    static bool needsFrames(const ScriptCommand& command);
    bool execute(const ScriptCommand& command, const Script& script);
    /// Runs `frames` frames; false when the time limit was hit (after reporting) or the game ended.
    bool stepFrames(long frames);
    bool stepSeconds(double seconds);
    bool fail(const std::string& why);
    void queueTap(engine::Vec2 point);
    /// True when the `touch-down 0` at `index` is joined by another finger before it lifts.
    static bool joinedByAnotherFinger(const Script& script, size_t index);

    Definition def;
    std::unique_ptr<EngineScriptDevice> ownDevice;
    ScriptDevice* device = nullptr;
    size_t currentIndex = 0;
    const ScriptCommand* current = nullptr;
    bool failed = false;
    /// The log's size when the last wait-screen found its screen: expect-no-log looks from there.
    size_t screenLogMark = 0;
    bool ended = false;
    bool quitRequested = false;
};

}  // namespace hosts
