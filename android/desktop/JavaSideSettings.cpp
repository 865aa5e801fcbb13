/*
 * Derives the storage root from the environment, falling back from XDG_DATA_HOME to HOME and then
 * to /tmp.
 */
#include "android/desktop/JavaSideSettings.h"

#include <cstdlib>

namespace android {

JavaSideSettings JavaSideSettings::desktopDefaults() {
    JavaSideSettings settings;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    // Relative or empty values are passed over, so the root is an absolute path.
    if (dataHome && dataHome[0] == '/') {
        base = dataHome;
    } else if (home && home[0] == '/') {
        base = std::string(home) + "/.local/share";
    } else {
        base = "/tmp";
    }
    settings.storageRoot = base + "/cupcake/storage";
    return settings;
}

}  // namespace android
