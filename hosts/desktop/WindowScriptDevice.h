#pragma once

#include <SDL.h>

#include <set>
#include <string>

#include "hosts/headless/ScriptRunner.h"

namespace hosts {

class DesktopHost;

/// Plays a script through the desktop window as a player would: touches
/// become left-button presses, moves and releases at window pixels (design
/// points mapped through the frame rectangle the mouse mapping uses), a pinch
/// or turn a Ctrl-drag, tilt a held arrow key, the back key Escape, background
/// and foreground the window minimised and restored, an album pick a file
/// dropped on the window; every event goes into SDL's own queue. What the
/// window has no form for (a finger other than the mouse's or its mirror, a
/// cancelled touch) is queued into the engine as the headless host does, with
/// a log line saying so.
class WindowScriptDevice : public ScriptDevice {
public:
    explicit WindowScriptDevice(DesktopHost& host) : host(host) {}

    void touchBegan(int id, engine::Vec2 point, bool anotherFingerJoins) override;
    void touchMoved(int id, engine::Vec2 point) override;
    void touchEnded(int id, engine::Vec2 point) override;
    void touchCancelled(int id) override;
    void setTilt(double x) override;
    double tiltLeadIn(double x) const override;
    void backKey() override;
    void enterBackground() override;
    void enterForeground() override;
    bool pickAlbumPicture(const std::string& path) override;
    bool stepFrame(double dt) override;
    bool saveShot(const std::string& path) override;

private:
    /// True when `id` is the mouse's finger or the Ctrl-drag's mirrored one.
    bool onTheMouse(int id) const;

    DesktopHost& host;
    bool buttonDown = false;
    bool ctrlDrag = false;
    /// The script's fingers that the Ctrl-drag's mirrored finger stands for.
    std::set<int> mirrored;
    /// The arrow key held for the tilt (0: none).
    SDL_Keycode tiltKey = 0;
};

}  // namespace hosts
