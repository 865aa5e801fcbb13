/*
 * Turns a host's command line into a filled options record, or into one message saying what was
 * wrong with it. Each accepted option is an entry in a table that maps its name to a small setter,
 * and the setter both checks the text and stores it. Parsing works on a local record that reaches
 * the caller only after the last check has passed. The help test and the usage text stand apart:
 * `--help` is not in the table, so a host has to ask `wantsHelp` before parsing.
 */
#include "hosts/common/HostOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "android/desktop/JavaSideSettings.h"

#ifndef CUPCAKE_ASSET_DIR
// A relative path, so without a build-supplied folder the assets are looked up from the working
// directory.
#define CUPCAKE_ASSET_DIR "build/assets"
#endif

namespace hosts {

namespace {

// Decimal only, and the whole text must be used up: "12" passes, "12a" does not. Empty text is
// refused first because strtol would stop at its terminator and yield 0. errno is cleared
// beforehand since strtol sets it on overflow but never resets it.
bool parseLong(const std::string& text, long& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

// The range is checked while the value is still a long, so the narrowing to int cannot change it.
bool parsePositiveInt(const std::string& text, int limit, int& out) {
    long v = 0;
    if (!parseLong(text, v) || v < 1 || v > limit) return false;
    out = static_cast<int>(v);
    return true;
}

// "640x960" splits at index 3 into "640" and "960". A second separator, as in "640x960x2", fails
// because "960x2" is not a whole number. `w` may already be written when the height is refused.
bool parseFrame(const std::string& text, int& w, int& h) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    // A phone's frame, not a poster: larger sizes would only exhaust memory.
    constexpr int kMaxSide = 8192;
    return parsePositiveInt(text.substr(0, x), kMaxSide, w) && parsePositiveInt(text.substr(x + 1), kMaxSide, h);
}

// The finite check turns away "inf", "nan" and numbers too large for a double; zero and negatives
// are refused as well.
bool parseSeconds(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v) || v <= 0.0) return false;
    out = v;
    return true;
}

std::string dataHome() {
    // The Java side's defaults already know the per-user data folder.
    std::string storage = android::JavaSideSettings::desktopDefaults().storageRoot;
    // Cuts by length alone, so it relies on the storage root ending in "/storage":
    // "/data/cupcake/storage" becomes "/data/cupcake".
    return storage.substr(0, storage.size() - std::string("/storage").size());
}

}  // namespace

std::string defaultWritableFolder() { return dataHome() + "/writable"; }

std::string defaultStorageFolder() { return dataHome() + "/storage"; }

