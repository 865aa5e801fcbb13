#include "hosts/headless/ScriptRunner.h"

#include <glob.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "android/desktop/DesktopJavaSide.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "hosts/common/HostLog.h"
#include "hosts/common/HostSession.h"
#include "hosts/common/SceneQuery.h"

namespace hosts {

namespace {

// Neither this nor touchId checks its word: Script::parse has refused text that is not a number,
// which strtod would read as 0.
double number(const std::string& word) { return std::strtod(word.c_str(), nullptr); }

int touchId(const std::string& word) { return static_cast<int>(std::strtol(word.c_str(), nullptr, 10)); }

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// Rounds to the nearest whole step: 2.4 steps' worth of seconds gives 2 frames and 0.4 gives none.
long framesFor(double seconds) { return std::lround(seconds / ScriptRunner::kStep); }

// Absolute paths pass unchanged. With the folder "/s", the path "../p/a.png" becomes "/p/a.png".
std::string resolveFrom(const std::string& folder, const std::string& path) {
    std::filesystem::path p(path);
    if (p.is_absolute() || folder.empty()) return path;
    return (std::filesystem::path(folder) / p).lexically_normal().string();
}

bool globMatches(const std::string& pattern) {
    // Zeroed so that globfree has nothing stray to free when glob finds no match or fails.
    glob_t found{};
    int rc = ::glob(pattern.c_str(), 0, nullptr, &found);
    bool any = rc == 0 && found.gl_pathc > 0;
    globfree(&found);
    return any;
}

}  // namespace

void EngineScriptDevice::touchBegan(int id, engine::Vec2 point, bool) { dispatcher()->queueTouchBegan(id, point); }

void EngineScriptDevice::touchMoved(int id, engine::Vec2 point) { dispatcher()->queueTouchMoved(id, point); }

void EngineScriptDevice::touchEnded(int id, engine::Vec2 point) { dispatcher()->queueTouchEnded(id, point); }

void EngineScriptDevice::touchCancelled(int id) { dispatcher()->queueTouchCancelled(id); }

void EngineScriptDevice::setTilt(double x) {
    tilt = x;
    tiltPending = true;
}

void EngineScriptDevice::backKey() { dispatcher()->queueBackKey(); }

void EngineScriptDevice::enterBackground() { session->enterBackground(); }

void EngineScriptDevice::enterForeground() { session->enterForeground(); }

bool EngineScriptDevice::pickAlbumPicture(const std::string& path) {
    return session->getJavaSide()->dropAlbumPicture(path);
}

bool EngineScriptDevice::stepFrame(double dt) {
    // A real sensor reports continuously while tilted, and once more when levelled;
    // the dispatcher keeps the pace the game asked for.
    if (tilt != 0.0 || tiltPending) dispatcher()->queueAcceleration(tilt, 0.0, -1.0);
    tiltPending = false;
    session->stepFrame(dt, true);
    // A window's swap waits for the frame's drawing; without one the GL
    // driver would queue frame after frame (and their memory) for ever.
    if (renderer) renderer->finish();
    return !session->isEndRequested();
}

bool EngineScriptDevice::saveShot(const std::string& path) { return renderer && renderer->saveScreenshot(path); }

ScriptRunner::ScriptRunner(const Definition& definition) : def(definition), device(definition.device) {
    if (!device) {
        ownDevice = std::make_unique<EngineScriptDevice>(def.session, def.renderer);
        device = ownDevice.get();
    }
}

bool ScriptRunner::joinedByAnotherFinger(const Script& script, size_t index) {
    for (size_t i = index + 1; i < script.commands.size(); ++i) {
        const ScriptCommand& c = script.commands[i];
        if (c.name != "touch-down" && c.name != "touch-up" && c.name != "touch-cancel") continue;
        const bool first = touchId(c.args[0]) == 0;
        if (c.name == "touch-down" && !first) return true;
        if (first) return false;
    }
    return false;
}

bool ScriptRunner::needsFrames(const ScriptCommand& command) {
    static const char* const kAfterTheEnd[] = {"expect-log", "expect-no-log", "expect-file", "expect-screen",
                                               "expect-no-widget", "shot", "camera-picture", "quit"};
    for (const char* name : kAfterTheEnd) {
        if (command.name == name) return false;
    }
    return true;
}

ScriptRunner::Outcome ScriptRunner::run(const Script& script) {
    for (size_t i = 0; i < script.commands.size(); ++i) {
        const ScriptCommand& command = script.commands[i];
        current = &command;
        currentIndex = i;
        if (quitRequested) break;
        // Once the game has ended only what it left behind can still be checked.
        if (ended && needsFrames(command)) {
            fail("the game ended before this command");
            break;
        }
        if (!execute(command, script) && failed) break;
    }
    return failed ? Outcome::FAILED : Outcome::COMPLETED;
}

bool ScriptRunner::fail(const std::string& why) {
    if (failed) return false;
    failed = true;
    std::FILE* out = def.report;
    std::fprintf(out, "%s: FAILED: %s\n", def.program.c_str(), why.c_str());
    if (current) {
        std::fprintf(out, "  command:   %s\n", current->text.c_str());
        if (current->file.empty()) std::fprintf(out, "  line:      %d\n", current->line);
        else std::fprintf(out, "  line:      %s:%d\n", current->file.c_str(), current->line);
    }
    std::fprintf(out, "  game time: %.3f s\n", def.session ? def.session->getClock() : 0.0);
    std::string screen = shownScreenName();
    std::fprintf(out, "  screen:    %s\n", screen.empty() ? "(none)" : screen.c_str());
    std::fprintf(out, "  last log lines:\n");
    if (def.log) {
        for (const std::string& line : def.log->lastLines(kReportLogLines)) std::fprintf(out, "    %s\n", line.c_str());
    }
    std::fflush(out);
    return false;
}

bool ScriptRunner::stepFrames(long frames) {
    for (long i = 0; i < frames; ++i) {
        if (def.session->getClock() + kStep / 2.0 > def.maxSeconds) {
            char why[96];
            std::snprintf(why, sizeof why, "the game-time limit of %g s was reached", def.maxSeconds);
            return fail(why);
        }
        const bool going = device->stepFrame(kStep);
        if (def.afterFrame) def.afterFrame();
        if (!going || def.session->isEndRequested()) {
            ended = true;
            return false;
        }
    }
    return true;
}

bool ScriptRunner::stepSeconds(double seconds) { return stepFrames(framesFor(seconds)); }

void ScriptRunner::queueTap(engine::Vec2 point) {
    device->touchBegan(0, point, false);
    if (!stepFrames(1)) return;
    device->touchEnded(0, point);
    stepFrames(1);
}

bool ScriptRunner::execute(const ScriptCommand& c, const Script& script) {
    const std::vector<std::string>& a = c.args;
    const std::string& name = c.name;
    if (name == "wait") return stepSeconds(number(a[0]));
    if (name == "wait-screen") {
        double timeout = a.size() > 1 ? number(a[1]) : kDefaultScreenTimeout;
        long limit = framesFor(timeout);
        for (long i = 0; shownScreenName() != a[0]; ++i) {
            if (i >= limit) {
                char why[160];
                std::snprintf(why, sizeof why, "the screen %s did not show within %g s", a[0].c_str(), timeout);
                return fail(why);
            }
            if (!stepFrames(1)) return false;
        }
        screenLogMark = def.log->size();
        return true;
    }
    if (name == "expect-screen") {
        std::string shown = shownScreenName();
        if (shown != a[0]) return fail("expected the screen " + a[0] + ", shown is " + (shown.empty() ? "none" : shown));
        return true;
    }
    if (name == "tap") {
        queueTap({static_cast<float>(number(a[0])), static_cast<float>(number(a[1]))});
        return !failed && !ended;
    }
    if (name == "tap-widget") {
        engine::Node* node = findVisibleNode(a[0]);
        if (!node) return fail("no visible node named " + a[0] + " in the running scene");
        queueTap(worldCentre(*node));
        return !failed && !ended;
    }
    if (name == "expect-no-widget") {
        if (findVisibleNode(a[0])) return fail("a visible node named " + a[0] + " is in the running scene");
        return true;
    }
    if (name == "drag") {
        engine::Vec2 from{static_cast<float>(number(a[0])), static_cast<float>(number(a[1]))};
        engine::Vec2 to{static_cast<float>(number(a[2])), static_cast<float>(number(a[3]))};
        long moves = std::max(1L, framesFor(number(a[4])));
        device->touchBegan(0, from, false);
        if (!stepFrames(1)) return false;
        for (long i = 1; i <= moves; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(moves);
            device->touchMoved(0, from + (to - from) * t);
            if (!stepFrames(1)) return false;
        }
        device->touchEnded(0, to);
        return stepFrames(1);
    }
    if (name == "touch-down" || name == "touch-move" || name == "touch-up") {
        engine::Vec2 p{static_cast<float>(number(a[1])), static_cast<float>(number(a[2]))};
        int id = touchId(a[0]);
        if (name == "touch-down") device->touchBegan(id, p, id == 0 && joinedByAnotherFinger(script, currentIndex));
        else if (name == "touch-move") device->touchMoved(id, p);
        else device->touchEnded(id, p);
        return stepFrames(1);
    }
    if (name == "touch-cancel") {
        device->touchCancelled(touchId(a[0]));
        return stepFrames(1);
    }
    if (name == "tilt") {
        double x = number(a[0]);
        long frames = framesFor(number(a[1]) + device->tiltLeadIn(x));
        device->setTilt(x);
        bool going = stepFrames(frames);
        device->setTilt(0.0);
        return going && stepFrames(1);
    }
    if (name == "back") {
        device->backKey();
        return stepFrames(1);
    }
    if (name == "background") {
        device->enterBackground();
        return stepFrames(1);
    }
    if (name == "foreground") {
        device->enterForeground();
        return stepFrames(1);
    }
    if (name == "shot") {
        std::filesystem::path path = std::filesystem::path(def.shotsFolder) / a[0];
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        if (!device->saveShot(path.string())) return fail("cannot write the screenshot " + path.string());
        return true;
    }
    if (name == "expect-log") {
        if (!def.log->containsSince(0, a[0])) return fail("no log line contains \"" + a[0] + "\"");
        return true;
    }
    if (name == "expect-no-log") {
        // Since the last wait-screen: a segment of the road speaks of its own screen, however often it is played.
        if (def.log->containsSince(screenLogMark, a[0])) {
            return fail("a log line since the last wait-screen contains \"" + a[0] + "\"");
        }
        return true;
    }
    if (name == "expect-file") {
        const std::string& where = a[0];
        size_t colon = where.find(':');
        std::string area = where.substr(0, colon);
        std::string pattern = where.substr(colon + 1);
        std::string root = area == "storage" ? def.session->getStorageFolder() : def.session->getWritableFolder();
        if (!globMatches(root + "/" + pattern)) return fail("no file matches " + where + " (in " + root + ")");
        return true;
    }
    if (name == "album-pick") {
        std::string path = resolveFrom(script.folder, a[0]);
        if (!device->pickAlbumPicture(path)) return fail("the album was not waiting for a picture");
        return stepFrames(1);
    }
    if (name == "camera-picture") {
        android::DesktopJavaSide* side = def.session->getJavaSide();
        android::JavaSideSettings settings = side->getSettings();
        settings.cameraPictureFile = resolveFrom(script.folder, a[0]);
        side->setSettings(settings);
        return true;
    }
    if (name == "quit") {
        quitRequested = true;
        return true;
    }
    return fail("unknown command " + name);
}

}  // namespace hosts
