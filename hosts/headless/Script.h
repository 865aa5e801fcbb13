#pragma once

#include <string>
#include <vector>

namespace hosts {

/// One script line: the command word and its arguments (a quoted argument keeps its spaces).
struct ScriptCommand {
    std::string name;
    std::vector<std::string> args;
    /// 1-based line in the script file, and the line as written.
    int line = 0;
    std::string text;
    /// The file the line is in when it came through `include` (empty for the script itself).
    std::string file;
};

/// A parsed script. Parsing checks every command and argument, so a script
/// with a typo is refused before anything is played.
struct Script {
    std::vector<ScriptCommand> commands;
    /// The script file's folder: relative picture paths are taken from there.
    std::string folder;

    /// Reads and checks `path`. False with `error` ("file:line: why") on a
    /// missing file, an unknown command or a wrong argument.
    static bool load(const std::string& path, Script& out, std::string& error);
    /// Parses script text; `source` names it in errors. `include FILE` lines are
    /// replaced by FILE's commands (taken from `out.folder`, nested at most
    /// `kMaxIncludeDepth` deep); picture paths inside an included file are taken
    /// from that file's folder.
    static bool parse(const std::string& text, const std::string& source, Script& out, std::string& error);

    static constexpr int kMaxIncludeDepth = 8;

private:
    static bool parseNested(const std::string& text, const std::string& source, const std::string& folder,
                            bool included, int depth, std::vector<ScriptCommand>& commands, std::string& error);
};

/// Splits a line into words: blanks separate, double quotes group (\" and \\ escape inside), `#` outside quotes starts a comment.
bool splitScriptLine(const std::string& line, std::vector<std::string>& words, std::string& error);

}  // namespace hosts
