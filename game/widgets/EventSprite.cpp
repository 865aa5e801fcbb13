/*
 * Routes touches from one listener to virtual phase handlers, and from there to the optional
 * callables. Settings made before the listener exists are kept in fields and applied when the
 * first finished enter creates it. The sprite retains the listener, so that taking it off the
 * dispatcher does not destroy it.
 */
#include "game/widgets/EventSprite.h"

#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

using namespace engine;

EventSprite* EventSprite::create(const std::string& path) {
    return createEventSprite<EventSprite>([&](EventSprite* s) { return s->initWithFile(path); });
}

EventSprite* EventSprite::createWithTex(Texture2D* texture) {
    return createEventSprite<EventSprite>([&](EventSprite* s) { return s->initWithTexture(texture); });
}

EventSprite* EventSprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createEventSprite<EventSprite>([&](EventSprite* s) { return s->initWithSpriteFrame(frame); });
}

EventSprite* EventSprite::createWithNoCache(const std::string& path) {
    return createEventSprite<EventSprite>([&](EventSprite* s) { return s->initWithNoCache(path); });
}

EventSprite::EventSprite() = default;

// The listener's lambdas capture this, so it is taken off the dispatcher before the sprite's
// memory goes.
EventSprite::~EventSprite() {
    if (listener) {
        if (Director* d = Director::getInstanceIfAlive()) d->getEventDispatcher()->removeEventListener(listener);
        listener->release();
    }
}

bool EventSprite::initWithNoCache(const std::string& path) {
    Image* image = new Image();
    bool ok = false;
    if (image->initWithImageFile(path)) {
        Texture2D* texture = new Texture2D();
        if (texture->initWithImage(image)) ok = initWithTexture(texture);
        // Drops the creating reference: on success the sprite's own one keeps the texture alive,
        // on failure this frees it.
        texture->release();
    }
    image->release();
    return ok;
}

void EventSprite::setEnable(bool enable) {
    enabled = enable;
    if (listener) listener->setEnabled(enable);
}

bool EventSprite::isRequsetMove() { return false; }

void EventSprite::savePosition() {}

bool EventSprite::isContain(Touch* touch) {
    if (!touch) return false;
    // Testing in node space lets scale and rotation count: a 100 × 50 sprite at scale 2 takes
    // touches over an area of 200 × 100.
    Vec2 local = convertToNodeSpace(touch->getLocation());
    const Size& size = getContentSize();
    return Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local);
}

bool EventSprite::onTouchBegan(Touch* touch, Event*) {
    // Returning false declines the touch, so no later phase of it arrives. Without a
    // beganCallback, a visible sprite takes every touch inside it.
    if (!isContain(touch) || !isVisible()) return false;
    if (beganCallback) {
        BeganCallback cb = beganCallback;
        return cb(this, getTag(), touch);
    }
    return true;
}

void EventSprite::onTouchMoved(Touch* touch, Event*) {
    // While lockMove is set, moves are not reported; the end or cancel of the touch clears it.
    if (isContain(touch) && movedCallback && !lockMove) {
        TouchCallback cb = movedCallback;
        cb(this, getTag(), touch);
    }
}

void EventSprite::onTouchEnded(Touch* touch, Event*) {
    // Unlocked before the callbacks, so a lock set inside one of them lasts.
    lockMove = false;
    bool inside = isContain(touch);
    if (endedCallback && inside) {
        TouchCallback cb = endedCallback;
        cb(this, getTag(), touch);
    } else if (cancelCallback && !inside) {
        TouchCallback cb = cancelCallback;
        cb(this, getTag(), touch);
    }
}

void EventSprite::onTouchCancle(Touch* touch, Event*) {
    lockMove = false;
    if (cancelCallback) {
        TouchCallback cb = cancelCallback;
        cb(this, getTag(), touch);
    }
}

EventListenerTouchOneByOne* EventSprite::createListner() {
    EventListenerTouchOneByOne* l = EventListenerTouchOneByOne::create();
    // The lambdas call the virtual handlers, so a subclass changes the behaviour by overriding
    // them, without a listener of its own.
    l->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    l->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    l->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    l->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancle(t, e); };
    return l;
}

void EventSprite::setSwallowTouches(bool on) {
    swallow = on;
    if (listener) listener->setSwallowTouches(on);
}

void EventSprite::setTouchProtity(int priority) {
    // Before the first finished enter there is nothing to register, and the priority is not
    // remembered.
    if (!listener) return;
    EventDispatcher* dispatcher = getEventDispatcher();
    dispatcher->removeEventListener(listener);
    dispatcher->addEventListenerWithFixedPriority(listener, priority);
}

bool EventSprite::isEnable() const { return listener && listener->isEnabled(); }

void EventSprite::removeListener() {
    if (listener) getEventDispatcher()->removeEventListener(listener);
}

void EventSprite::reAddListner() {
    if (!listener) return;
    EventDispatcher* dispatcher = getEventDispatcher();
    // The remove makes this callable in any state: a listener still registered, even with a fixed
    // priority, is moved instead of added twice.
    dispatcher->removeEventListener(listener);
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
}

void EventSprite::onEnterTransitionDidFinish() {
    Sprite::onEnterTransitionDidFinish();
    if (!listener) {
        listener = createListner();
        listener->setSwallowTouches(swallow);
        listener->setEnabled(enabled);
        listener->retain();
    }
    reAddListner();
}

void EventSprite::onExitTransitionDidStart() {
    removeListener();
    Sprite::onExitTransitionDidStart();
}
