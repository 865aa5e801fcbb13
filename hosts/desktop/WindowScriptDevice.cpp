/*
 * Turns script actions into window events and keeps track of which script fingers the mouse stands
 * for. Finger 0 drives the left button, and one more finger may be taken as the mirrored one of a
 * Ctrl-drag. Other touches go straight to the engine's dispatcher. Most actions only queue
 * something; `stepFrame` then runs the host's frame.
 */
#include "hosts/desktop/WindowScriptDevice.h"

#include <algorithm>
#include <cmath>

#include "android/desktop/DesktopJavaSide.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "hosts/common/HostSession.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/WindowEvents.h"

namespace hosts {

namespace {

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

bool WindowScriptDevice::onTheMouse(int id) const { return (id == 0 && buttonDown) || mirrored.count(id) > 0; }

// `anotherFingerJoins` must be known at finger 0's press, because Ctrl is fixed there; a second
// finger cannot turn a plain press into a Ctrl-drag later.
void WindowScriptDevice::touchBegan(int id, engine::Vec2 point, bool anotherFingerJoins) {
    if (id == 0 && !buttonDown) {
        int x = 0;
        int y = 0;
        host.designToWindow(point, x, y);
        window_events::pushPress(x, y, anotherFingerJoins);
        buttonDown = true;
        ctrlDrag = anotherFingerJoins;
        // Forgets a mirrored finger whose own end was not reported before this new press.
        mirrored.clear();
        return;
    }
    // Only one finger can be the mirror; a third one falls through to the dispatcher.
    if (id != 0 && buttonDown && ctrlDrag && mirrored.empty()) {
        // The host's mirrored finger went down with the Ctrl-press; it follows the mouse.
        mirrored.insert(id);
        engine::log("desktop script: finger %d is the Ctrl-drag's mirrored finger", id);
        return;
    }
    engine::log("desktop script: touch %d began has no window form; queued as is", id);
    dispatcher()->queueTouchBegan(id, point);
}

void WindowScriptDevice::touchMoved(int id, engine::Vec2 point) {
    if (id == 0 && buttonDown) {
        int x = 0;
        int y = 0;
        host.designToWindow(point, x, y);
        window_events::pushMove(x, y);
        return;
    }
    // The script's point for this finger is ignored, since its position follows from the mouse's.
    if (mirrored.count(id)) return;
    dispatcher()->queueTouchMoved(id, point);
}

void WindowScriptDevice::touchEnded(int id, engine::Vec2 point) {
    if (id == 0 && buttonDown) {
        int x = 0;
        int y = 0;
        host.designToWindow(point, x, y);
        window_events::pushRelease(x, y);
        // The release lifts the mirrored finger too.
        buttonDown = false;
        return;
    }
    // The finger's end is swallowed whether it comes before or after the mouse's release; only
    // that release lifts it in the window.
    if (mirrored.erase(id)) return;
    dispatcher()->queueTouchEnded(id, point);
}

void WindowScriptDevice::touchCancelled(int id) {
    // Cancelling either finger of a Ctrl-drag drops both, as one mouse holds them.
    if (onTheMouse(id)) {
        // A mouse cannot cancel: the host lets go of its fingers as cancelled.
        engine::log("desktop script: touch %d cancelled has no window form; the mouse's fingers are cancelled", id);
        host.cancelPointer();
        buttonDown = false;
        mirrored.clear();
        return;
    }
    engine::log("desktop script: touch %d cancelled has no window form; queued as is", id);
    dispatcher()->queueTouchCancelled(id);
}

void WindowScriptDevice::setTilt(double x) {
    const SDL_Keycode want = x > 0.0 ? SDLK_RIGHT : x < 0.0 ? SDLK_LEFT : 0;
    if (want == tiltKey) return;
    if (tiltKey) window_events::pushKey(tiltKey, false);
    if (want) window_events::pushKey(want, true);
    tiltKey = want;
}

// In seconds: 0.5 g at 2 g per second gives 0.25, and 1.5 is capped at 1 and gives 0.5.
double WindowScriptDevice::tiltLeadIn(double x) const {
    // The held key tilts at the host's rate, on to full tilt.
    return std::min(std::abs(x), 1.0) / DesktopHost::kTiltRate;
}

void WindowScriptDevice::backKey() {
    window_events::pushKey(SDLK_ESCAPE, true);
    window_events::pushKey(SDLK_ESCAPE, false);
}

void WindowScriptDevice::enterBackground() { window_events::pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED); }

void WindowScriptDevice::enterForeground() { window_events::pushWindowEvent(SDL_WINDOWEVENT_RESTORED); }

// The drop is sent only while the game waits for an album picture. True means it was sent, not
// that the picture has been taken.
bool WindowScriptDevice::pickAlbumPicture(const std::string& path) {
    android::DesktopJavaSide* side = host.getSession()->getJavaSide();
    if (!side || !side->getState().albumWaiting) return false;
    window_events::pushDrop(path);
    return true;
}

bool WindowScriptDevice::stepFrame(double dt) { return host.runFrame(dt); }

bool WindowScriptDevice::saveShot(const std::string& path) { return host.saveShot(path); }

}  // namespace hosts
