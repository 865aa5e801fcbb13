/*
 * Checks how command-line options become a `HostOptions` value, and what the parser says when it
 * refuses them. The tests go through a small `parse` helper and cover defaults, both ways of
 * writing a value, the differences between the headless and desktop hosts, and a table of bad
 * command lines. The last test checks the default folders, which come from an environment variable
 * instead of the command line.
 */
#include "hosts/common/HostOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The lists hold options without a program name in front, so parsing starts at the first element.
// An empty list gives a count of zero, and `data()` may then be null.
bool parse(const std::vector<const char*>& args, hosts::HostKind kind, hosts::HostOptions& out, std::string& error) {
    return hosts::parseHostOptions(static_cast<int>(args.size()), args.data(), kind, out, error);
}

TEST(HostOptions, HelloWorldHeadlessNeedsOnlyAScript) {
    hosts::HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--script", "a.script"}, hosts::HostKind::HEADLESS, o, error)) << error;
    EXPECT_EQ(o.script, "a.script");
    EXPECT_EQ(o.frameWidth, 640);
    EXPECT_EQ(o.frameHeight, 960);
    EXPECT_DOUBLE_EQ(o.maxSeconds, 600.0);
    // The seed is optional, so a seed that was not given can be told from a seed of 0.
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_FALSE(o.assets.empty());
}

// A value may follow its option as the next argument or after an equals sign. An empty argument,
// as for `--more-games-url`, counts as a value and not as a missing one, and a space inside a path
// is kept.
TEST(HostOptions, ReadsEveryValueInBothSpellings) {
    hosts::HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--script=s", "--frame", "480x800", "--seed=-5", "--assets", "/a b", "--writable", "w",
                       "--storage=st", "--more-games-url", "", "--camera-picture", "c.png", "--album-picture", "p.jpg",
                       "--shots", "out", "--log", "l.txt", "--max-seconds", "2.5"},
                      hosts::HostKind::HEADLESS, o, error))
        << error;
    EXPECT_EQ(o.frameWidth, 480);
    EXPECT_EQ(o.frameHeight, 800);
    ASSERT_TRUE(o.seed.has_value());
    EXPECT_EQ(*o.seed, -5);
    EXPECT_EQ(o.assets, "/a b");
    EXPECT_EQ(o.storage, "st");
    EXPECT_EQ(o.moreGamesUrl, "");
    EXPECT_EQ(o.albumPicture, "p.jpg");
    EXPECT_DOUBLE_EQ(o.maxSeconds, 2.5);
}

TEST(HostOptions, DesktopPlaysAScriptOrRunsWithout) {
    hosts::HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({}, hosts::HostKind::DESKTOP, o, error)) << error;
    EXPECT_TRUE(o.script.empty());
    ASSERT_TRUE(parse({"--script", "a.script", "--shots", "out", "--log", "l.txt", "--max-seconds", "90"},
                      hosts::HostKind::DESKTOP, o, error))
        << error;
    EXPECT_EQ(o.script, "a.script");
    EXPECT_EQ(o.shots, "out");
    EXPECT_DOUBLE_EQ(o.maxSeconds, 90.0);
}

// `errorPart` need only occur somewhere in the message, so the rest of the wording may change
// freely.
struct Refusal {
    hosts::HostKind kind;
    std::vector<const char*> args;
    const char* errorPart;
};

TEST(HostOptions, RefusesBadCommandLines) {
    using K = hosts::HostKind;
    // Numbers must be read to their end and fit their type: "12abc" and a 23-digit seed both fail.
    // `--frames` shows the hosts differ: headless does not know it, while desktop knows it but
    // refuses it beside `--script`.
    const Refusal cases[] = {
        {K::HEADLESS, {}, "missing --script"},
        {K::HEADLESS, {"--script"}, "missing value"},
        {K::HEADLESS, {"--script", "s", "--bogus", "1"}, "unknown option"},
        {K::HEADLESS, {"--script", "s", "--frame", "640"}, "--frame"},
        {K::HEADLESS, {"--script", "s", "--frame", "0x960"}, "--frame"},
        {K::HEADLESS, {"--script", "s", "--frame", "640x-1"}, "--frame"},
        {K::HEADLESS, {"--script", "s", "--frame", "99999x960"}, "--frame"},
        {K::HEADLESS, {"--script", "s", "--seed", "12abc"}, "--seed"},
        {K::HEADLESS, {"--script", "s", "--seed", "99999999999999999999999"}, "--seed"},
        {K::HEADLESS, {"--script", "s", "--max-seconds", "0"}, "--max-seconds"},
        {K::HEADLESS, {"--script", "s", "--max-seconds", "inf"}, "--max-seconds"},
        {K::HEADLESS, {"--script", "s", "--frames", "3"}, "unknown option"},
        {K::DESKTOP, {"--script", "s", "--frames", "3"}, "--script plays on its own"},
        {K::DESKTOP, {"--script", "s", "--test-input", "t"}, "--script plays on its own"},
        {K::DESKTOP, {"--test-input"}, "missing value"},
        {K::DESKTOP, {"--frames", "-1"}, "--frames"},
    };
    for (const Refusal& c : cases) {
        // Fresh options and a fresh error for each case, so a message left by an earlier refusal
        // cannot satisfy the search below.
        hosts::HostOptions o;
        std::string error;
        std::string joined;
        for (const char* a : c.args) joined += std::string(a) + " ";
        EXPECT_FALSE(parse(c.args, c.kind, o, error)) << joined;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << joined << "-> " << error;
    }
}

TEST(HostOptions, DefaultFoldersFollowTheDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before `setenv`, which may invalidate the text `old` points to; afterwards `old` only
    // tells whether the variable was set.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(hosts::defaultWritableFolder(), "/tmp/xdg-test/cupcake/writable");
    EXPECT_EQ(hosts::defaultStorageFolder(), "/tmp/xdg-test/cupcake/storage");
    // The environment belongs to the whole process, so the old state is put back, and a variable
    // that was unset is removed, not left empty. The checks above use EXPECT, which lets a failing
    // test still get here.
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

}  // namespace
