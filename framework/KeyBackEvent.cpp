/*
 * Turns the release of the back key into a custom event and delivers it to handlers registered per
 * node. addBackEvent first makes sure the key listener is installed, then wraps the handler in a
 * listener with scene-graph priority; removeEvent unregisters and releases those listeners.
 */
#include "framework/KeyBackEvent.h"

#include "engine/core/Director.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Node.h"

using namespace engine;

KeyBackEvent::KeyBackEvent() = default;

KeyBackEvent::~KeyBackEvent() {
    safeRelease(keyListener);
    for (auto& entry : handlers) {
        for (EventListenerCustom* l : entry.second) l->release();
    }
}

void KeyBackEvent::ensureKeyListener() {
    Director* director = Director::getInstance();
    // A differing serial means that the listener was registered with another director, so a fresh
    // one is made for the current one.
    if (keyListener && installedOn == director->getSerial()) return;
    safeRelease(keyListener);
    keyListener = EventListenerKeyboard::create();
    keyListener->retain();
    keyListener->onKeyReleased = [](KeyCode key, Event*) {
        if (key == KeyCode::KEY_BACK) {
            Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kEventName, nullptr);
        }
    };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(keyListener, 1);
    installedOn = director->getSerial();
}

void KeyBackEvent::addBackEvent(const Handler& handler, Node* node) {
    if (!node || !handler) return;
    ensureKeyListener();
    auto* listener = EventListenerCustom::create(kEventName, [handler](EventCustom* event) {
        // Runs a local copy, so the callable survives even when it removes the very listener that
        // owns the captured one.
        Handler h = handler;
        if (h()) event->stopPropagation();
    });
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    // The map's own reference keeps the pointer valid for removeEvent, whatever the dispatcher has
    // done with the listener.
    listener->retain();
    handlers[node].push_back(listener);
}

void KeyBackEvent::removeEvent(Node* node) {
    if (!node) return;
    auto it = handlers.find(node);
    if (it == handlers.end()) return;
    for (EventListenerCustom* l : it->second) {
        node->getEventDispatcher()->removeEventListener(l);
        l->release();
    }
    handlers.erase(it);
}
