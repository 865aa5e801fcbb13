/*
 * Builds the game's ready-made node movements from engine actions. Sliding in and out share one
 * piece of geometry, which works out in the parent's space where a node stands just beyond a
 * visible screen edge. Functions that take a node change it or start actions on it at once, while
 * the create functions return an endless action that the caller must run.
 */
#include "framework/ActionHelper.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

/// The visible screen's edges in `node`'s parent space.
Rect visibleRectInParent(const Node* node) {
    Director* d = Director::getInstance();
    Rect world(d->getVisibleOrigin(), d->getVisibleSize());
    const Node* parent = node->getParent();
    // A node without a parent is placed directly in world coordinates, so no conversion is needed.
    if (!parent) return world;
    return parent->getWorldToNodeTransform().apply(world);
}

/// Where `node` stands just outside the edge, level with `target`.
Vec2 outsidePosition(const Node* node, const Vec2& target, int direction) {
    Rect screen = visibleRectInParent(node);
    Rect box = node->getBoundingBox();
    Vec2 pos = node->getPosition();
    // The bounding box relative to the position, so anchors and scales are honoured.
    float below = pos.y - box.getMinY();
    // With a centred anchor, height 100 and y 300, the box spans 250 to 350 and both vertical
    // distances are 50. A screen top at 640 then gives y 690, which puts the box's lower edge
    // exactly on 640.
    float above = box.getMaxY() - pos.y;
    float leftOf = pos.x - box.getMinX();
    float rightOf = box.getMaxX() - pos.x;
    switch (direction) {
        case ActionHelper::kShowTop: return {target.x, screen.getMaxY() + below};
        case ActionHelper::kShowBottom: return {target.x, screen.getMinY() - above};
        case ActionHelper::kShowLeft: return {screen.getMinX() - rightOf, target.y};
        case ActionHelper::kShowRight: return {screen.getMaxX() + leftOf, target.y};
        // An unknown direction leaves the target unchanged, so `show` starts at its goal and
        // `hide` stays in place; both still run their full time and call `done`.
        default: return target;
    }
}

}  // namespace

void ActionHelper::setStartPostion(Node* node, const Vec2& target, int direction) {
    if (!node) return;
    node->setPosition(outsidePosition(node, target, direction));
}

void ActionHelper::show(Node* node, const Vec2& target, int direction, const std::function<void()>& done,
                        float duration, float period) {
    if (!node) return;
    // Callers pass the node's own position: keep it before the node is moved out.
    const Vec2 goal = target;
    setStartPostion(node, goal, direction);
    // The lambda runs long after this call has returned, so it owns a copy of the function instead
    // of referring to the caller's.
    std::function<void()> callback = done;
    node->runAction(Sequence::create(EaseElasticInOut::create(MoveTo::create(duration, goal), period),
                                     CallFunc::create([callback] {
                                         // Calling an empty `std::function` throws, hence the
                                         // test.
                                         if (callback) callback();
                                     })));
}

void ActionHelper::hide(Node* node, int direction, const std::function<void()>& done) {
    if (!node) return;
    // Passing the node's own position as target keeps the other axis unchanged, so it leaves in a
    // straight line. Afterwards the node stays outside the edge, still attached to its parent.
    Vec2 out = outsidePosition(node, node->getPosition(), direction);
    std::function<void()> callback = done;
    node->runAction(Sequence::create(EaseExponentialIn::create(MoveTo::create(0.6f, out)), CallFunc::create([callback] {
                                         if (callback) callback();
                                     })));
}

// One round lasts 0.1 + 0.2 + 0.1 + 0.6 = 1 second. The middle turn covers twice the angle in
// twice the time, so the speed stays even. The angles are absolute, so the node comes to rest at
// rotation 0 whatever it had before.
ActionInterval* ActionHelper::createRoteAction(float angle) {
    return RepeatForever::create(Sequence::create(RotateTo::create(0.1f, angle), RotateTo::create(0.2f, -angle),
                                                  RotateTo::create(0.1f, 0.0f), DelayTime::create(0.6f)));
}

ActionInterval* ActionHelper::createRotePrompt() { return createRoteAction(10.0f); }

ActionInterval* ActionHelper::createUpDownPrompt() {
    // Both moves are relative and cancel out, so a full round ends where it began; stopping the
    // action midway leaves the node displaced.
    return RepeatForever::create(
        Sequence::create(MoveBy::create(0.35f, Vec2(0.0f, 10.0f)), MoveBy::create(0.35f, Vec2(0.0f, -10.0f))));
}

void ActionHelper::runMoveHideAction(Node* node, const Vec2& from, const Vec2& to, float duration) {
    if (!node) return;
    node->setPosition(from);
    // Placing comes before showing, so the jump back to `from` happens while the node is still
    // hidden from the previous round. A round takes `duration` plus 0.8 seconds.
    node->runAction(RepeatForever::create(Sequence::create(Place::create(from), Show::create(),
                                                           MoveTo::create(duration, to), DelayTime::create(0.3f),
                                                           Hide::create(), DelayTime::create(0.5f))));
}

void ActionHelper::changeFade(Node* oldNode, Node* newNode) {
    if (!oldNode || !newNode) return;
    // An endless prompt or a running fade would otherwise go on changing the old node during its
    // fade-out.
    oldNode->stopAllActions();
    newNode->setPosition(oldNode->getPosition());
    // A new node that already has a parent stays under it, and only its position, opacity and
    // actions change here.
    if (Node* parent = oldNode->getParent()) {
        if (!newNode->getParent()) parent->addChild(newNode, oldNode->getLocalZOrder());
    }
    newNode->setOpacity(0);
    newNode->runAction(FadeIn::create(0.5f));
    // Removal is last in the sequence, so the old node remains in the tree until it is fully
    // transparent.
    oldNode->runAction(Sequence::create(FadeOut::create(0.5f), RemoveSelf::create()));
}
