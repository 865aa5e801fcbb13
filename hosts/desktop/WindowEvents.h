#pragma once

#include <SDL.h>

#include <string>

namespace hosts::window_events {

/// Window events pushed into SDL's own queue, so that the host handles them
/// as it handles a player's: the left mouse button at window pixels (with Ctrl
/// held or not: the host reads Ctrl from SDL's keyboard state, as for a real press),
/// the mouse moved with the button held, keys, window changes and dropped files.
void pushPress(int x, int y, bool withCtrl);
void pushMove(int x, int y);
void pushRelease(int x, int y);
void pushKey(SDL_Keycode key, bool down);
void pushWindowEvent(Uint8 event);
void pushDrop(const std::string& path);
void pushQuit();

}  // namespace hosts::window_events
