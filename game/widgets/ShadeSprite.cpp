/*
 * Animates a level by moving a source sprite inside a clipping node whose stencil is the mask.
 * Initialisation retains both sprites, builds the clip and records startY and distance, from which
 * slide works out the remaining way and time. Pausing removes the tagged action but keeps the
 * position, so resuming computes a shorter slide at the same speed. Completion goes through
 * endAction, which blocks further slides until a reset.
 */
#include "game/widgets/ShadeSprite.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"

using namespace engine;

ShadeSprite* ShadeSprite::create(const std::string& sourcePath, const std::string& maskPath,
                                 const Vec2& sourcePosition, const Vec2& maskPosition, int type) {
    auto* shade = new ShadeSprite();
    if (shade->initSprite(sourcePath, maskPath, sourcePosition, maskPosition, type)) {
        shade->autorelease();
        return shade;
    }
    delete shade;
    return nullptr;
}

ShadeSprite* ShadeSprite::create(Sprite* source, Sprite* mask, int type) {
    auto* shade = new ShadeSprite();
    shade->autorelease();
    // Set beforehand, because the two-sprite initSprite takes no type and resumAction reads it for
    // the direction.
    shade->type = type;
    shade->initSprite(source, mask);
    return shade;
}

ShadeSprite::~ShadeSprite() {
    // Balances the retains of setSprites and setNewSrc. The clip is not released here, since it is
    // held only as a child.
    if (source) source->release();
    if (mask) mask->release();
}

void ShadeSprite::setSprites(Sprite* newSource, Sprite* newMask) {
    // The new sprites are retained before the old ones are released, so passing a sprite that is
    // already held cannot free it in between.
    newSource->retain();
    newMask->retain();
    if (source) source->release();
    if (mask) mask->release();
    source = newSource;
    mask = newMask;
}

bool ShadeSprite::initSprite(const std::string& sourcePath, const std::string& maskPath, const Vec2& sourcePosition,
                             const Vec2& maskPosition, int actionType) {
    Sprite* src = Sprite::create(sourcePath);
    Sprite* msk = Sprite::create(maskPath);
    if (!src || !msk) return false;
    setSprites(src, msk);
    type = actionType;
    setContentSize(mask->getContentSize());
    setAnchorPoint(Vec2(0.5f, 0.5f));
    clip = ClippingNode::create();
    clip->setAlphaThreshold(kAlphaThreshold);
    mask->setAnchorPoint(Vec2(0.0f, 0.0f));
    mask->setPosition(maskPosition);
    clip->setStencil(mask);
    addChild(clip);
    source->setAnchorPoint(type == shde_action_down ? Vec2(0.0f, 0.0f) : Vec2(0.0f, 1.0f));
    source->setPosition(sourcePosition);
    clip->addChild(source);
    // Initialisation overwrites the distance, so setDistance has an effect only when called
    // afterwards.
    distance = source->getContentSize().height;
    startY = source->getPositionY();
    return true;
}

bool ShadeSprite::initSprite(Sprite* src, Sprite* msk) {
    if (!src || !msk) return false;
    setSprites(src, msk);
    setContentSize(mask->getContentSize());
    setAnchorPoint(Vec2(0.5f, 0.5f));
    clip = ClippingNode::create();
    clip->setAlphaThreshold(kAlphaThreshold);
    clip->setStencil(mask);
    addChild(clip);
    clip->addChild(source);
    distance = source->getContentSize().height;
    startY = source->getPositionY();
    return true;
}

void ShadeSprite::endAction() {
    ended = true;
    if (endCallback) {
        // Calling a copy keeps the function alive even if the callback replaces or clears
        // endCallback.
        EndCallback cb = endCallback;
        cb(this);
    }
}

// The end point is startY + t from wherever the target stands. With startY 100, t and distance 200
// and speed 30, a slide paused at 160 has moved 60, so it runs for (200 - 60) / 30 = 4.67 s and
// moves by 100 - 160 + 200 = 140.
void ShadeSprite::slide(Sprite* target, float t) {
    const float y = target->getPositionY();
    const float moved = std::fabs(startY - y);
    // A stopped clock would never finish the slide.
    if (!(speed > 0.0f)) return;
    // Keeps at most one slide on the target; two MoveBy actions would add up.
    target->stopActionByTag(actionTag);
    running = true;
    // The absolute values let one formula serve both directions, as t is negative for a downward
    // slide.
    const float duration = std::fabs(std::fabs(moved) - std::fabs(distance)) / speed;
    auto* move = Sequence::create(MoveBy::create(duration, Vec2(0.0f, startY - y + t)),
                                  CallFunc::create([this] { endAction(); }));
    move->setTag(actionTag);
    target->runAction(move);
}

void ShadeSprite::resumAction() {
    if (running || ended || !source) return;
    slide(source, type == shde_action_down ? -distance : distance);
}

void ShadeSprite::pasuAction() {
    if (source) source->stopActionByTag(actionTag);
    running = false;
}

// Clearing ended as well lets the next resumAction run the full distance again; the reset itself
// starts nothing.
void ShadeSprite::resetScrSprite() {
    if (source) {
        source->stopActionByTag(actionTag);
        source->setPositionY(startY);
    }
    running = false;
    ended = false;
}

// startY and distance keep their values, so the next slide heads for the same end height wherever
// the new sprite stands. The current source is turned away because it is already a child of the
// clip.
void ShadeSprite::setNewSrc(Sprite* sprite) {
    if (!sprite || sprite == source) return;
    sprite->retain();
    if (source) source->release();
    source = sprite;
    if (clip) clip->addChild(sprite);
}

void ShadeSprite::drink(float) {}
