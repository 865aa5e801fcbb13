/*
 * Checks that programs are started from an argument list, with failures returned as false and
 * logged, and that the web address filter accepts only lower-case http or https followed by a host
 * and no whitespace.
 */
#include "android/desktop/CommandRunner.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

TEST(CommandRunner, StartsAProgramFromPathAndReportsOneThatDoesNotExist) {
    EXPECT_TRUE(android::spawnDetached({"true", "; echo not a shell"}));
    // Capturing starts after the successful launch, so the two lines counted below belong to the
    // unknown program and the empty list.
    testing_support::LogCapture log;
    EXPECT_FALSE(android::spawnDetached({"cupcake-no-such-program-xyz"}));
    EXPECT_FALSE(android::spawnDetached({}));
    EXPECT_EQ(log.count("spawnDetached:"), 2);
}

TEST(CommandRunner, OnlyPlainWebAddressesAreOpenable) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://example.com/x?a=1&b=$(id)", true}, {"http://127.0.0.1:8080/", true},
        {"https://", false},                         {"ftp://example.com", false},
        {"HTTPS://example.com", false},              {"javascript:alert(1)", false},
        {"-a https://example.com", false},           {"https://exa mple.com", false},
        {"https://example.com/\t", false},           {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(android::isOpenableWebAddress(c.url), c.ok) << c.url;
    }
}

}  // namespace
