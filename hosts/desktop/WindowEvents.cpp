/*
 * Builds zeroed SDL events, fills in a few fields and pushes them into SDL's queue. Fields not set
 * here, such as the window id and timestamps, are not filled in by these functions.
 */
#include "hosts/desktop/WindowEvents.h"

namespace hosts::window_events {

namespace {

void pushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

}  // namespace

// The modifier state is global and changes at once, not when the queued press is handled. A press
// without Ctrl clears every modifier.
void pushPress(int x, int y, bool withCtrl) {
    SDL_SetModState(withCtrl ? KMOD_LCTRL : KMOD_NONE);
    pushButton(SDL_MOUSEBUTTONDOWN, x, y);
}

void pushMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void pushRelease(int x, int y) { pushButton(SDL_MOUSEBUTTONUP, x, y); }

void pushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

void pushWindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

void pushDrop(const std::string& path) {
    // SDL hands the file name over for the receiver to free.
    SDL_Event e{};
    e.type = SDL_DROPFILE;
    e.drop.file = SDL_strdup(path.c_str());
    // `SDL_PushEvent` gives 1 only when the event was queued; if it was filtered out or failed, no
    // receiver will free the copy.
    if (SDL_PushEvent(&e) != 1) SDL_free(e.drop.file);
}

void pushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

}  // namespace hosts::window_events
