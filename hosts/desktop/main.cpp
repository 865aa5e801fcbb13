// cupcake: the game in a desktop window.
#include <cstdio>

#include "hosts/common/HostOptions.h"
#include "hosts/desktop/DesktopHost.h"

int main(int argc, char** argv) {
    // Skips the program name. Help is looked for before parsing, so it is shown even beside a bad
    // option.
    if (hosts::wantsHelp(argc - 1, argv + 1)) {
        std::printf("%s", hosts::hostUsage(hosts::HostKind::DESKTOP).c_str());
        return 0;
    }
    hosts::HostOptions options;
    std::string error;
    if (!hosts::parseHostOptions(argc - 1, argv + 1, hosts::HostKind::DESKTOP, options, error)) {
        std::fprintf(stderr, "cupcake: %s\n%s", error.c_str(), hosts::hostUsage(hosts::HostKind::DESKTOP).c_str());
        // Status 2 marks bad options and 1 a failed start; otherwise run's own status is returned.
        return 2;
    }
    hosts::DesktopHost host(options);
    if (!host.start()) return 1;
    return host.run();
}
