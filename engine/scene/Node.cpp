/*
 * Implements the scene tree: child lists, transforms, inherited colour and opacity, enter and exit
 * hooks, and drawing. Geometry setters only mark the transform dirty, and
 * `getNodeToParentTransform` recomputes it on demand; colour and opacity are instead pushed down
 * to the children at once. `visit` sorts the children, combines the transforms and draws the
 * subtree. `running`, set by `onEnter` and cleared by `onExit`, decides whether added or removed
 * children get those hooks at once and whether new actions and timers start paused.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"

namespace engine {

namespace {
// One counter serves all nodes, so no two insertions or reorders share a number and siblings with
// equal z have a definite order.
uint64_t nextOrderOfArrival() {
    static uint64_t counter = 0;
    return ++counter;
}
constexpr float kPi = 3.14159265358979323846f;
}  // namespace

Node::Node() = default;

Node* Node::create() { return createInit<Node>(); }

bool Node::init() { return true; }

Node::~Node() {
    // A child kept alive by another owner outlives this node, so its raw back pointer has to be
    // cleared here.
    for (Node* child : children) child->parent = nullptr;
    children.clear();
    safeRelease(userObject);
    // A node can die without cleanup (never added, or removed without it):
    // nothing the engine keeps may point at it afterwards.
    if (Director* d = Director::getInstanceIfAlive()) {
        d->getActionManager()->removeAllActionsFromTarget(this);
        d->getScheduler()->unscheduleAllForTarget(this);
        d->getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

void Node::setPosition(const Vec2& p) {
    position = p;
    transformDirty = true;
}

// Moves the node's picture, not its `position`: the anchor is the point of the content that is
// placed at `position` and that rotation and scale turn around.
void Node::setAnchorPoint(const Vec2& a) {
    anchorPoint = a;
    transformDirty = true;
}

// The anchor is a fraction of the content size: (0.5, 0.5) in a 100 x 40 node gives (50, 20).
Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint.x * contentSize.width, anchorPoint.y * contentSize.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition = ignore;
    transformDirty = true;
}

void Node::setContentSize(const Size& size) {
    contentSize = size;
    // The anchor in points depends on the size, so a resize shifts the transform too.
    transformDirty = true;
}

void Node::setScale(float s) {
    scaleX = s;
    scaleY = s;
    transformDirty = true;
}

void Node::setScale(float sx, float sy) {
    scaleX = sx;
    scaleY = sy;
    transformDirty = true;
}

void Node::setScaleX(float sx) {
    scaleX = sx;
    transformDirty = true;
}

void Node::setScaleY(float sy) {
    scaleY = sy;
    transformDirty = true;
}

void Node::setRotation(float degrees) {
    rotation = degrees;
    transformDirty = true;
}

void Node::setColor(const Color3B& color) {
    realColor = color;
    // A parent that does not cascade counts as white, which leaves the node's own colour
    // unchanged.
    Color3B parentColor = (parent && parent->cascadeColor) ? parent->displayedColor : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::setOpacity(uint8_t opacity) {
    realOpacity = opacity;
    uint8_t parentOpacity = (parent && parent->cascadeOpacity) ? parent->displayedOpacity : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // 255 is neutral and the division rounds down: 128 under a parent at 128 shows as 128 * 128 /
    // 255 = 64. `realOpacity` stays untouched, so the result can be worked out again whenever the
    // parent changes.
    displayedOpacity = static_cast<uint8_t>(realOpacity * parentOpacity / 255);
    // Without cascading the walk ends here; the children were already given 255 when they were
    // added or when cascading was switched off.
    if (cascadeOpacity) {
        for (Node* child : children) child->updateDisplayedOpacity(displayedOpacity);
    }
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor = Color3B(static_cast<uint8_t>(realColor.r * parentColor.r / 255),
                             static_cast<uint8_t>(realColor.g * parentColor.g / 255),
                             static_cast<uint8_t>(realColor.b * parentColor.b / 255));
    if (cascadeColor) {
        for (Node* child : children) child->updateDisplayedColor(displayedColor);
    }
}

void Node::setCascadeOpacityEnabled(bool on) {
    cascadeOpacity = on;
    // Switching off sends 255 down so that the children return to their own opacity instead of
    // keeping the last inherited one.
    for (Node* child : children) child->updateDisplayedOpacity(on ? displayedOpacity : 255);
}

void Node::setCascadeColorEnabled(bool on) {
    cascadeColor = on;
    for (Node* child : children) child->updateDisplayedColor(on ? displayedColor : Color3B::WHITE);
}

void Node::setUserObject(Ref* object) { assignRetained(userObject, object); }

// Keeps the z order the child already has. Null is passed on with z 0 so that the main overload
// logs it.
void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder : 0); }

void Node::addChild(Node* child, int z, int t) {
    if (!child) {
        addChild(child, z);
        return;
    }
    child->tag = t;
    addChild(child, z);
}

void Node::addChild(Node* child, int z, const std::string& n) {
    if (!child) {
        addChild(child, z);
        return;
    }
    child->name = n;
    addChild(child, z);
}

void Node::addChild(Node* child, int z) {
    // A picture that failed to load gives a null node; callers that forget to
    // test it must not bring the game down.
    if (!child) {
        log("addChild: null child; ignored");
        return;
    }
    // Stops a build with assertions enabled; with NDEBUG the test below refuses the child and
    // leaves its present parent unchanged.
    assert(child->parent == nullptr && "addChild: the child already has a parent");
    if (child->parent) {
        log("addChild: the node already has a parent; refused");
        return;
    }
    insertChild(child, z);
    child->parent = this;
    // What the child shows depends on its parent, so it is refreshed before its enter hooks run.
    child->updateDisplayedOpacity(cascadeOpacity ? displayedOpacity : 255);
    child->updateDisplayedColor(cascadeColor ? displayedColor : Color3B::WHITE);
    if (running) {
        child->onEnter();
        // A child added after the transition has ended would otherwise miss this hook, since the
        // parent has already passed it on.
        if (transitionFinished) child->onEnterTransitionDidFinish();
    }
}

// Appends without sorting or setting `parent`. The sort waits for the next `visit` or
// `forEachInDrawOrder`, so adding many children costs one sort.
void Node::insertChild(Node* child, int z) {
    reorderDirty = true;
    children.pushBack(child);
    child->localZOrder = z;
    child->orderOfArrival = nextOrderOfArrival();
}

Node* Node::getChildByTag(int t) const {
    for (Node* child : children) {
        if (child->tag == t) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& n) const {
    for (Node* child : children) {
        if (child->name == n) return child;
    }
    return nullptr;
}

// Searches depth first: each child is tested before its own descendants, and a whole branch before
// the next sibling. The node itself is not tested.
Node* Node::findDescendantByName(const std::string& n) const {
    for (Node* child : children) {
        if (child->name == n) return child;
        if (Node* found = child->findDescendantByName(n)) return found;
    }
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanupToo) {
    // Goes through the virtual `removeChild`, so a parent that overrides it, as `Menu` does,
    // learns of the removal.
    if (parent) parent->removeChild(this, cleanupToo);
}

void Node::removeChild(Node* child, bool cleanupToo) {
    if (!child || !children.contains(child)) return;
    detachChild(child, cleanupToo);
}

void Node::detachChild(Node* child, bool cleanupToo) {
    // The child may be released by its own exit hooks' side effects; keep it
    // alive until it is fully detached.
    child->retain();
    // Exit hooks and cleanup run while `parent` is still set and the child is still listed, so
    // they can reach the rest of the tree. A parent that is not running sends no exit hooks.
    if (running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanupToo) child->cleanup();
    child->parent = nullptr;
    children.eraseObject(child);
    child->release();
}

void Node::removeChildByTag(int t, bool cleanupToo) {
    if (Node* child = getChildByTag(t)) removeChild(child, cleanupToo);
}

void Node::removeChildByName(const std::string& n, bool cleanupToo) {
    if (Node* child = getChildByName(n)) removeChild(child, cleanupToo);
}

void Node::removeAllChildrenWithCleanup(bool cleanupToo) {
    Vector<Node*> old;
    // Emptying `children` first means hooks that add or remove children of this node cannot
    // disturb the loop, which walks the private list.
    old.swap(children);
    for (Node* child : old) {
        if (running) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanupToo) child->cleanup();
        child->parent = nullptr;
    }
}

// The new arrival number places the child after all siblings with the same z, even when z itself
// does not change.
void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent != this) return;
    reorderDirty = true;
    child->localZOrder = z;
    child->orderOfArrival = nextOrderOfArrival();
}

void Node::setLocalZOrder(int z) {
    // The parent does the work because its list is the one to be sorted again; a node without a
    // parent just stores the value for a later `addChild`.
    if (parent) {
        parent->reorderChild(this, z);
    } else {
        localZOrder = z;
    }
}

void Node::sortAllChildren() {
    if (!reorderDirty) return;
    // Ascending z, then arrival. `visit` relies on this to find the negative children at the
    // front.
    std::stable_sort(children.raw().begin(), children.raw().end(), [](const Node* a, const Node* b) {
        if (a->localZOrder != b->localZOrder) return a->localZOrder < b->localZOrder;
        return a->orderOfArrival < b->orderOfArrival;
    });
    reorderDirty = false;
}

void Node::onEnter() {
    transitionFinished = false;
    // Iterate a copy: enter hooks may add or remove siblings.
    Vector<Node*> copy = children;
    // Children enter before this node counts as running. `resume` then starts the actions and
    // timers that were registered paused while it was off stage.
    for (Node* child : copy) child->onEnter();
    running = true;
    resume();
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished = true;
    Vector<Node*> copy = children;
    for (Node* child : copy) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    Vector<Node*> copy = children;
    for (Node* child : copy) child->onExitTransitionDidStart();
}

void Node::onExit() {
    // The reverse of `onEnter`: this node is paused and no longer running before its children
    // exit.
    pause();
    running = false;
    Vector<Node*> copy = children;
    for (Node* child : copy) child->onExit();
}

// Drops the actions, timers and listeners of the whole subtree. Unlike the pause in `onExit`, this
// is not undone by entering again: they have to be registered anew.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    getEventDispatcher()->removeEventListenersForTarget(this);
    Vector<Node*> copy = children;
    for (Node* child : copy) child->cleanup();
}

const AffineTransform& Node::getNodeToParentTransform() const {
    if (transformDirty) {
        float radians = rotation * kPi / 180.0f;
        float c = std::cos(radians);
        float s = std::sin(radians);
        Vec2 anchor = getAnchorPointInPoints();
        // The pivot is where the anchor lands in the parent. When the anchor is ignored for
        // position, `position` places the lower-left corner of the unrotated, unscaled content, so
        // the anchor lies that much further on.
        Vec2 pivot = ignoreAnchorPointForPosition ? position + anchor : position;
        // Clockwise rotation in a y-up space, after the scale.
        float a = c * scaleX;
        float b = -s * scaleX;
        float cc = s * scaleY;
        float d = c * scaleY;
        // The translation is chosen so that the anchor maps exactly to the pivot. A 40 x 20 node
        // at (100, 50) with a middle anchor, unrotated and unscaled, has its anchor at (20, 10)
        // and gets (80, 40); with the anchor ignored the pivot is (120, 60) and it gets (100, 50).
        transform = AffineTransform(a, b, cc, d, pivot.x - (a * anchor.x + cc * anchor.y),
                                    pivot.y - (b * anchor.x + d * anchor.y));
        transformDirty = false;
    }
    return transform;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Climbs to the root, applying each ancestor's transform after those below it. Nothing is
    // cached beyond the single steps, so the cost grows with depth.
    for (const Node* p = parent; p; p = p->parent) t = p->getNodeToParentTransform().after(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

// Measures from the anchor instead of the lower-left corner: in a 100 x 40 node with a middle
// anchor, the node-space point (60, 20) becomes (10, 0).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2{};
}

// Covers the node's own content rectangle in its parent's space; children that reach beyond it are
// not counted.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0.0f, 0.0f, contentSize.width, contentSize.height));
}

Action* Node::runAction(Action* action) {
    assert(action && "runAction: null action");
    if (!action) return nullptr;
    // `!running` is the paused flag: an action given to a node off stage waits until `onEnter`
    // resumes it. Scheduled callbacks follow the same rule.
    getActionManager()->addAction(action, this, !running);
    return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }
void Node::stopActionByTag(int t) { getActionManager()->removeActionByTag(t, this); }
void Node::stopAllActionsByTag(int t) { getActionManager()->removeAllActionsByTag(t, this); }
Action* Node::getActionByTag(int t) const { return getActionManager()->getActionByTag(t, this); }
size_t Node::getNumberOfRunningActions() const { return getActionManager()->getNumberOfRunningActionsInTarget(this); }

void Node::pause() {
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
}

void Node::resume() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
}

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // The lambda holds a bare `this`, which is valid because the destructor unschedules everything
    // for this target.
    getScheduler()->scheduleUpdate(this, priority, !running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    getScheduler()->schedule(callback, this, interval, Scheduler::kRepeatForever, 0.0f, !running, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    getScheduler()->schedule(callback, this, interval, repeat, delay, !running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    getScheduler()->schedule(callback, this, 0.0f, 0, delay, !running, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTarget(this); }

void Node::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    // Hides the whole subtree, since the children are reached only from here.
    if (!visible) return;
    sortAllChildren();
    AffineTransform world = parentToWorld.after(getNodeToParentTransform());
    size_t i = 0;
    // Children with negative z are drawn before the node and so lie behind it; the second loop
    // carries on from the same index. With z orders -1, 0 and 2, the first is drawn, then the
    // node, then the other two.
    for (; i < children.size() && children[i]->localZOrder < 0; ++i) children[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children.size(); ++i) children[i]->visit(renderer, world);
}

// Starts from the identity, so any ancestors' transforms are left out; it suits the root of a
// tree.
void Node::visit() { visit(Director::getInstance()->getRenderer(), AffineTransform::IDENTITY); }

void Node::draw(Renderer*, const AffineTransform&) {}

// Follows the order of `visit` but includes invisible nodes. It walks a copy because `fn` may
// change the child list.
void Node::forEachInDrawOrder(const std::function<void(Node*)>& fn) {
    sortAllChildren();
    Vector<Node*> copy = children;
    size_t i = 0;
    for (; i < copy.size() && copy[i]->localZOrder < 0; ++i) copy[i]->forEachInDrawOrder(fn);
    fn(this);
    for (; i < copy.size(); ++i) copy[i]->forEachInDrawOrder(fn);
}

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }
ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }
EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

}  // namespace engine
