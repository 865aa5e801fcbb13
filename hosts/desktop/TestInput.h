#pragma once

#include <string>
#include <vector>

struct SDL_Window;

namespace hosts {

/// The desktop test mode's input: window events pushed into SDL's own queue at
/// given frames, so that they take the same path as a player's. One per line:
/// `FRAME press X Y`, `FRAME ctrl-press X Y` (with Ctrl held), `FRAME move X Y`,
/// `FRAME release X Y` (left button, window pixels), `FRAME key NAME` and
/// `FRAME key-up NAME` (left, right, escape, backspace, f12), `FRAME drop PATH`
/// (a file dropped on the window; the rest of the line), `FRAME resize W H`, `FRAME minimize`,
/// `FRAME restore`, `FRAME close`; `#` comments.
class TestInput {
public:
    struct Step {
        long frame = 0;
        std::string action;
        int x = 0;
        int y = 0;
        /// The key's name, or the dropped file's path.
        std::string key;
    };

    /// False with `error` ("file:line: why") for an unreadable file or a bad line.
    bool load(const std::string& path, std::string& error);
    bool parse(const std::string& text, const std::string& source, std::string& error);
    /// Pushes the events of `frame` into SDL's queue (a resize asks the window itself).
    void push(long frame, SDL_Window* window) const;
    const std::vector<Step>& getSteps() const { return steps; }

private:
    std::vector<Step> steps;
};

}  // namespace hosts
