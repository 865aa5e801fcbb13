/*
 * Adds colour feedback to the touch phases of EventSprite and leaves the hit test and the
 * callbacks to the base class. The tint is changed around each base call, in an order that matters
 * when a callback changes the button itself.
 */
#include "game/widgets/Button.h"

using namespace engine;

Button* Button::create(const std::string& path) {
    return createEventSprite<Button>([&](Button* s) { return s->initWithFile(path); });
}

Button* Button::createWithTex(Texture2D* texture) {
    return createEventSprite<Button>([&](Button* s) { return s->initWithTexture(texture); });
}

Button* Button::createWithNoCache(const std::string& path) {
    return createEventSprite<Button>([&](Button* s) { return s->initWithNoCache(path); });
}

void Button::setEnable(bool enable) {
    tint(enable ? Color3B::WHITE : downColor);
    EventSprite::setEnable(enable);
}

bool Button::onTouchBegan(Touch* touch, Event* event) {
    // The base decides first, so a touch it refuses leaves the colour alone.
    if (!EventSprite::onTouchBegan(touch, event)) return false;
    tint(downColor);
    return true;
}

void Button::onTouchMoved(Touch* touch, Event* event) {
    if (!isContain(touch)) {
        tint(Color3B::WHITE);
        return;
    }
    tint(downColor);
    EventSprite::onTouchMoved(touch, event);
}

void Button::onTouchEnded(Touch* touch, Event* event) {
    // The tint is cleared before the base runs the callbacks. A callback that disables the button
    // then keeps the down colour, which clearing afterwards would wipe out.
    tint(Color3B::WHITE);
    EventSprite::onTouchEnded(touch, event);
}

void Button::onTouchCancle(Touch* touch, Event* event) {
    tint(Color3B::WHITE);
    EventSprite::onTouchCancle(touch, event);
}

void Button::onExitTransitionDidStart() {
    tint(Color3B::WHITE);
    EventSprite::onExitTransitionDidStart();
}
