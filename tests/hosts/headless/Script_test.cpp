/*
 * Checks how script text becomes a list of commands, or an error that tells where the text is
 * wrong; no command is run. Most cases parse text in memory under the file name "t", which comes
 * back in errors such as "t:2:". The include case writes real files and goes through load(), since
 * nested scripts are read from disk relative to their own folders.
 */
#include "hosts/headless/Script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

TEST(Script, HelloWorldParsesCommandsWithTheirLines) {
    hosts::Script script;
    std::string error;
    ASSERT_TRUE(hosts::Script::parse("# start\n\nwait 1.5\ntap 320 480   # centre\nexpect-log \"a  b # c\"\n", "t",
                                     script, error))
        << error;
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].name, "wait");
    EXPECT_EQ(script.commands[0].line, 3);
    EXPECT_EQ(script.commands[1].args, (std::vector<std::string>{"320", "480"}));
    EXPECT_EQ(script.commands[1].line, 4);
    EXPECT_EQ(script.commands[2].args, (std::vector<std::string>{"a  b # c"}));
}

TEST(Script, AcceptsEveryCommand) {
    const char* text =
        "wait 0\nwait-screen HomeLayer\nwait-screen HomeLayer 3\nexpect-screen HomeLayer\ntap 1 2\n"
        "tap-widget dialog_btn_yes\nexpect-no-widget dialog_btn_no\ndrag 1 2 3 4 0.5\ntouch-down 1 2 3\ntouch-move 1 2 3\ntouch-up 1 2 3\n"
        "touch-cancel 1\ntilt -0.6 2\nback\nbackground\nforeground\nshot a/b.png\nexpect-log x\n"
        "expect-no-log x\nexpect-file storage:quillaby/share/*.png\nexpect-file writable:myHead1.png\n"
        "album-pick p.png\ncamera-picture c.jpg\nquit\n";
    hosts::Script script;
    std::string error;
    ASSERT_TRUE(hosts::Script::parse(text, "t", script, error)) << error;
    // One command per line. wait-screen and expect-file appear twice, for the optional number and
    // for the two prefixes, so 24 commands carry 22 different names.
    EXPECT_EQ(script.commands.size(), 24u);
}

TEST(Script, RefusesBadLinesNamingTheLine) {
    struct Case {
        const char* text;
        // Looked up as a part of the message, so an entry may leave out the "t:1:" prefix or the
        // end of the text.
        const char* error;
    };
    // A number must be used up in full and be finite: strtod would accept "nan" and the 1 of "1s",
    // but both are refused here. Finger numbers are whole and not negative. Shot paths may neither
    // climb out with .. nor be absolute.
    const Case cases[] = {
        {"wait 1\njump 3\n", "t:2: unknown command 'jump'"},
        {"wait\n", "t:1: wrong number of arguments for wait"},
        {"tap 1\n", "t:1: wrong number"},
        {"tap 1 2 3\n", "t:1: wrong number"},
        {"tap 1 x\n", "t:1: bad argument 'x' for tap"},
        {"wait 1s\n", "bad argument '1s'"},
        {"wait nan\n", "bad argument 'nan'"},
        {"wait -1\n", "negative duration"},
        {"drag 1 2 3 4 -0.5\n", "negative duration"},
        {"touch-down 1.5 2 3\n", "bad argument '1.5'"},
        {"touch-down -1 2 3\n", "bad argument '-1'"},
        {"expect-log \"open\n", "t:1: unterminated quote"},
        {"expect-file quillaby/*.png\n", "storage:GLOB or writable:GLOB"},
        {"shot ../outside.png\n", "inside --shots"},
        {"shot /tmp/x.png\n", "inside --shots"},
        {"expect-log \"\"\n", "bad argument"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so an error left by the case before cannot satisfy the search.
        hosts::Script script;
        std::string error;
        EXPECT_FALSE(hosts::Script::parse(c.text, "t", script, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(Script, QuotesEscapeQuotesAndBackslashes) {
    std::vector<std::string> words;
    std::string error;
    // The raw string keeps the backslashes as a script file would hold them. Within quotes, a
    // backslash before a quote gives the quote, and two backslashes give one.
    ASSERT_TRUE(hosts::splitScriptLine(R"(expect-log "say \"hi\" \\ now" tail)", words, error));
    EXPECT_EQ(words, (std::vector<std::string>{"expect-log", "say \"hi\" \\ now", "tail"}));
}

TEST(Script, LoadReportsAMissingFile) {
    hosts::Script script;
    std::string error;
    EXPECT_FALSE(hosts::Script::load("/nonexistent/none.script", script, error));
    EXPECT_NE(error.find("cannot read the script"), std::string::npos);
}

TEST(Script, IncludeSplicesAnotherFilesCommandsWithItsOwnFolder) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("script_include_" + std::to_string(::getpid()));
    fs::create_directories(dir / "road");
    auto write = [](const fs::path& p, const char* text) { std::ofstream(p) << text; };
    write(dir / "main.script", "wait 1\ninclude road/a.script\nquit\n");
    // b.script is named relative to road, where this file lies, and not to the folder of
    // main.script.
    write(dir / "road" / "a.script", "tap 1 2\nalbum-pick face.png\ninclude b.script\n");
    write(dir / "road" / "b.script", "back\n");
    // A file that includes itself would never come to an end, so the limit on nesting has to stop
    // it.
    write(dir / "loop.script", "include loop.script\n");
    write(dir / "broken.script", "include road/missing.script\n");

    hosts::Script script;
    std::string error;
    ASSERT_TRUE(hosts::Script::load((dir / "main.script").string(), script, error)) << error;
    std::vector<std::string> names;
    for (const auto& c : script.commands) names.push_back(c.name);
    EXPECT_EQ(names, (std::vector<std::string>{"wait", "tap", "album-pick", "back", "quit"}));
    // The picture path is already resolved in the parsed command, against the folder of the file
    // that names it.
    EXPECT_EQ(script.commands[2].args[0], (dir / "road" / "face.png").string());
    EXPECT_EQ(script.commands[1].line, 1);
    EXPECT_NE(script.commands[1].file.find("a.script"), std::string::npos);
    EXPECT_TRUE(script.commands[0].file.empty());

    EXPECT_FALSE(hosts::Script::load((dir / "loop.script").string(), script, error));
    EXPECT_NE(error.find("nested too deep"), std::string::npos);
    EXPECT_FALSE(hosts::Script::load((dir / "broken.script").string(), script, error));
    EXPECT_NE(error.find("cannot read the included script"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
