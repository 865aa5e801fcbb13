// cupcake: the game in a desktop window.
#include <cstdio>
#include <memory>

#include "hosts/common/Allocator.h"
#include "hosts/common/HostLog.h"
#include "hosts/common/HostOptions.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/headless/Script.h"

namespace {

int usageError(const std::string& why) {
    std::fprintf(stderr, "cupcake: %s\n%s", why.c_str(), hosts::hostUsage(hosts::HostKind::DESKTOP).c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    hosts::keepLargeBlocksOutOfTheHeap();
    if (hosts::wantsHelp(argc - 1, argv + 1)) {
        std::printf("%s", hosts::hostUsage(hosts::HostKind::DESKTOP).c_str());
        return 0;
    }
    hosts::HostOptions options;
    std::string error;
    if (!hosts::parseHostOptions(argc - 1, argv + 1, hosts::HostKind::DESKTOP, options, error)) {
        return usageError(error);
    }
    // A script is checked whole before the window opens.
    hosts::Script script;
    if (!options.script.empty() && !hosts::Script::load(options.script, script, error)) return usageError(error);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> logFile(nullptr, std::fclose);
    if (!options.logFile.empty()) {
        logFile.reset(std::fopen(options.logFile.c_str(), "w"));
        if (!logFile) return usageError("cannot write the log file " + options.logFile);
    }
    // Without a script the log goes to stderr as the engine writes it; a script keeps it for its expectations.
    std::unique_ptr<hosts::HostLog> log;
    if (!options.script.empty() || logFile) log = std::make_unique<hosts::HostLog>(logFile ? logFile.get() : stderr);
    int status = 1;
    {
        hosts::DesktopHost host(options);
        if (host.start()) status = options.script.empty() ? host.run() : host.playScript(script, *log);
    }
    return status;
}
