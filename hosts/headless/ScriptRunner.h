#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "engine/math/Vec2.h"
#include "hosts/headless/Script.h"

namespace engine {
class Renderer;
}

namespace hosts {

class HostLog;
class HostSession;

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

    Definition def;
    const ScriptCommand* current = nullptr;
    bool failed = false;
    /// The log's size when the last wait-screen found its screen: expect-no-log looks from there.
    size_t screenLogMark = 0;
    bool ended = false;
    bool quitRequested = false;
};

}  // namespace hosts
