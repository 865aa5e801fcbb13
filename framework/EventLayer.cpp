/*
 * Darkens the screen and keeps touches from what lies behind. init prepares a swallowing listener
 * that claims a touch whenever the layer is shown on stage, and onEnter registers it with the
 * dispatcher.
 */
#include "framework/EventLayer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "framework/detail/NodeOnStage.h"

using namespace engine;

EventLayer* EventLayer::create() { return createInit<EventLayer>(); }

EventLayer::~EventLayer() { safeRelease(listener); }

bool EventLayer::init() {
    if (!ColorLayer::initWithColor(kColor)) return false;
    listener = EventListenerTouchOneByOne::create();
    listener->retain();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch*, Event*) { return framework_detail::isShownOnStage(this); };
    listener->onTouchEnded = [this](Touch* touch, Event*) {
        if (!endedCallback) return;
        // The copy keeps the function alive if the callback replaces endedCallback while running.
        TouchCallback callback = endedCallback;
        callback(this, getTag(), touch);
    };
    return true;
}

// The listener is created in init, so this and isTouchEnable may be called only after init has
// succeeded.
void EventLayer::setTouchEnable(bool enable) { listener->setEnabled(enable); }

bool EventLayer::isTouchEnable() const { return listener->isEnabled(); }

void EventLayer::onEnter() {
    ColorLayer::onEnter();
    // Cleaning the layer up when it is removed drops its listener; it comes
    // back whenever the layer is on stage again.
    if (!listener->isRegistered()) getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}
