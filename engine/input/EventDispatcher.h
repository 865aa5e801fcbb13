#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/input/EventKeyboard.h"
#include "engine/math/Vec2.h"

namespace engine {

class Event;
class EventCustom;
class EventListener;
class EventListenerCustom;
class EventTouch;
class Node;
class Touch;

/// Delivers input and custom events to listeners, on the engine thread.
///
/// Order: fixed-priority listeners below 0 (ascending), then scene-graph
/// listeners front-most first in draw order, then fixed-priority listeners
/// above 0 (ascending). The scene-graph order is computed at every dispatch by
/// walking the drawn scene, so it always matches what the player sees. Ties
/// (listeners of one node, or of one priority) go by registration order.
/// The walk is the running scene's `forEachInDrawOrder` reversed, so during a
/// transition its own children come first, then the incoming scene, then the
/// outgoing one.
/// Invisible nodes are not skipped; listeners of nodes that are not running get
/// nothing.
///
/// Listeners and nodes may be added or removed from inside any callback: each
/// dispatch works on its own retained copy of the listener order, skips
/// listeners removed meanwhile, and retains the listener's node for the call.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Registration. The dispatcher retains a listener while it is registered;
    // registering a registered listener again moves it to the new registration.

    /// Orders the listener with `node` in draw order; the node is not retained
    /// (cleaning the node up removes its listeners).
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// `priority` must not be 0 (that place belongs to the scene graph).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    /// A fixed-priority (1) listener for the custom event `eventName`; returned so that it can be removed.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);
    void removeEventListener(EventListener* listener);
    /// Removes every listener registered for `target` (and its descendants when `recursive`).
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();

    // Dispatch (engine thread).

    /// Delivers `event` now. Touch, keyboard and acceleration events are
    /// dropped while the dispatcher is disabled; custom events always go through.
    void dispatchEvent(Event* event);
    /// Posts the custom event `eventName`; `userData` is passed on, not retained.
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    /// The whole-dispatch switch: while off, touches, keys (the back key) and
    /// accelerometer readings are dropped, not queued; custom events and
    /// notifications still go through. A touch whose end is dropped reaches its
    /// claimers as cancelled at the first input delivery after the switch is
    /// back on, so no widget is left holding a finger that has gone.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled; }

    /// Off by default: only the first finger down is dispatched and further
    /// fingers are dropped (for their whole life) while it is down.
    void setMultiTouchEnabled(bool on) { multiTouchEnabled = on; }
    bool isMultiTouchEnabled() const { return multiTouchEnabled; }

    /// Device-level accelerometer switch (off by default); readings that arrive
    /// while it is off are dropped.
    void setAccelerometerEnabled(bool on);
    bool isAccelerometerEnabled() const { return accelerometerEnabled; }
    /// The shortest time in seconds of game time between two delivered
    /// readings (default 0: every frame that has a reading). The host may feed
    /// readings at any rate: at each frame's input step the latest reading is
    /// delivered if at least this long has passed since the previous delivery,
    /// otherwise it waits (replaced by any newer reading) for a later frame.
    void setAccelerometerInterval(double seconds);
    double getAccelerometerInterval() const { return accelerometerInterval; }

    // The host-side input queue. Safe from any thread; delivered, in order, by
    // the next `deliverQueuedInput`. Points are world coordinates in design points.

    void queueTouchBegan(int id, Vec2 designPoint);
    void queueTouchMoved(int id, Vec2 designPoint);
    void queueTouchEnded(int id, Vec2 designPoint);
    void queueTouchCancelled(int id);
    void queueKeyPressed(KeyCode key);
    void queueKeyReleased(KeyCode key);
    /// The back key pressed and released.
    void queueBackKey();
    /// A reading in g; only the latest undelivered reading is kept.
    void queueAcceleration(double x, double y, double z);

    /// Delivers the input the host queued since the last frame (first step of
    /// the frame). Input queued from inside a callback waits for the next frame.
    void deliverQueuedInput();

    /// Fingers currently down (queued input that was delivered or dropped while off).
    size_t getActiveTouchCount() const { return activeTouches.size(); }

private:
    struct TouchClaims;
    struct QueuedInput {
        enum class Kind { TOUCH_BEGAN, TOUCH_MOVED, TOUCH_ENDED, TOUCH_CANCELLED, KEY_PRESSED, KEY_RELEASED };
        Kind kind = Kind::TOUCH_BEGAN;
        int id = 0;
        Vec2 point;
        KeyCode key = KeyCode::KEY_NONE;
    };
    using Reading = std::array<double, 3>;

    void addListener(EventListener* listener, Node* node, int priority);
    void detachListener(EventListener* listener);
    /// The registered listeners of `type` (and `customName`, when given) in dispatch order.
    void orderedListeners(int type, const std::string* customName, std::vector<EventListener*>& out) const;

    void dispatchTouches(EventTouch* event);
    void dispatchTouchBegan(Touch* touch, EventTouch* event);
    void dispatchClaimedTouch(Touch* touch, EventTouch* event);
    void dispatchKeyboard(Event* event);
    void dispatchAcceleration(Event* event);
    void dispatchCustom(EventCustom* event);

    void deliver(const QueuedInput& input);
    void finishQueuedTouch(Touch* touch, bool cancelled);
    void flushPendingCancels();
    void deliverAcceleration(const std::optional<Reading>& fresh);

    bool enabled = true;
    bool multiTouchEnabled = false;
    bool accelerometerEnabled = false;
    double accelerometerInterval = 0.0;
    std::optional<double> lastAccelerationTime;
    std::optional<Reading> heldReading;

    // Registered listeners, each retained once.
    std::vector<EventListener*> fixedListeners;  // sorted by (priority, registration)
    std::unordered_map<Node*, std::vector<EventListener*>> nodeListeners;
    // A flat open-addressing copy of nodeListeners' keys for the per-dispatch
    // walk (thousands of lookups); rebuilt after registrations change.
    struct NodeSlot {
        const Node* node = nullptr;
        const std::vector<EventListener*>* listeners = nullptr;
    };
    mutable std::vector<NodeSlot> nodeTable;
    mutable bool nodeTableDirty = true;
    const std::vector<EventListener*>* findNodeListeners(const Node* node) const;
    std::array<size_t, 4> sceneGraphCountByType{};
    uint64_t nextRegistration = 1;

    // Claims of every touch being followed, keyed by the touch object.
    std::unordered_map<Touch*, std::shared_ptr<TouchClaims>> claims;
    // Fingers of the host queue by id, each retained.
    std::map<int, Touch*> activeTouches;
    // Touches that ended while the switch was off, each retained.
    std::vector<Touch*> pendingCancels;

    std::mutex queueMutex;
    std::vector<QueuedInput> queue;
    std::optional<Reading> queuedReading;
};

}  // namespace engine
