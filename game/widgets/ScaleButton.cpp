/*
 * Gives a touchable sprite press feedback by switching its scale between two absolute values. A
 * touch that EventSprite accepts sets the pressed scale; release, cancel, disabling or leaving the
 * scene sets the resting one. The overrides change only the scale and leave touch tracking and
 * callbacks to the base class.
 */
#include "game/widgets/ScaleButton.h"

using namespace engine;

ScaleButton* ScaleButton::create(const std::string& path) {
    return createEventSprite<ScaleButton>([&](ScaleButton* s) { return s->initWithFile(path); });
}

ScaleButton* ScaleButton::createWithTex(Texture2D* texture) {
    return createEventSprite<ScaleButton>([&](ScaleButton* s) { return s->initWithTexture(texture); });
}

ScaleButton* ScaleButton::createWithNoCache(const std::string& path) {
    return createEventSprite<ScaleButton>([&](ScaleButton* s) { return s->initWithNoCache(path); });
}

void ScaleButton::setEnable(bool enable) {
    // Disabling in mid-press would otherwise leave the button enlarged. Enabling leaves the scale
    // alone.
    if (!enable) setScale(ornScale);
    EventSprite::setEnable(enable);
}

bool ScaleButton::onTouchBegan(Touch* touch, Event* event) {
    if (!EventSprite::onTouchBegan(touch, event)) return false;
    setScale(touchScale);
    return true;
}

void ScaleButton::onTouchMoved(Touch* touch, Event* event) {
    // While the finger is outside, the base class is not told of the move; sliding back in
    // enlarges the button again.
    if (!isContain(touch)) {
        setScale(ornScale);
        return;
    }
    setScale(touchScale);
    EventSprite::onTouchMoved(touch, event);
}

void ScaleButton::onTouchEnded(Touch* touch, Event* event) {
    // Restored before the base call, so code run from there already finds the resting scale.
    setScale(ornScale);
    EventSprite::onTouchEnded(touch, event);
}

void ScaleButton::onTouchCancle(Touch* touch, Event* event) {
    setScale(ornScale);
    EventSprite::onTouchCancle(touch, event);
}

void ScaleButton::onExitTransitionDidStart() {
    setScale(ornScale);
    EventSprite::onExitTransitionDidStart();
}
