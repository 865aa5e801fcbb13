/*
 * Checks the default desktop settings under controlled values of XDG_DATA_HOME and HOME. Each case
 * swaps both variables through ScopedEnv, asks for the defaults, and lets the destructors put the
 * old environment back before the next case.
 */
#include "android/desktop/JavaSideSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or clears an environment variable for the test's lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        // The old value is copied, since setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name)) previous = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (previous) {
            setenv(name, previous->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    const char* name;
    // Empty when the variable was unset, which differs from set to an empty string.
    std::optional<std::string> previous;
};

TEST(JavaSideSettings, DesktopDefaultsPutTheStorageRootBesideTheEnginesDataAndOpenNoPages) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* root;
    };
    // A relative XDG_DATA_HOME is ignored in favour of HOME, and with neither set the root falls
    // under /tmp.
    const Case cases[] = {
        {"/data/x", "/home/me", "/data/x/cupcake/storage"},
        {nullptr, "/home/me", "/home/me/.local/share/cupcake/storage"},
        {"relative/path", "/home/me", "/home/me/.local/share/cupcake/storage"},
        {nullptr, nullptr, "/tmp/cupcake/storage"},
    };
    for (const auto& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        auto s = android::JavaSideSettings::desktopDefaults();
        EXPECT_EQ(s.storageRoot, c.root);
        EXPECT_FALSE(s.allowOpenPages);
        EXPECT_TRUE(s.moreGameUrl.empty());
        EXPECT_TRUE(s.cameraSavePath.empty());
    }
}

}  // namespace
