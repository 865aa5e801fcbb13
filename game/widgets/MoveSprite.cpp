/*
 * Drags a sprite with one finger and can send it back to a saved place. A touch passes the
 * canTouch gate and the base class before it is followed; each move then shifts the sprite by the
 * finger's travel since lastPoint, kept in parent space. Releases outside the limit in
 * kMoveBackOutside mode, and cancels, go through moveBack, whose final step backEnd reopens the
 * gate. ornPos must hold the wanted home before a glide starts.
 */
#include "game/widgets/MoveSprite.h"

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"

using namespace engine;

MoveSprite* MoveSprite::create(const std::string& path) {
    return createEventSprite<MoveSprite>([&](MoveSprite* s) { return s->initWithFile(path); });
}

MoveSprite* MoveSprite::createWithTex(Texture2D* texture) {
    return createEventSprite<MoveSprite>([&](MoveSprite* s) { return s->initWithTexture(texture); });
}

MoveSprite* MoveSprite::createWithNoCache(const std::string& path) {
    return createEventSprite<MoveSprite>([&](MoveSprite* s) { return s->initWithNoCache(path); });
}

bool MoveSprite::isRequsetMove() { return !lockMove; }

void MoveSprite::savePosition() { ornPos = getPosition(); }

bool MoveSprite::onTouchBegan(Touch* touch, Event* event) {
    // A glide stopped by other code (stopAllActions, a clean-up) never reaches
    // backEnd; without this the sprite would stay deaf for good.
    if (!canTouch && !getActionByTag(moveBackActionTag)) canTouch = true;
    if (!canTouch) return false;
    // A touch the base class turns down leaves the drag start and the z-order untouched.
    if (!EventSprite::onTouchBegan(touch, event)) return false;
    lastPoint = getPosition();
    if (brintToTop) {
        // Saved once only: a later touch may find the sprite still at kTopZOrder, and saving that
        // would lose its real z-order.
        if (firstTouch) {
            savedZOrder = getLocalZOrder();
            firstTouch = false;
        }
        if (Node* parent = getParent()) parent->reorderChild(this, kTopZOrder);
    }
    return true;
}

void MoveSprite::onTouchMoved(Touch* touch, Event* event) {
    if (lockMove || !touch) return;
    Node* parent = getParent();
    const Vec2 p = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    // lastPoint starts as the sprite's own position, so with the sprite at (100, 50) and the
    // finger at (130, 60) the first move lands on (130, 60).
    setPosition(getPosition() + p - lastPoint);
    if (moveType == kMoveKeepInside && !isInLimitRect()) {
        // After an accepted move lastPoint equals the position, so this undoes the step; the base
        // class hears nothing of it.
        setPosition(lastPoint);
        return;
    }
    lastPoint = p;
    EventSprite::onTouchMoved(touch, event);
}

void MoveSprite::onTouchEnded(Touch* touch, Event* event) {
    if (moveType == kMoveBackOutside && !isInLimitRect()) {
        onTouchCancle(touch, event);
        return;
    }
    EventSprite::onTouchEnded(touch, event);
}

void MoveSprite::onTouchCancle(Touch* touch, Event* event) {
    moveBack();
    EventSprite::onTouchCancle(touch, event);
}

bool MoveSprite::isInLimitRect() { return limitRect.containsPoint(getTargetPoint()); }

void MoveSprite::backEnd() {
    // A sprite never raised has no saved z-order to go back to.
    if (brintToTop && !firstTouch) {
        if (Node* parent = getParent()) parent->reorderChild(this, savedZOrder);
    }
    canTouch = true;
}

Vec2 MoveSprite::getTargetPoint() {
    const Size& size = getContentSize();
    return convertToWorldSpace(Vec2(size.width * targetAnPoint.x, size.height * targetAnPoint.y));
}

Vec2 MoveSprite::getTargetPoint(const Vec2& position) {
    const Size& size = getContentSize();
    const Vec2& anchor = getAnchorPoint();
    // Steps from the anchor to the target point in unscaled, unrotated content units: size 200 x
    // 100, anchor (0, 0) and target (0.5, 0.5) give position + (100, 50).
    const Vec2 local = position - Vec2(size.width * (anchor.x - targetAnPoint.x), size.height * (anchor.y - targetAnPoint.y));
    Node* parent = getParent();
    return parent ? parent->convertToWorldSpace(local) : local;
}

void MoveSprite::setPositionWithTarget(const Vec2& worldPoint) {
    const Size& size = getContentSize();
    const Vec2& anchor = getAnchorPoint();
    Node* parent = getParent();
    const Vec2 local = parent ? parent->convertToNodeSpace(worldPoint) : worldPoint;
    setPosition(local + Vec2(size.width * (anchor.x - targetAnPoint.x), size.height * (anchor.y - targetAnPoint.y)));
}

void MoveSprite::moveBack() {
    // Two glides at once would both set the position, and backEnd would run twice.
    stopActionByTag(moveBackActionTag);
    // Touches are refused from the call on, not from the glide's first step:
    // a finger landing in the same frame must not grab a sprite on its way back.
    canTouch = false;
    auto* glide = Sequence::create(CallFunc::create([this] { canTouch = false; }),
                                   MoveTo::create(kMoveBackDuration, ornPos), CallFunc::create([this] { backEnd(); }));
    glide->setTag(moveBackActionTag);
    runAction(glide);
}
