/*
 * Keeps the registered listeners and calls them in priority order for touches, keys, accelerometer
 * readings and custom events. Host input is queued under a mutex and handled later by
 * deliverQueuedInput, which turns it into events; code can also dispatch an event directly. Each
 * dispatch takes a retained snapshot of the matching listeners and checks each one again just
 * before its call, so callbacks may add, remove or disable listeners midway. A touch is offered to
 * listeners when it begins, and its later events go only to those that claimed it.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <cassert>

#include "engine/base/Log.h"
#include "engine/base/Vector.h"
#include "engine/core/Director.h"
#include "engine/core/TimeSlack.h"
#include "engine/input/EventAcceleration.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListenerAcceleration.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/EventTouch.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

int typeIndex(EventListener::Type type) { return static_cast<int>(type); }

// A listener may be called when it is still registered, enabled, and its node
// (if any) is on stage.
bool isAvailable(const EventListener* listener) {
    // Asked again before each call, since an earlier callback in the same dispatch may have
    // removed or disabled this listener or taken its node off stage.
    if (!listener->isRegistered() || !listener->isEnabled()) return false;
    const Node* node = listener->getSceneGraphNode();
    return node == nullptr || node->isRunning();
}

}  // namespace

// Who claimed one touch, with the listener's enable epoch at the claim. The
// listeners are retained so that a claim survives the listener being removed
// and registered again (its node moved to another parent mid-touch).
struct EventDispatcher::TouchClaims {
    struct Claim {
        EventListenerTouchOneByOne* listener = nullptr;
        uint64_t epoch = 0;
    };
    Touch* touch = nullptr;
    std::vector<Claim> list;

    explicit TouchClaims(Touch* t) : touch(t) { touch->retain(); }
    ~TouchClaims() {
        for (auto& c : list) c.listener->release();
        touch->release();
    }
    TouchClaims(const TouchClaims&) = delete;
    TouchClaims& operator=(const TouchClaims&) = delete;

    // A listener appears at most once in the list. If the same touch begins again and is claimed
    // again, only the epoch is renewed, so the destructor's single release per entry stays
    // balanced.
    void add(EventListenerTouchOneByOne* listener, uint64_t epoch) {
        for (auto& c : list) {
            if (c.listener == listener) {
                c.epoch = epoch;
                return;
            }
        }
        listener->retain();
        list.push_back({listener, epoch});
    }
    // A claim counts only while the listener's enable epoch is the one recorded with it; once the
    // epoch has moved on, the claim stays in the list but is dead, even if the listener is enabled
    // again.
    bool holds(const EventListener* listener) const {
        for (const auto& c : list) {
            if (c.listener == listener) return c.epoch == listener->enableEpoch;
        }
        return false;
    }
};

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    // Registrations, claims, active touches and pending cancels each hold references of their own,
    // so each group has to be let go separately. No cancel events are sent from here.
    removeAllEventListeners();
    claims.clear();
    for (auto& [id, touch] : activeTouches) touch->release();
    activeTouches.clear();
    for (Touch* touch : pendingCancels) touch->release();
    pendingCancels.clear();
}

// Registration

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    assert(listener && node && "a scene-graph listener needs a listener and a node");
    if (!listener || !node) return;
    addListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    assert(listener && "null listener");
    assert(priority != 0 && "fixed priority 0 is the scene graph's place");
    if (!listener || priority == 0) return;
    addListener(listener, nullptr, priority);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    if (!listener) return nullptr;
    // Priority 1 places the listener after the negative fixed priorities and the whole scene
    // graph.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::addListener(EventListener* listener, Node* node, int priority) {
    // Retained before the detach below: for a listener that is already registered, detaching
    // releases the old registration's reference, which could be the last one. Registering twice
    // therefore moves the listener instead of listing it twice.
    listener->retain();
    if (listener->registered) detachListener(listener);
    listener->registered = true;
    listener->node = node;
    listener->fixedPriority = priority;
    listener->registrationOrder = nextRegistration++;
    if (node) {
        nodeListeners[node].push_back(listener);
        // The lookup table points at the lists inside nodeListeners, so it is rebuilt after a
        // change to them, on the next lookup.
        nodeTableDirty = true;
        ++sceneGraphCountByType[typeIndex(listener->type)];
    } else {
        // upper_bound inserts after listeners of equal priority, so those run in the order they
        // were registered.
        auto at = std::upper_bound(fixedListeners.begin(), fixedListeners.end(), priority,
                                   [](int p, const EventListener* l) { return p < l->fixedPriority; });
        fixedListeners.insert(at, listener);
    }
    // The reference taken above is the registration's own.
}

void EventDispatcher::detachListener(EventListener* listener) {
    if (!listener->registered) return;
    if (Node* node = listener->node) {
        auto it = nodeListeners.find(node);
        if (it != nodeListeners.end()) {
            auto& list = it->second;
            list.erase(std::remove(list.begin(), list.end(), listener), list.end());
            if (list.empty()) nodeListeners.erase(it);
            nodeTableDirty = true;
        }
        // Must mirror the increment in addListener: orderedListeners skips the scene walk when
        // this count is zero.
        --sceneGraphCountByType[typeIndex(listener->type)];
    } else {
        fixedListeners.erase(std::remove(fixedListeners.begin(), fixedListeners.end(), listener),
                             fixedListeners.end());
    }
    listener->registered = false;
    listener->node = nullptr;
    listener->fixedPriority = 0;
    // Last, because this may destroy the listener; nothing below may touch it.
    listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    detachListener(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    auto it = nodeListeners.find(target);
    if (it != nodeListeners.end()) {
        // A copy, because detachListener erases from the stored list and drops the map entry once
        // it is empty.
        std::vector<EventListener*> list = it->second;
        for (EventListener* l : list) detachListener(l);
    }
    if (recursive) {
        // A copy: removing listeners never changes children, but keep the walk independent of it.
        std::vector<Node*> children(target->getChildren().begin(), target->getChildren().end());
        for (Node* child : children) removeEventListenersForTarget(child, true);
    }
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    // Matches are collected first and detached afterwards, since detaching changes the very
    // containers being searched.
    std::vector<EventListener*> doomed;
    auto matches = [&](EventListener* l) {
        return l->type == EventListener::Type::CUSTOM &&
               static_cast<EventListenerCustom*>(l)->getEventName() == eventName;
    };
    for (EventListener* l : fixedListeners) {
        if (matches(l)) doomed.push_back(l);
    }
    for (auto& [node, list] : nodeListeners) {
        for (EventListener* l : list) {
            if (matches(l)) doomed.push_back(l);
        }
    }
    for (EventListener* l : doomed) detachListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> doomed = fixedListeners;
    for (auto& [node, list] : nodeListeners) doomed.insert(doomed.end(), list.begin(), list.end());
    for (EventListener* l : doomed) detachListener(l);
}

// Order

namespace {
// Mixes the address bits before masking, because aligned pointers share their low bits and would
// otherwise crowd into a few slots. The mask must be a power of two minus one.
size_t slotOf(const Node* node, size_t mask) {
    auto x = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(node));
    x ^= x >> 29;
    x *= 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(x >> 32) & mask;
}
}  // namespace

// Looks a node up in an open-addressed table with linear probing, rebuilt lazily when
// registrations have changed. This keeps the scene walk cheap, as it asks once for every node
// visited. Null means the node has no listeners.
const std::vector<EventListener*>* EventDispatcher::findNodeListeners(const Node* node) const {
    if (nodeTableDirty) {
        // At least twice as many slots as nodes: 20 nodes need 40, so the size doubles from 16 to
        // 64. Some slot is thus always empty, which is what ends the probing loop below for a node
        // that is not in the table.
        size_t size = 16;
        while (size < nodeListeners.size() * 2) size *= 2;
        nodeTable.assign(size, NodeSlot{});
        for (const auto& [key, list] : nodeListeners) {
            size_t i = slotOf(key, size - 1);
            while (nodeTable[i].node) i = (i + 1) & (size - 1);
            nodeTable[i] = NodeSlot{key, &list};
        }
        nodeTableDirty = false;
    }
    const size_t mask = nodeTable.size() - 1;
    for (size_t i = slotOf(node, mask);; i = (i + 1) & mask) {
        if (nodeTable[i].node == node) return nodeTable[i].listeners;
        if (!nodeTable[i].node) return nullptr;
    }
}

// Appends the matching listeners in calling order: negative fixed priorities ascending, then the
// scene graph from front to back, then positive fixed priorities. The name filter casts to the
// custom listener type, so customName may be given only with the CUSTOM type. Nothing is retained
// here; callers do that before running callbacks.
void EventDispatcher::orderedListeners(int type, const std::string* customName,
                                       std::vector<EventListener*>& out) const {
    auto matches = [&](const EventListener* l) {
        if (typeIndex(l->type) != type) return false;
        return !customName || static_cast<const EventListenerCustom*>(l)->getEventName() == *customName;
    };
    auto fixed = fixedListeners.begin();
    for (; fixed != fixedListeners.end() && (*fixed)->fixedPriority < 0; ++fixed) {
        if (matches(*fixed)) out.push_back(*fixed);
    }
    if (sceneGraphCountByType[type] > 0) {
        // The running scene's own walk knows what it draws (a transition draws
        // two scenes, then its children); front-most first is that walk reversed.
        std::vector<EventListener*> backToFront;
        Director* director = Director::getInstanceIfAlive();
        // Without a running scene, scene-graph listeners are left out, as are those of nodes the
        // walk does not visit.
        if (Scene* scene = director ? director->getRunningScene() : nullptr) {
            scene->forEachInDrawOrder([&](Node* node) {
                const std::vector<EventListener*>* list = findNodeListeners(node);
                if (!list) return;
                // Reversed below, so a node's listeners go in reverse registration order here.
                for (auto l = list->rbegin(); l != list->rend(); ++l) {
                    if (matches(*l)) backToFront.push_back(*l);
                }
            });
        }
        // If node A with listeners a1, a2 is drawn before node B with b1, the walk collects a2,
        // a1, b1 and the reversal yields b1, a1, a2.
        out.insert(out.end(), backToFront.rbegin(), backToFront.rend());
    }
    for (; fixed != fixedListeners.end(); ++fixed) {
        if (matches(*fixed)) out.push_back(*fixed);
    }
}

namespace {

// The listeners of one dispatch, retained until it ends, so that callbacks may
// remove (and so release) any of them.
class RetainedOrder {
public:
    RetainedOrder() = default;
    RetainedOrder(const RetainedOrder&) = delete;
    RetainedOrder& operator=(const RetainedOrder&) = delete;
    ~RetainedOrder() {
        for (EventListener* l : list) l->release();
    }
    // To be called once, after the list is final: the destructor releases every entry, so one
    // added later would be released without having been retained.
    void retainAll() {
        for (EventListener* l : list) l->retain();
    }
    std::vector<EventListener*> list;
};

// Calls `fn` with the listener's node retained and set as the event's current target.
template <class Fn>
void callWithTarget(EventListener* listener, Node*& currentTarget, Fn&& fn) {
    // Read once and kept, because the callback may remove the listener or move it to another node,
    // and the release must go to the node that was retained.
    Node* node = listener->getSceneGraphNode();
    if (node) node->retain();
    // The previous target is put back afterwards, so a callback that dispatches the same event
    // again finds its own target unchanged.
    Node* outer = currentTarget;
    currentTarget = node;
    fn();
    currentTarget = outer;
    if (node) node->release();
}

}  // namespace

// Dispatch

void EventDispatcher::dispatchEvent(Event* event) {
    assert(event && "null event");
    if (!event) return;
    switch (event->getType()) {
        case Event::Type::TOUCH:
            if (enabled) dispatchTouches(static_cast<EventTouch*>(event));
            break;
        case Event::Type::KEYBOARD:
            if (enabled) dispatchKeyboard(event);
            break;
        case Event::Type::ACCELERATION:
            if (enabled) dispatchAcceleration(event);
            break;
        case Event::Type::CUSTOM:
            dispatchCustom(static_cast<EventCustom*>(event));
            break;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchCustom(&event);
}

void EventDispatcher::dispatchTouches(EventTouch* event) {
    // The touches are retained for the dispatch: a callback may drop the last
    // other reference to one of them.
    Vector<Touch*> touches;
    for (Touch* t : event->getTouches()) touches.pushBack(t);
    for (Touch* touch : touches) {
        // Stopping applies to one touch at a time: a listener that stops the event for the first
        // finger does not hide the second.
        event->stopped = false;
        if (event->getEventCode() == EventTouch::EventCode::BEGAN) {
            dispatchTouchBegan(touch, event);
        } else {
            dispatchClaimedTouch(touch, event);
        }
    }
}

// Offers a new touch to the listeners in order and records those whose onTouchBegan returns true.
// The offer ends at the first claimer that swallows touches, or when the event is stopped. A
// swallowing listener that declines lets the touch through.
void EventDispatcher::dispatchTouchBegan(Touch* touch, EventTouch* event) {
    RetainedOrder order;
    orderedListeners(typeIndex(EventListener::Type::TOUCH_ONE_BY_ONE), nullptr, order.list);
    if (order.list.empty()) return;
    order.retainAll();

    // Shared ownership keeps the record alive through this loop even if a callback dispatches the
    // end of this same touch, which erases the map entry.
    std::shared_ptr<TouchClaims> touchClaims;
    auto found = claims.find(touch);
    if (found != claims.end()) {
        touchClaims = found->second;
    } else {
        touchClaims = std::make_shared<TouchClaims>(touch);
        claims.emplace(touch, touchClaims);
    }

    for (EventListener* l : order.list) {
        if (!isAvailable(l)) continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
        if (!listener->onTouchBegan) continue;
        // Called through a copy, so that the listener may replace its own callback while it runs.
        auto began = listener->onTouchBegan;
        // The epoch before the call: a listener that disables itself while
        // answering has not kept the touch.
        uint64_t epoch = listener->enableEpoch;
        bool claimed = false;
        callWithTarget(l, event->currentTarget, [&] { claimed = began(touch, event); });
        if (claimed) {
            touchClaims->add(listener, epoch);
            if (listener->isSwallowTouches()) break;
        }
        if (event->isStopped()) break;
    }

    // Looked up afresh, as callbacks may have changed the map: the entry can be gone, or belong to
    // a newer start of the same touch. Only this call's own record is erased, and only if nobody
    // claimed, because finishQueuedTouch takes an entry in claims to mean that someone awaits the
    // end.
    auto again = claims.find(touch);
    if (again != claims.end() && again->second == touchClaims && touchClaims->list.empty()) claims.erase(again);
}

// Sends a move, end or cancel to the listeners that still hold a valid claim; a touch nobody
// claimed is dropped here.
void EventDispatcher::dispatchClaimedTouch(Touch* touch, EventTouch* event) {
    auto found = claims.find(touch);
    if (found == claims.end()) return;
    std::shared_ptr<TouchClaims> touchClaims = found->second;
    const EventTouch::EventCode code = event->getEventCode();
    const bool last = code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;
    // The touch is over for everyone from here on, even for a nested dispatch.
    if (last) claims.erase(found);

    // Most touches have one claimer, whose place in the order cannot matter:
    // only several claimers need the scene walked.
    RetainedOrder order;
    for (const auto& c : touchClaims->list) {
        if (touchClaims->holds(c.listener) && isAvailable(c.listener)) order.list.push_back(c.listener);
    }
    // The full order also contains listeners that never claimed this touch. The holds test in the
    // loop below filters them out, leaving the claimers in calling order.
    if (order.list.size() > 1) {
        order.list.clear();
        orderedListeners(typeIndex(EventListener::Type::TOUCH_ONE_BY_ONE), nullptr, order.list);
    }
    order.retainAll();
    for (EventListener* l : order.list) {
        // Tested again for each listener, because an earlier callback may have disabled or removed
        // a later claimer.
        if (!touchClaims->holds(l) || !isAvailable(l)) continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
        std::function<void(Touch*, Event*)> callback;
        switch (code) {
            case EventTouch::EventCode::MOVED: callback = listener->onTouchMoved; break;
            case EventTouch::EventCode::ENDED: callback = listener->onTouchEnded; break;
            case EventTouch::EventCode::CANCELLED: callback = listener->onTouchCancelled; break;
            case EventTouch::EventCode::BEGAN: break;
        }
        if (callback) callWithTarget(l, event->currentTarget, [&] { callback(touch, event); });
        if (listener->isSwallowTouches() || event->isStopped()) break;
    }
}

void EventDispatcher::dispatchKeyboard(Event* event) {
    auto* keyEvent = static_cast<EventKeyboard*>(event);
    RetainedOrder order;
    orderedListeners(typeIndex(EventListener::Type::KEYBOARD), nullptr, order.list);
    order.retainAll();
    for (EventListener* l : order.list) {
        if (!isAvailable(l)) continue;
        auto* listener = static_cast<EventListenerKeyboard*>(l);
        // Keys have no claims: a press and its release are dispatched separately, each to
        // whichever listeners are available at that moment.
        auto callback = keyEvent->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
        if (callback) callWithTarget(l, event->currentTarget, [&] { callback(keyEvent->getKeyCode(), event); });
        if (event->isStopped()) break;
    }
}

void EventDispatcher::dispatchAcceleration(Event* event) {
    auto* accEvent = static_cast<EventAcceleration*>(event);
    RetainedOrder order;
    orderedListeners(typeIndex(EventListener::Type::ACCELERATION), nullptr, order.list);
    order.retainAll();
    for (EventListener* l : order.list) {
        if (!isAvailable(l)) continue;
        auto callback = static_cast<EventListenerAcceleration*>(l)->onAccelerationEvent;
        if (!callback) continue;
        // Each listener gets its own copy of the reading to read (or scribble on).
        Acceleration reading = accEvent->getAcceleration();
        callWithTarget(l, event->currentTarget, [&] { callback(&reading, event); });
    }
}

void EventDispatcher::dispatchCustom(EventCustom* event) {
    RetainedOrder order;
    const std::string name = event->getEventName();
    orderedListeners(typeIndex(EventListener::Type::CUSTOM), &name, order.list);
    order.retainAll();
    for (EventListener* l : order.list) {
        if (!isAvailable(l)) continue;
        auto callback = static_cast<EventListenerCustom*>(l)->onCustomEvent;
        if (callback) callWithTarget(l, event->currentTarget, [&] { callback(event); });
        if (event->isStopped()) break;
    }
}

// Switches

void EventDispatcher::setEnabled(bool on) { enabled = on; }

void EventDispatcher::setAccelerometerEnabled(bool on) {
    accelerometerEnabled = on;
    if (!on) {
        // Forgetting the last delivery time too means that the first reading after switching back
        // on does not wait out the interval.
        heldReading.reset();
        lastAccelerationTime.reset();
    }
}

void EventDispatcher::setAccelerometerInterval(double seconds) {
    assert(seconds >= 0.0 && "negative accelerometer interval");
    // Zero turns the rate limit off.
    accelerometerInterval = seconds > 0.0 ? seconds : 0.0;
}

// The host queue

void EventDispatcher::queueTouchBegan(int id, Vec2 designPoint) {
    // The queue functions only record input under the lock; no listener runs until
    // deliverQueuedInput.
    std::lock_guard<std::mutex> lock(queueMutex);
    queue.push_back({QueuedInput::Kind::TOUCH_BEGAN, id, designPoint, KeyCode::KEY_NONE});
}

void EventDispatcher::queueTouchMoved(int id, Vec2 designPoint) {
    std::lock_guard<std::mutex> lock(queueMutex);
    queue.push_back({QueuedInput::Kind::TOUCH_MOVED, id, designPoint, KeyCode::KEY_NONE});
}

void EventDispatcher::queueTouchEnded(int id, Vec2 designPoint) {
    std::lock_guard<std::mutex> lock(queueMutex);
    queue.push_back({QueuedInput::Kind::TOUCH_ENDED, id, designPoint, KeyCode::KEY_NONE});
}

void EventDispatcher::queueTouchCancelled(int id) {
    std::lock_guard<std::mutex> lock(queueMutex);
    // A cancel carries no position, so the empty point is a filler that deliver does not use; the
    // touch keeps its last known place.
    queue.push_back({QueuedInput::Kind::TOUCH_CANCELLED, id, Vec2{}, KeyCode::KEY_NONE});
}

void EventDispatcher::queueKeyPressed(KeyCode key) {
    std::lock_guard<std::mutex> lock(queueMutex);
    queue.push_back({QueuedInput::Kind::KEY_PRESSED, 0, Vec2{}, key});
}

void EventDispatcher::queueKeyReleased(KeyCode key) {
    std::lock_guard<std::mutex> lock(queueMutex);
    queue.push_back({QueuedInput::Kind::KEY_RELEASED, 0, Vec2{}, key});
}

void EventDispatcher::queueBackKey() {
    // Both halves are queued under one lock, so no other input can come between them and they land
    // in the same batch.
    std::lock_guard<std::mutex> lock(queueMutex);
    queue.push_back({QueuedInput::Kind::KEY_PRESSED, 0, Vec2{}, KeyCode::KEY_BACK});
    queue.push_back({QueuedInput::Kind::KEY_RELEASED, 0, Vec2{}, KeyCode::KEY_BACK});
}

void EventDispatcher::queueAcceleration(double x, double y, double z) {
    std::lock_guard<std::mutex> lock(queueMutex);
    // Readings overwrite each other instead of queueing: of three that arrive between two
    // deliveries, only the last is seen.
    queuedReading = Reading{x, y, z};
}

// Runs cancels left over from a disabled spell first, then the queued input in arrival order, then
// the accelerometer. Late cancels thus reach their claimers before any new touch begins.
void EventDispatcher::deliverQueuedInput() {
    std::vector<QueuedInput> batch;
    std::optional<Reading> reading;
    {
        // The lock covers only the swap. Callbacks run without it, so they may queue input
        // themselves without deadlock, and that input waits for the next call.
        std::lock_guard<std::mutex> lock(queueMutex);
        batch.swap(queue);
        reading.swap(queuedReading);
    }
    if (enabled) flushPendingCancels();
    for (const QueuedInput& input : batch) deliver(input);
    deliverAcceleration(reading);
}

void EventDispatcher::deliver(const QueuedInput& input) {
    using Kind = QueuedInput::Kind;
    switch (input.kind) {
        case Kind::TOUCH_BEGAN: {
            auto it = activeTouches.find(input.id);
            if (it != activeTouches.end()) {
                // The host lost the finger's up: end the old touch before a new one takes its id.
                Touch* old = it->second;
                activeTouches.erase(it);
                finishQueuedTouch(old, true);
            }
            // A touch that begins while input is off is never tracked, so its later moves and end
            // find no entry and are ignored, even if input is switched on in between. The same
            // goes for extra fingers when multi-touch is off.
            if (!enabled) return;
            if (!multiTouchEnabled && !activeTouches.empty()) return;
            auto* touch = new Touch();
            touch->startAt(input.id, input.point);
            // The map keeps the reference that came with new, until the touch ends.
            activeTouches.emplace(input.id, touch);
            EventTouch event(EventTouch::EventCode::BEGAN, {touch});
            dispatchTouches(&event);
            return;
        }
        case Kind::TOUCH_MOVED: {
            auto it = activeTouches.find(input.id);
            if (it == activeTouches.end()) return;
            Touch* touch = it->second;
            // Followed while the switch is off too, so that the delta is true when input comes back.
            touch->setTouchInfo(input.id, input.point);
            if (!enabled) return;
            EventTouch event(EventTouch::EventCode::MOVED, {touch});
            dispatchTouches(&event);
            return;
        }
        case Kind::TOUCH_ENDED:
        case Kind::TOUCH_CANCELLED: {
            auto it = activeTouches.find(input.id);
            if (it == activeTouches.end()) return;
            Touch* touch = it->second;
            // Out of the map before listeners run, so the id is already free during their
            // callbacks; the map's reference passes to finishQueuedTouch.
            activeTouches.erase(it);
            if (input.kind == Kind::TOUCH_ENDED) touch->setTouchInfo(input.id, input.point);
            finishQueuedTouch(touch, input.kind == Kind::TOUCH_CANCELLED);
            return;
        }
        case Kind::KEY_PRESSED:
        case Kind::KEY_RELEASED: {
            // Unlike claimed touches, keys that arrive while input is off are lost and not made up
            // for later.
            if (!enabled) return;
            EventKeyboard event(input.key, input.kind == Kind::KEY_PRESSED);
            dispatchKeyboard(&event);
            return;
        }
    }
}

// Consumes the caller's reference on every path. With input off, a claimed touch is put aside to
// be cancelled later, even if the finger was lifted normally; an unclaimed one has nobody to tell
// and is simply released.
void EventDispatcher::finishQueuedTouch(Touch* touch, bool cancelled) {
    if (enabled) {
        EventTouch event(cancelled ? EventTouch::EventCode::CANCELLED : EventTouch::EventCode::ENDED, {touch});
        dispatchTouches(&event);
        touch->release();
    } else if (claims.count(touch)) {
        pendingCancels.push_back(touch);  // takes over the reference
    } else {
        touch->release();
    }
}

void EventDispatcher::flushPendingCancels() {
    std::vector<Touch*> batch;
    // Swapped out first, so that a callback which causes another touch to be put aside does not
    // alter the list being walked.
    batch.swap(pendingCancels);
    for (Touch* touch : batch) {
        EventTouch event(EventTouch::EventCode::CANCELLED, {touch});
        dispatchTouches(&event);
        touch->release();
    }
}

void EventDispatcher::deliverAcceleration(const std::optional<Reading>& fresh) {
    if (fresh) heldReading = fresh;
    if (!heldReading) return;
    if (!enabled || !accelerometerEnabled) {
        // Dropped, not held, so that a stale reading does not surface when input is switched back
        // on.
        heldReading.reset();
        return;
    }
    Director* director = Director::getInstanceIfAlive();
    const double now = director ? director->getGameTime() : 0.0;
    // The slack lets a frame that falls a hair short of the interval still count, instead of
    // putting the reading off by a whole frame.
    if (lastAccelerationTime && now - *lastAccelerationTime < accelerometerInterval - kTimeSlack) return;
    lastAccelerationTime = now;
    Acceleration acc{(*heldReading)[0], (*heldReading)[1], (*heldReading)[2], now};
    // Cleared before the callbacks run, so each reading is dispatched once.
    heldReading.reset();
    EventAcceleration event(acc);
    dispatchAcceleration(&event);
}

}  // namespace engine
