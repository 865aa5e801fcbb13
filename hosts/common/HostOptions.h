#pragma once

#include <optional>
#include <string>

namespace hosts {

/// Which host parses: the headless host takes the script options as well.
enum class HostKind { DESKTOP, HEADLESS };

/// The command line shared by both hosts. Empty folder options mean the
/// defaults (`defaultWritableFolder`, `defaultStorageFolder`), made when missing.
struct HostOptions {
    std::string assets;
    std::string writable;
    std::string storage;
    /// The device frame in pixels.
    int frameWidth = 640;
    int frameHeight = 960;
    /// Pins the random generator and the wall clock so that two runs match.
    std::optional<long> seed;
    std::string moreGamesUrl;
    std::string cameraPicture;
    std::string albumPicture;

    // Script play (the headless host; the desktop host's test mode).
    std::string script;
    std::string shots;
    std::string logFile;
    /// Script time limit in seconds of game time.
    double maxSeconds = 600.0;

    // Desktop test mode: run this many frames, then save the window and quit.
    int frames = 0;
    std::string screenshot;
    /// Desktop test mode: window events to push at given frames (see hosts/desktop/TestInput.h).
    std::string testInput;
};

/// Parses `argv` (without the program name at argv[0]). False with a one-line
/// `error` for an unknown option, a missing or malformed value, or a missing
/// `--script` on the headless host.
bool parseHostOptions(int argc, const char* const* argv, HostKind kind, HostOptions& out, std::string& error);

/// True when the command line asks for the usage text (`--help` or `-h`).
bool wantsHelp(int argc, const char* const* argv);

/// The usage text of one host.
std::string hostUsage(HostKind kind);

/// $XDG_DATA_HOME/cupcake/writable (~/.local/share/cupcake/writable without it).
std::string defaultWritableFolder();
/// $XDG_DATA_HOME/cupcake/storage (~/.local/share/cupcake/storage without it).
std::string defaultStorageFolder();

}  // namespace hosts
