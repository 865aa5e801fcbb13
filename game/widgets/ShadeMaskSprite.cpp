/*
 * Uncovers a picture by sliding an inverted stencil across it. initSprite builds the clip and
 * records the slide's length and start, and resumAction hands the mask to the base class's slide,
 * which also tracks running and ended.
 */
#include "game/widgets/ShadeMaskSprite.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"

using namespace engine;

ShadeMaskSprite* ShadeMaskSprite::create(const std::string& sourcePath, const std::string& maskPath) {
    auto* shade = new ShadeMaskSprite();
    if (shade->initSprite(sourcePath, maskPath)) {
        shade->autorelease();
        return shade;
    }
    delete shade;
    return nullptr;
}

bool ShadeMaskSprite::initSprite(const std::string& sourcePath, const std::string& maskPath) {
    Sprite* src = Sprite::create(sourcePath);
    Sprite* msk = Sprite::create(maskPath);
    if (!src || !msk) return false;
    setSprites(src, msk);
    setContentSize(mask->getContentSize());
    setAnchorPoint(Vec2(0.5f, 0.5f));
    clip = ClippingNode::create();
    clip->setInverted(true);
    clip->setAlphaThreshold(kAlphaThreshold);
    source->setAnchorPoint(Vec2(0.0f, 0.0f));
    mask->setAnchorPoint(Vec2(0.0f, 0.0f));
    clip->setStencil(mask);
    addChild(clip);
    clip->addChild(source);
    // The length comes from the source although the mask moves: with a source 200 high, a mask
    // starting at 0 ends at 200.
    distance = source->getContentSize().height;
    // Taken from the mask, because slide measures progress on the sprite it moves.
    startY = mask->getPositionY();
    return true;
}

void ShadeMaskSprite::resumAction() {
    if (running || ended || !mask) return;
    slide(mask, distance);
}

void ShadeMaskSprite::pasuAction() {
    if (mask) mask->stopActionByTag(actionTag);
    running = false;
}
