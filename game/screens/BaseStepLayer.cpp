/*
 * Gives screens a centred background and a back-key handler keyed by the screen itself. The
 * handler exists only between the two transition hooks, so overrides of those hooks must call the
 * base.
 */
#include "game/screens/BaseStepLayer.h"

#include "engine/scene/Sprite.h"
#include "framework/InitBgImage.h"
#include "framework/KeyBackEvent.h"
#include "framework/RWVisibleRect.h"

using namespace engine;

BaseStepLayer::~BaseStepLayer() {
    // Checking for an instance first avoids creating the manager merely to remove a handler from
    // it.
    if (KeyBackEvent::hasInstance()) KeyBackEvent::getInstance()->removeEvent(this);
}

bool BaseStepLayer::onBack() { return false; }
void BaseStepLayer::stepEnd() {}
void BaseStepLayer::onResume() {}
void BaseStepLayer::onPause() {}
void BaseStepLayer::onDestroy() {}

bool BaseStepLayer::initBgSprite(const std::string& path) {
    Texture2D* texture = InitBgImage::getInstance()->crateBgTexNoCache(path);
    if (!texture) return false;
    Sprite* sprite = Sprite::createWithTexture(texture);
    if (!sprite) return false;
    sprite->setPosition(namespaceRW::RWVisibleRect::getCenterOfScene());
    addChild(sprite, 0);
    background = sprite;
    return true;
}

void BaseStepLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // The lambda calls the virtual onBack, so a subclass's override answers the key.
    KeyBackEvent::getInstance()->addBackEvent([this] { return onBack(); }, this);
}

void BaseStepLayer::onExitTransitionDidStart() {
    KeyBackEvent::getInstance()->removeEvent(this);
    Layer::onExitTransitionDidStart();
}
