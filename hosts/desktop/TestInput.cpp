/*
 * Turns a text of timed steps into input on SDL's event queue. load reads the file and hands it to
 * parse, which checks each line and fills steps; push then scans steps and sends those of the
 * frame it is given. push relies on parse having refused unknown actions and keys, so a new action
 * has to be added to both.
 */
#include "hosts/desktop/TestInput.h"

#include <SDL.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace hosts {

namespace {

// Shared by parse, which refuses names that are not in it, and push, which turns the name into
// SDL's key code.
const std::map<std::string, SDL_Keycode>& keys() {
    static const std::map<std::string, SDL_Keycode> table = {
        {"left", SDLK_LEFT},     {"right", SDLK_RIGHT},         {"escape", SDLK_ESCAPE},
        {"backspace", SDLK_BACKSPACE}, {"f12", SDLK_F12},
    };
    return table;
}

// The empty initialiser zeroes the fields not set here, and the pressed or released state follows
// from the event type, so the two cannot disagree.
void pushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void pushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

void pushWindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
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

bool TestInput::parse(const std::string& text, const std::string& source, std::string& error) {
    // Grouped by shape, not by device: these actions take two integers, which is why resize is
    // here, with width in x and height in y.
    static const std::set<std::string> pointer = {"press", "ctrl-press", "move", "release", "resize"};
    static const std::set<std::string> bare = {"minimize", "restore", "close"};
    // Cleared before reading, so a second parse replaces the old steps. After a bad line, the
    // steps read ahead of it remain.
    steps.clear();
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The cut comes before any word is read, so a dropped file's path cannot contain '#'.
        if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Step step;
        if (!(words >> step.frame)) {
            // No frame number is fine on a blank or comment-only line; '\r' counts as blank, so
            // CRLF files pass too.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            error = source + ":" + std::to_string(number) + ": a line starts with its frame number";
            return false;
        }
        words >> step.action;
        bool ok = step.frame >= 0;
        if (pointer.count(step.action)) {
            ok = ok && static_cast<bool>(words >> step.x >> step.y);
        } else if (step.action == "drop") {
            // Takes the rest of the line, so "12 drop /tmp/my cat.png" keeps the space in the
            // path.
            std::getline(words >> std::ws, step.key);
            ok = ok && !step.key.empty();
        } else if (step.action == "key" || step.action == "key-up") {
            ok = ok && static_cast<bool>(words >> step.key) && keys().count(step.key);
        } else {
            ok = ok && bare.count(step.action);
        }
        std::string rest;
        // A leftover word also spoils a step: "5 press 10 20 30" is refused because of the 30.
        if (!ok || (words >> rest)) {
            error = source + ":" + std::to_string(number) + ": bad step '" + line + "'";
            return false;
        }
        steps.push_back(step);
    }
    return true;
}

// Scans the whole list, so lines need not be sorted by frame; steps of the same frame go out in
// file order.
void TestInput::push(long frame, SDL_Window* window) const {
    for (const Step& s : steps) {
        if (s.frame != frame) continue;
        if (s.action == "press" || s.action == "ctrl-press") {
            // The host reads Ctrl from SDL's keyboard state, as it does for a real press.
            SDL_SetModState(s.action == "ctrl-press" ? KMOD_LCTRL : KMOD_NONE);
            pushButton(SDL_MOUSEBUTTONDOWN, s.x, s.y);
        } else if (s.action == "move") {
            SDL_Event e{};
            e.type = SDL_MOUSEMOTION;
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = s.x;
            e.motion.y = s.y;
            SDL_PushEvent(&e);
        } else if (s.action == "release") {
            pushButton(SDL_MOUSEBUTTONUP, s.x, s.y);
        } else if (s.action == "key") {
            // at() finds the name because parse let through only keys in the table.
            pushKey(SDL_KEYDOWN, keys().at(s.key));
        } else if (s.action == "key-up") {
            pushKey(SDL_KEYUP, keys().at(s.key));
        } else if (s.action == "minimize") {
            pushWindow(SDL_WINDOWEVENT_MINIMIZED);
        } else if (s.action == "restore") {
            pushWindow(SDL_WINDOWEVENT_RESTORED);
        } else if (s.action == "resize") {
            if (window) SDL_SetWindowSize(window, s.x, s.y);
        } else if (s.action == "drop") {
            // SDL hands the file name over for the receiver to free.
            SDL_Event e{};
            e.type = SDL_DROPFILE;
            e.drop.file = SDL_strdup(s.key.c_str());
            // SDL_PushEvent returns 1 only when the event was queued. If it was filtered out or
            // failed, no receiver will free the copy, so it is freed here.
            if (SDL_PushEvent(&e) != 1) SDL_free(e.drop.file);
        } else if (s.action == "close") {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
        }
    }
}

}  // namespace hosts
