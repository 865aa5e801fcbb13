/*
 * Turns script text into a flat list of checked commands. `load` reads the file and sets the
 * script's folder, `parse` starts the work, and `parseNested` handles one file's lines, calling
 * itself for each `include`. Each line is split into words and checked against a table of
 * signatures, then against rules for single commands. The first error ends everything, with the
 * file and line where it was found.
 */
#include "hosts/headless/Script.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace hosts {

namespace {

enum class Arg { NUMBER, INT, TEXT };

// The kinds of a command's arguments in order; the optional ones follow the required ones.
struct Signature {
    std::vector<Arg> required;
    std::vector<Arg> optional;
};

// Every command the parser accepts must have an entry here; a name not found is refused as
// unknown.
const std::map<std::string, Signature>& signatures() {
    static const std::map<std::string, Signature> table = {
        {"wait", {{Arg::NUMBER}, {}}},
        {"wait-screen", {{Arg::TEXT}, {Arg::NUMBER}}},
        {"expect-screen", {{Arg::TEXT}, {}}},
        {"tap", {{Arg::NUMBER, Arg::NUMBER}, {}}},
        {"tap-widget", {{Arg::TEXT}, {}}},
        {"expect-no-widget", {{Arg::TEXT}, {}}},
        {"drag", {{Arg::NUMBER, Arg::NUMBER, Arg::NUMBER, Arg::NUMBER, Arg::NUMBER}, {}}},
        {"touch-down", {{Arg::INT, Arg::NUMBER, Arg::NUMBER}, {}}},
        {"touch-move", {{Arg::INT, Arg::NUMBER, Arg::NUMBER}, {}}},
        {"touch-up", {{Arg::INT, Arg::NUMBER, Arg::NUMBER}, {}}},
        {"touch-cancel", {{Arg::INT}, {}}},
        {"tilt", {{Arg::NUMBER, Arg::NUMBER}, {}}},
        {"back", {{}, {}}},
        {"background", {{}, {}}},
        {"foreground", {{}, {}}},
        {"shot", {{Arg::TEXT}, {}}},
        {"expect-log", {{Arg::TEXT}, {}}},
        {"expect-no-log", {{Arg::TEXT}, {}}},
        {"expect-file", {{Arg::TEXT}, {}}},
        {"album-pick", {{Arg::TEXT}, {}}},
        {"camera-picture", {{Arg::TEXT}, {}}},
        {"quit", {{}, {}}},
        {"include", {{Arg::TEXT}, {}}},
    };
    return table;
}

// The whole word must convert, so `12x` fails. An empty word needs its own test, because the
// conversion then stops at the terminating null as if it had succeeded.
bool checkArg(Arg kind, const std::string& word) {
    if (kind == Arg::TEXT) return !word.empty();
    char* end = nullptr;
    if (kind == Arg::INT) {
        long v = std::strtol(word.c_str(), &end, 10);
        // Allows 0 to 999; 1000 or a negative number is refused.
        return !word.empty() && *end == '\0' && v >= 0 && v < 1000;
    }
    double v = std::strtod(word.c_str(), &end);
    // `strtod` also reads `inf` and `nan`, and turns a number too large into infinity; `isfinite`
    // refuses all of these.
    return !word.empty() && *end == '\0' && std::isfinite(v);
}

bool isNonNegative(const std::string& word) { return std::strtod(word.c_str(), nullptr) >= 0.0; }

}  // namespace

// For example, `tap-widget "Play now" # start` gives `tap-widget` and `Play now`. Quotes may sit
// inside a word: `a"b c"d` is the single word `ab cd`. A blank or comment line succeeds with no
// words.
bool splitScriptLine(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            // Only `\"` and `\\` are escapes; a backslash before another character, or outside
            // quotes, stays as it is.
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                word += line[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
            continue;
        }
        // Ends the line even in the middle of a word: `abc#d` leaves `abc`, which is added after
        // the loop.
        if (c == '#') break;
        if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
            continue;
        }
        if (c == '"') quoted = true;
        else word += c;
        // Set for the quote itself too, so that `""` counts as an empty word instead of vanishing;
        // the argument check then refuses it.
        inWord = true;
    }
    if (quoted) {
        error = "unterminated quote";
        return false;
    }
    if (inWord) words.push_back(word);
    return true;
}

// With folder `/s/inc`, `../a.png` becomes `/s/a.png`. An absolute path, or any path when the
// folder is empty, comes back as written.
static std::string absoluteFrom(const std::string& folder, const std::string& path) {
    std::filesystem::path p(path);
    if (p.is_absolute() || folder.empty()) return path;
    return (std::filesystem::path(folder) / p).lexically_normal().string();
}

