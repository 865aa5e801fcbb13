/*
 * Reads a text of timed input steps and replays them as window events. `load` hands the file's
 * text to `parse`, which checks each line and fills `steps`; `push` then sends the steps of one
 * frame. Since unknown actions and key names are refused while parsing, `push` has no error path.
 * It changes nothing in the object, so asking twice for the same frame sends its events twice.
 */
#include "hosts/desktop/TestInput.h"

#include <SDL.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "hosts/desktop/WindowEvents.h"

namespace hosts {

namespace {

// Serves both as the check in `parse` and as the lookup in `push`, so a key added here works in
// both.
const std::map<std::string, SDL_Keycode>& keys() {
    static const std::map<std::string, SDL_Keycode> table = {
        {"left", SDLK_LEFT},     {"right", SDLK_RIGHT},         {"escape", SDLK_ESCAPE},
        {"backspace", SDLK_BACKSPACE}, {"f12", SDLK_F12},
    };
    return table;
}

}  // namespace

bool TestInput::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path, error);
}

// Replaces earlier steps. On a bad line it stops at once, and `steps` keeps the lines accepted
// before it.
bool TestInput::parse(const std::string& text, const std::string& source, std::string& error) {
    // Actions followed by two integers; `resize` is among them because its width and height are
    // read into `x` and `y`.
    static const std::set<std::string> pointer = {"press", "ctrl-press", "move", "release", "resize"};
    static const std::set<std::string> bare = {"minimize", "restore", "close"};
    steps.clear();
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The cut comes before any parsing, so a dropped file's path cannot contain `#`.
        if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Step step;
        if (!(words >> step.frame)) {
            // No number could be read: a line that is blank, or was only a comment, is skipped,
            // and anything else is an error.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            error = source + ":" + std::to_string(number) + ": a line starts with its frame number";
            return false;
        }
        words >> step.action;
        bool ok = step.frame >= 0;
        if (pointer.count(step.action)) {
            ok = ok && static_cast<bool>(words >> step.x >> step.y);
        } else if (step.action == "drop") {
            // Takes the rest of the line, inner spaces included, so nothing is left for the check
            // on extra words below.
            std::getline(words >> std::ws, step.key);
            ok = ok && !step.key.empty();
        } else if (step.action == "key" || step.action == "key-up") {
            ok = ok && static_cast<bool>(words >> step.key) && keys().count(step.key);
        } else {
            ok = ok && bare.count(step.action);
        }
        std::string rest;
        // A leftover word refuses the line: `5 move 10 20 30` fails on the `30`.
        if (!ok || (words >> rest)) {
            error = source + ":" + std::to_string(number) + ": bad step '" + line + "'";
            return false;
        }
        steps.push_back(step);
    }
    return true;
}

// Scans the whole list, so steps need not be sorted by frame; those sharing a frame go out in file
// order.
void TestInput::push(long frame, SDL_Window* window) const {
    using namespace window_events;
    for (const Step& s : steps) {
        if (s.frame != frame) continue;
        if (s.action == "press" || s.action == "ctrl-press") {
            pushPress(s.x, s.y, s.action == "ctrl-press");
        } else if (s.action == "move") {
            pushMove(s.x, s.y);
        } else if (s.action == "release") {
            pushRelease(s.x, s.y);
        } else if (s.action == "key" || s.action == "key-up") {
            // `at` finds the name because `parse` accepted only names in the table.
            pushKey(keys().at(s.key), s.action == "key");
        } else if (s.action == "minimize") {
            pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        } else if (s.action == "restore") {
            pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        } else if (s.action == "resize") {
            if (window) SDL_SetWindowSize(window, s.x, s.y);
        } else if (s.action == "drop") {
            pushDrop(s.key);
        } else if (s.action == "close") {
            pushQuit();
        }
    }
}

}  // namespace hosts
