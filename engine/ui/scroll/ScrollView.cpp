/*
 * Shows a movable container through a window of viewSize; the container's position is the content
 * offset. Size, child and offset calls on the view are forwarded to the container, so viewSize is
 * the measure of the window itself. Claimed touches are kept in a list, and a lone one drags the
 * content; its release schedules deaccelerateScrolling, which ends in relocateContainer to bring
 * content back inside the bounds. The delegate is told after offset changes made through
 * setContentOffset and performAnimatedScroll. The touch listener is registered on entering the
 * scene and removed on leaving it.
 */
#include "engine/ui/scroll/ScrollView.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/TimeSlack.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/ui/detail/Scissor.h"
#include "engine/ui/scroll/ScrollViewDelegate.h"

namespace engine {

namespace {

bool scrollsX(ScrollView::Direction d) {
    return d == ScrollView::Direction::HORIZONTAL || d == ScrollView::Direction::BOTH;
}

bool scrollsY(ScrollView::Direction d) {
    return d == ScrollView::Direction::VERTICAL || d == ScrollView::Direction::BOTH;
}

}  // namespace

// Set here rather than in init, so that a subclass's constructor may turn
// ignoring the anchor off and keep it off through init.
ScrollView::ScrollView() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

ScrollView::~ScrollView() {
    // The node's destructor unregisters the listener if it is still registered.
    safeRelease(touchListener);
    safeRelease(container);
}

ScrollView* ScrollView::create() { return createInit<ScrollView>(); }

ScrollView* ScrollView::create(const Size& size, Node* content) {
    auto* view = new ScrollView();
    if (view->initWithViewSize(size, content)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool ScrollView::init() { return initWithViewSize(kDefaultViewSize, nullptr); }

// Content starts at offset (0, 0), which shows the bottom of tall content; its top is at the
// minimum y. A null content gets a fresh empty Node.
bool ScrollView::initWithViewSize(const Size& size, Node* content) {
    if (!Node::init()) return false;
    Node* fresh = content ? content : Node::create();
    if (!fresh) return false;
    fresh->retain();
    safeRelease(container);
    container = fresh;
    container->setIgnoreAnchorPointForPosition(true);
    container->setPosition(Vec2::ZERO);
    Node::addChild(container, 0);
    setViewSize(size);
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    viewSize = size;
    // The Node version is needed: this class's own setContentSize would resize the container
    // instead of the window.
    Node::setContentSize(size);
}

void ScrollView::setContainer(Node* fresh) {
    assert(fresh && "setContainer: null container");
    if (!fresh || fresh == container) return;
    // A running scroll was aimed at the old container, so it must not carry on with the new one.
    stopAnimatedContentOffset();
    stopDeceleration();
    fresh->retain();
    if (container) {
        Node::removeChild(container, true);
        container->release();
    }
    container = fresh;
    container->setIgnoreAnchorPointForPosition(true);
    // The offset returns to zero without telling the delegate.
    container->setPosition(Vec2::ZERO);
    Node::addChild(container, 0);
}

void ScrollView::setContentSize(const Size& size) {
    if (container) container->setContentSize(size);
}

const Size& ScrollView::getContentSize() const { return container ? container->getContentSize() : Size::ZERO; }

void ScrollView::addChild(Node* child, int z) {
    if (!child) return;
    if (!container || child == container) {
        Layer::addChild(child, z);
        return;
    }
    container->addChild(child, z);
}

Vec2 ScrollView::getContentOffset() const { return container ? container->getPosition() : Vec2::ZERO; }

void ScrollView::notifyScroll() {
    if (delegate) delegate->scrollViewDidScroll(this);
}

// Does not limit the offset, since bouncing needs to go past an edge. The immediate form leaves
// running timers alone, because deaccelerateScrolling calls it on its own steps.
void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    if (!container) return;
    container->setPosition(offset);
    notifyScroll();
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    stopAnimatedContentOffset();
    stopDeceleration();
    if (!(seconds > 0.0f)) {
        setContentOffset(offset, false);
        return;
    }
    animationStart = getContentOffset();
    animationTarget = offset;
    animationDuration = seconds;
    animationElapsed = 0.0f;
    schedule([this](float dt) { performAnimatedScroll(dt); }, 0.0f, kAnimatedScrollKey);
}

void ScrollView::performAnimatedScroll(float dt) {
    animationElapsed += dt;
    // The slack absorbs rounding in the summed frame times. Movement is linear: 0.25 s into a 0.5
    // s scroll from 0 to -90 puts the content at -45.
    bool done = animationElapsed + static_cast<float>(kTimeSlack) >= animationDuration;
    float t = done ? 1.0f : animationElapsed / animationDuration;
    if (container) container->setPosition(animationStart + (animationTarget - animationStart) * t);
    // Unschedule before telling the delegate, which may start another animation.
    if (done) unschedule(kAnimatedScrollKey);
    notifyScroll();
}

void ScrollView::stopAnimatedContentOffset() { unschedule(kAnimatedScrollKey); }

void ScrollView::stopDeceleration() { unschedule(kDeaccelerateScrollingKey); }

bool ScrollView::isAnimatingOffset() const { return isScheduled(kAnimatedScrollKey); }

bool ScrollView::isDecelerating() const { return isScheduled(kDeaccelerateScrollingKey); }

// The absolute scale keeps a mirrored container's extent positive. x is capped at 0 but y is not,
// so content smaller than the view is pinned to the left and top: 60 by 40 content in a 100 by 100
// view has both bounds at (0, 60), while content 300 high may range from y -200 to 0.
Vec2 ScrollView::minContainerOffset() const {
    Size content = getContentSize();
    float w = std::max(0.0f, content.width) * (container ? std::fabs(container->getScaleX()) : 1.0f);
    float h = std::max(0.0f, content.height) * (container ? std::fabs(container->getScaleY()) : 1.0f);
    return {std::min(0.0f, viewSize.width - w), viewSize.height - h};
}

Vec2 ScrollView::maxContainerOffset() const {
    Size content = getContentSize();
    float h = std::max(0.0f, content.height) * (container ? std::fabs(container->getScaleY()) : 1.0f);
    return {0.0f, std::max(0.0f, viewSize.height - h)};
}

Vec2 ScrollView::clampToBounds(const Vec2& offset) const {
    Vec2 lo = minContainerOffset();
    Vec2 hi = maxContainerOffset();
    Vec2 out = offset;
    // The minimum is no higher than the maximum on either axis, as std::clamp requires. An axis
    // that does not scroll keeps its value even when it is out of bounds.
    if (scrollsX(direction)) out.x = std::clamp(out.x, lo.x, hi.x);
    if (scrollsY(direction)) out.y = std::clamp(out.y, lo.y, hi.y);
    return out;
}

void ScrollView::relocateContainer(bool animated) {
    Vec2 offset = getContentOffset();
    Vec2 inside = clampToBounds(offset);
    if (inside != offset) setContentOffset(inside, animated);
}

void ScrollView::deaccelerateScrolling(float dt) {
    if (dragging || !container) {
        stopDeceleration();
        return;
    }
    Vec2 unclamped = getContentOffset() + scrollDistance;
    Vec2 inside = clampToBounds(unclamped);
    // The exponent counts sixtieths of a second, so a 1/30 s step shrinks the movement as much as
    // two 1/60 s steps would.
    scrollDistance *= std::pow(kDecelerationRate, dt * 60.0f);
    bool leftBounds = inside != unclamped;
    setContentOffset(bounceable ? unclamped : inside, false);
    // Crossing an edge ends the glide at once: with bouncing on, the content is past the edge by
    // now and is animated back; otherwise it sits at the edge and relocation does nothing.
    if (leftBounds || scrollDistance.length() < kMinScrollDistance) {
        stopDeceleration();
        relocateContainer(true);
    }
}

void ScrollView::setTouchEnabled(bool on) {
    if (touchEnabled == on) return;
    touchEnabled = on;
    if (!on) {
        // Later ends for these touches are ignored, because onTouchEnded skips a touch it does not
        // find in the list.
        touches.clear();
        dragging = false;
        touchMoved = false;
    }
    if (touchListener) touchListener->setEnabled(on);
}

// Tests geometry only; visible flags are not consulted. A direct child's box is already in view
// space, and a node without a parent has its box used as it is.
bool ScrollView::isNodeVisible(Node* node) const {
    if (!node) return false;
    Rect box = node->getBoundingBox();
    // The box is in the node's parent's space; bring its corners into the view's space.
    Node* p = node->getParent();
    if (p && p != this) {
        AffineTransform toView = getWorldToNodeTransform().after(p->getNodeToWorldTransform());
        box = toView.apply(box);
    }
    return Rect(0.0f, 0.0f, viewSize.width, viewSize.height).intersectsRect(box);
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!touch || !touchEnabled) return false;
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    Vec2 p = convertToNodeSpace(touch->getLocation());
    if (!Rect(0.0f, 0.0f, viewSize.width, viewSize.height).containsPoint(p)) return false;
    if (std::find(touches.begin(), touches.end(), touch) != touches.end()) return false;
    touches.push_back(touch);
    // A second finger is claimed but leaves the drag state alone; onTouchMoved then moves nothing
    // until one finger is left, which carries on the same drag.
    if (touches.size() == 1) {
        // A finger on moving content catches it.
        stopDeceleration();
        stopAnimatedContentOffset();
        scrollDistance = Vec2::ZERO;
        touchMoved = false;
        dragging = true;
    }
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!touch || std::find(touches.begin(), touches.end(), touch) == touches.end()) return;
    if (touches.size() != 1 || !dragging || !container) return;
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    if (!scrollsX(direction)) delta.x = 0.0f;
    if (!scrollsY(direction)) delta.y = 0.0f;
    touchMoved = true;
    scrollDistance = delta;
    Vec2 offset = getContentOffset() + delta;
    setContentOffset(bounceable ? offset : clampToBounds(offset), false);
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    auto it = std::find(touches.begin(), touches.end(), touch);
    if (it == touches.end()) return;
    // Checked before the erase, so a size of 1 means the last finger is lifting. dragging is still
    // true when the timer is scheduled but is cleared before this method returns, so the guard in
    // deaccelerateScrolling lets the glide run.
    if (touches.size() == 1 && touchMoved && dragging) {
        schedule([this](float dt) { deaccelerateScrolling(dt); }, 0.0f, kDeaccelerateScrollingKey);
    }
    touches.erase(it);
    if (touches.empty()) {
        dragging = false;
        touchMoved = false;
    }
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    auto it = std::find(touches.begin(), touches.end(), touch);
    if (it == touches.end()) return;
    touches.erase(it);
    if (touches.empty()) {
        bool wasMoved = touchMoved;
        dragging = false;
        touchMoved = false;
        // A drag that is cut off must not leave the content past an edge.
        if (wasMoved) relocateContainer(true);
    }
}

void ScrollView::registerTouchListener() {
    // Created once and reused on later entries; only its registration with the dispatcher comes
    // and goes.
    if (!touchListener) {
        touchListener = EventListenerTouchOneByOne::create();
        touchListener->retain();
        touchListener->setSwallowTouches(true);
        touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    }
    touchListener->setEnabled(touchEnabled);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
}

void ScrollView::unregisterTouchListener() {
    if (touchListener && touchListener->isRegistered()) getEventDispatcher()->removeEventListener(touchListener);
}

void ScrollView::onEnter() {
    Layer::onEnter();
    registerTouchListener();
}

void ScrollView::onExit() {
    unregisterTouchListener();
    // The listener is gone, so the held touches will never end here.
    touches.clear();
    dragging = false;
    touchMoved = false;
    Layer::onExit();
}

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!clippingToBounds) {
        Layer::visit(renderer, parentToWorld);
        return;
    }
    // The scissor needs the view's own world transform, whereas Layer::visit takes the parent's.
    // It lasts until the method returns, so the container and its children are drawn under it.
    ui::detail::ScopedScissor scissor(renderer, parentToWorld.after(getNodeToParentTransform()), viewSize);
    Layer::visit(renderer, parentToWorld);
}

}  // namespace engine