// `out.folder` must be set before the call if relative includes are to be found from there.
// Commands gather in a local list, so a failure leaves `out.commands` as it was.
bool Script::parse(const std::string& text, const std::string& source, Script& out, std::string& error) {
    std::vector<ScriptCommand> commands;
    if (!parseNested(text, source, out.folder, false, 0, commands, error)) return false;
    out.commands = std::move(commands);
    return true;
}

// Appends to `commands`, which the whole include tree shares, so included commands land exactly
// where the `include` line stood. `folder` is that of the file being parsed, and `depth` is 0 for
// the script itself.
bool Script::parseNested(const std::string& text, const std::string& source, const std::string& folder,
                         bool included, int depth, std::vector<ScriptCommand>& commands, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> words;
        std::string why;
        // Returns false so that a caller can set the message and leave in one statement.
        auto fail = [&](const std::string& reason) {
            error = source + ":" + std::to_string(number) + ": " + reason;
            return false;
        };
        if (!splitScriptLine(line, words, why)) return fail(why);
        if (words.empty()) continue;
        ScriptCommand command;
        command.name = words[0];
        command.args.assign(words.begin() + 1, words.end());
        command.line = number;
        command.text = line;
        while (!command.text.empty() && (command.text.back() == '\r' || command.text.back() == ' ')) {
            command.text.pop_back();
        }
        auto it = signatures().find(command.name);
        if (it == signatures().end()) return fail("unknown command '" + command.name + "'");
        const Signature& sig = it->second;
        size_t n = command.args.size();
        // The later uses of `args[0]` and `args.back()` rely on this count. `wait-screen`, for
        // one, takes one or two arguments.
        if (n < sig.required.size() || n > sig.required.size() + sig.optional.size()) {
            return fail("wrong number of arguments for " + command.name);
        }
        for (size_t i = 0; i < n; ++i) {
            // Past the required arguments the index restarts in the optional list: argument 1 of
            // `wait-screen` is `optional[0]`.
            Arg kind = i < sig.required.size() ? sig.required[i] : sig.optional[i - sig.required.size()];
            if (!checkArg(kind, command.args[i])) {
                return fail("bad argument '" + command.args[i] + "' for " + command.name);
            }
        }
        // Durations cannot run backwards.
        bool timed = command.name == "wait" || command.name == "wait-screen" || command.name == "drag" ||
                     command.name == "tilt";
        // In each of these commands a duration, when given, is the last argument.
        if (timed && n > 0 && !isNonNegative(command.args.back())) {
            return fail("negative duration for " + command.name);
        }
        if (command.name == "expect-file") {
            const std::string& glob = command.args[0];
            if (glob.rfind("storage:", 0) != 0 && glob.rfind("writable:", 0) != 0) {
                return fail("expect-file needs storage:GLOB or writable:GLOB");
            }
        }
        if (command.name == "shot") {
            std::filesystem::path name(command.args[0]);
            // Normalizing first exposes a hidden climb: `a/../../x` becomes `../x` and is refused,
            // while `a/../b` becomes `b` and passes.
            if (name.is_absolute() || name.lexically_normal().string().rfind("..", 0) == 0) {
                return fail("shot names a file inside --shots");
            }
        }
        if (command.name == "include") {
            // Also stops a file that includes itself, which would otherwise recurse without end.
            if (depth >= kMaxIncludeDepth) return fail("includes nested too deep");
            std::string path = absoluteFrom(folder, command.args[0]);
            std::ifstream file(path, std::ios::binary);
            if (!file) return fail("cannot read the included script " + path);
            std::ostringstream body;
            body << file.rdbuf();
            std::string inner = std::filesystem::path(path).parent_path().string();
            // The inner call has already put its own file and line into `error`; using `fail` here
            // would overwrite them.
            if (!parseNested(body.str(), path, inner, true, depth + 1, commands, error)) return false;
            // The `include` command itself is not added to the list.
            continue;
        }
        // Picture paths are resolved now, since the script keeps only the main file's folder.
        // Those in the main script stay as written.
        if (included) {
            command.file = source;
            if (command.name == "album-pick" || command.name == "camera-picture") {
                command.args[0] = absoluteFrom(folder, command.args[0]);
            }
        }
        commands.push_back(command);
    }
    return true;
}

bool Script::load(const std::string& path, Script& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::error_code ec;
    // With an error code this does not throw on a file system error but gives an empty path; the
    // folder is then empty and relative paths stay as written.
    std::filesystem::path abs = std::filesystem::absolute(path, ec);
    out.folder = abs.parent_path().string();
    return parse(text.str(), path, out, error);
}

}  // namespace hosts