// `argv` must start after the program name, because entry 0 is already read as an option. On
// failure `out` is untouched and `error` is set. A repeated option overwrites its earlier value.
bool parseHostOptions(int argc, const char* const* argv, HostKind kind, HostOptions& out, std::string& error) {
    using Setter = std::function<bool(const std::string&)>;
    HostOptions o;
    o.assets = CUPCAKE_ASSET_DIR;
    std::map<std::string, Setter> options = {
        {"--assets", [&](const std::string& v) { o.assets = v; return !v.empty(); }},
        {"--writable", [&](const std::string& v) { o.writable = v; return !v.empty(); }},
        {"--storage", [&](const std::string& v) { o.storage = v; return !v.empty(); }},
        {"--frame", [&](const std::string& v) { return parseFrame(v, o.frameWidth, o.frameHeight); }},
        {"--seed",
         [&](const std::string& v) {
             // Zero and negative seeds are accepted.
             long seed = 0;
             if (!parseLong(v, seed)) return false;
             o.seed = seed;
             return true;
         }},
        {"--more-games-url", [&](const std::string& v) { o.moreGamesUrl = v; return true; }},
        {"--camera-picture", [&](const std::string& v) { o.cameraPicture = v; return !v.empty(); }},
        {"--album-picture", [&](const std::string& v) { o.albumPicture = v; return !v.empty(); }},
    };
    // Both hosts play scripts; the desktop window plays them as a player's mouse and keys.
    options["--script"] = [&](const std::string& v) { o.script = v; return !v.empty(); };
    options["--shots"] = [&](const std::string& v) { o.shots = v; return !v.empty(); };
    options["--log"] = [&](const std::string& v) { o.logFile = v; return !v.empty(); };
    options["--max-seconds"] = [&](const std::string& v) { return parseSeconds(v, o.maxSeconds); };
    // Given to the headless host, these names end as unknown options.
    if (kind == HostKind::DESKTOP) {
        options["--frames"] = [&](const std::string& v) { return parsePositiveInt(v, 1000000, o.frames); };
        options["--screenshot"] = [&](const std::string& v) { o.screenshot = v; return !v.empty(); };
        options["--test-input"] = [&](const std::string& v) { o.testInput = v; return !v.empty(); };
    }

    for (int i = 0; i < argc; ++i) {
        std::string arg = argv[i] ? argv[i] : "";
        std::string value;
        bool inlineValue = false;
        size_t eq = arg.find('=');
        // Splits at the first '=' only, so "--log=a=b" gives the value "a=b".
        if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        auto it = options.find(arg);
        if (it == options.end()) {
            error = "unknown option: " + arg;
            return false;
        }
        if (!inlineValue) {
            if (i + 1 >= argc) {
                error = "missing value for " + arg;
                return false;
            }
            // The next argument is taken whatever it looks like: "--log --seed" logs to a file
            // named "--seed".
            value = argv[++i];
        }
        if (!it->second(value)) {
            error = "bad value for " + arg + ": '" + value + "'";
            return false;
        }
    }
    if (kind == HostKind::HEADLESS && o.script.empty()) {
        error = "missing --script FILE";
        return false;
    }
    // An accepted `--frames` is at least 1, so a positive count means it was given.
    if (!o.script.empty() && (o.frames > 0 || !o.testInput.empty())) {
        error = "--script plays on its own: without --frames and --test-input";
        return false;
    }
    out = o;
    return true;
}

// Looks at every argument, values included, so "--log -h" also asks for help.
bool wantsHelp(int argc, const char* const* argv) {
    for (int i = 0; i < argc; ++i) {
        std::string arg = argv[i] ? argv[i] : "";
        if (arg == "--help" || arg == "-h") return true;
    }
    return false;
}

// Written by hand beside the option table; a new option or changed default must be entered in
// both.
std::string hostUsage(HostKind kind) {
    std::string common =
        "  --assets DIR            the game's assets (default: the build's generated assets)\n"
        "  --writable DIR          the writable folder (default: $XDG_DATA_HOME/cupcake/writable)\n"
        "  --storage DIR           the external storage root (default: $XDG_DATA_HOME/cupcake/storage)\n"
        "  --frame WxH             the device frame in pixels (default 640x960)\n"
        "  --seed N                fixed random seed and wall clock: two runs play alike\n"
        "  --more-games-url URL    what the Java side answers for the more-games address\n"
        "  --camera-picture FILE   the picture the camera hands out (default: a sample photo)\n"
        "  --album-picture FILE    the picture the album answers\n";
    if (kind == HostKind::HEADLESS) {
        return "usage: cupcake-headless --script FILE [options]\n" + common +
               "  --script FILE           the script to play (required)\n"
               "  --shots DIR             where `shot` writes (default: the working directory)\n"
               "  --log FILE              write the log there instead of to stderr\n"
               "  --max-seconds S         game-time limit of the script (default 600)\n";
    }
    return "usage: cupcake [options]\n" + common +
           "  --script FILE           test mode: play the script through the window's mouse and keys, then quit\n"
           "  --shots DIR             test mode: where the script's `shot` writes (default: the working directory)\n"
           "  --log FILE              write the log there instead of to stderr\n"
           "  --max-seconds S         test mode: game-time limit of the script (default 600)\n"
           "  --frames N              test mode: quit after N frames\n"
           "  --screenshot FILE       test mode: save the window as PNG before quitting\n"
           "  --test-input FILE       test mode: window events to push at given frames\n";
}

}  // namespace hosts
