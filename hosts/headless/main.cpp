// cupcake-headless: plays a script against the game without a window.
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/HeadlessGLContext.h"
#include "engine/render/Renderer.h"
#include "hosts/common/Allocator.h"
#include "hosts/common/HostLog.h"
#include "hosts/common/HostOptions.h"
#include "hosts/common/HostSession.h"
#include "hosts/headless/Script.h"
#include "hosts/headless/ScriptRunner.h"

namespace {

// Status 1 covers a failed script as well as a context, renderer or game that did not start; 2
// covers bad options, a script or log file that cannot be opened, and a session that cannot be
// prepared.
constexpr int kExitPassed = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

int usageError(const std::string& why) {
    std::fprintf(stderr, "cupcake-headless: %s\n%s", why.c_str(), hosts::hostUsage(hosts::HostKind::HEADLESS).c_str());
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    hosts::keepLargeBlocksOutOfTheHeap();
    if (hosts::wantsHelp(argc - 1, argv + 1)) {
        std::printf("%s", hosts::hostUsage(hosts::HostKind::HEADLESS).c_str());
        return kExitPassed;
    }
    hosts::HostOptions options;
    std::string error;
    if (!hosts::parseHostOptions(argc - 1, argv + 1, hosts::HostKind::HEADLESS, options, error)) {
        return usageError(error);
    }
    hosts::Script script;
    if (!hosts::Script::load(options.script, script, error)) return usageError(error);

    std::FILE* logStream = stderr;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> logFile(nullptr, std::fclose);
    if (!options.logFile.empty()) {
        logFile.reset(std::fopen(options.logFile.c_str(), "w"));
        if (!logFile) return usageError("cannot write the log file " + options.logFile);
        logStream = logFile.get();
    }
    hosts::HostLog log(logStream);
    engine::log("headless: script %s, frame %dx%d", options.script.c_str(), options.frameWidth, options.frameHeight);

    std::string shots = hosts::absolutePath(options.shots.empty() ? "." : options.shots);
    std::error_code ec;
    std::filesystem::create_directories(shots, ec);

    std::unique_ptr<engine::HeadlessGLContext> context =
        engine::HeadlessGLContext::create(options.frameWidth, options.frameHeight);
    if (!context) {
        std::fprintf(stderr, "cupcake-headless: no EGL surfaceless GL ES 2 context\n");
        return kExitFailed;
    }
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::create(context.get());
    if (!renderer) {
        std::fprintf(stderr, "cupcake-headless: the renderer did not start\n");
        return kExitFailed;
    }

    int status = kExitPassed;
    {
        hosts::HostSession session(options);
        if (!session.prepare()) return kExitUsage;
        engine::Director::getInstance()->setRenderer(renderer.get());
        if (!session.launch()) {
            std::fprintf(stderr, "cupcake-headless: the game did not start\n");
            status = kExitFailed;
        } else {
            hosts::ScriptRunner::Definition def;
            def.session = &session;
            def.renderer = renderer.get();
            def.log = &log;
            def.shotsFolder = shots;
            def.maxSeconds = options.maxSeconds;
            hosts::ScriptRunner runner(def);
            if (runner.run(script) == hosts::ScriptRunner::Outcome::FAILED) status = kExitFailed;
        }
        session.shutdown();
    }
    renderer.reset();
    context.reset();
    return status;
}
