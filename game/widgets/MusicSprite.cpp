/*
 * Works a fill bar whose right edge follows a horizontal drag. Both the drag and setCurentPercent
 * end in changePosition, which clamps the value, moves the fill and calls valueCallback, so value
 * and picture change in one place. The touch listener is created on the first finished enter and
 * then reused; an exit only unregisters it.
 */
#include "game/widgets/MusicSprite.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"

using namespace engine;

MusicSprite* MusicSprite::create(const std::string& path) {
    auto* slider = new MusicSprite();
    if (slider->init(path)) {
        slider->autorelease();
        return slider;
    }
    delete slider;
    return nullptr;
}

MusicSprite::~MusicSprite() {
    if (listener) {
        // At shutdown the director may already be gone; then only the retained reference is
        // dropped.
        if (Director* d = Director::getInstanceIfAlive()) d->getEventDispatcher()->removeEventListener(listener);
        listener->release();
    }
}

bool MusicSprite::init(const std::string& path) {
    if (!Node::init()) return false;
    Sprite* stencil = Sprite::create(path);
    Sprite* bar = stencil ? Sprite::create(path) : nullptr;
    if (!bar) return false;
    const Size size = stencil->getContentSize();
    setContentSize(size);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    stencil->setPosition(size.width * 0.5f, size.height * 0.5f);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(kAlphaThreshold);
    addChild(clip);
    fill = bar;
    // Anchored at its right edge, the fill's x is the bar's end; the part pushed past the left
    // side is hidden by the clip.
    fill->setAnchorPoint(Vec2(1.0f, 0.0f));
    clip->addChild(fill);
    width = size.width;
    // Runs after width and fill are set, since changePosition needs both to place the fill.
    setCurentPercent(1.0f);
    return true;
}

void MusicSprite::changePosition(float x) {
    current = std::clamp(x, minimum, maximum);
    if (current == lastReported) return;
    if (fill) fill->setPositionX(current * width);
    if (valueCallback) {
        ValueCallback cb = valueCallback;
        // With the default limits, a current of 0.5425 gives 0.4425 / 0.885 = 0.5.
        cb(getTag(), (current - minimum) / (maximum - minimum));
    }
    lastReported = current;
}

void MusicSprite::setCurentPercent(float p) { changePosition(minimum + (maximum - minimum) * p); }

void MusicSprite::setEnable(bool enable) {
    if (listener) listener->setEnabled(enable);
}

bool MusicSprite::onTouchBegan(Touch* touch, Event*) {
    if (!touch) return false;
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    // Only the filled part takes a touch: at width 200 and current 0.5, x from 0 to 100.
    return Rect(0.0f, 0.0f, current * width, getContentSize().height).containsPoint(local);
}

void MusicSprite::onTouchMoved(Touch* touch, Event*) {
    if (!touch || width <= 0.0f) return;
    // Moves by the finger's step, not to its position: 20 points on a width of 200 add 0.1.
    changePosition(current + touch->getDelta().x / width);
}

void MusicSprite::onTouchEnded(Touch*, Event*) {}

void MusicSprite::onTouchCancle(Touch*, Event*) {}

void MusicSprite::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (!listener) {
        listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancle(t, e); };
        listener->setSwallowTouches(true);
        listener->retain();
    }
    EventDispatcher* dispatcher = getEventDispatcher();
    // Removed first, so that entering twice without an exit does not register it twice.
    dispatcher->removeEventListener(listener);
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
}

void MusicSprite::onExitTransitionDidStart() {
    if (listener) getEventDispatcher()->removeEventListener(listener);
    Node::onExitTransitionDidStart();
}
