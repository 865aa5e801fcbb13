/*
 * Gives nodes touch handling and a second set of children, the protected ones, which are drawn but
 * are not in the normal child list. One listener, registered in onEnter() and removed in onExit(),
 * feeds the four touch methods; they forward each phase to the nearest enclosing scroll view, then
 * update the highlight and report to the callback. Since protected children are outside the child
 * list, entering, exiting, cleanup, drawing, opacity and colour are passed to them here.
 * Subclasses react through hooks such as onSizeChanged() and onReleasedInside().
 */
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cassert>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/detail/Picture.h"
#include "engine/ui/scroll/ScrollView.h"

namespace engine::ui {

Widget::Widget() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

Widget::~Widget() {
    // A listener still registered (a widget that never exited) is removed by
    // the node's own destructor, which unregisters every listener of the node.
    safeRelease(touchListener);
}

Widget* Widget::create() { return createInit<Widget>(); }

bool Widget::init() { return Node::init(); }

void Widget::setTouchEventListener(TouchEventCallback callback) { touchEventCallback = std::move(callback); }

void Widget::setEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    // A press in progress loses its highlight at once; onTouchMoved() and onTouchEnded() also
    // check enabled, so it cannot come back or count as a click.
    if (!on) setHighlighted(false);
    onBrightStateChanged();
}

void Widget::setTouchEnabled(bool on) { touchEnabled = on; }

void Widget::setBright(bool on) {
    if (bright == on) return;
    bright = on;
    onBrightStateChanged();
}

void Widget::setSwallowTouches(bool swallow) {
    swallowTouches = swallow;
    if (touchListener) touchListener->setSwallowTouches(swallow);
}

bool Widget::isAncestorsVisible() const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

// Tests the point in each clipping ancestor's own space, so moved or scaled ancestors work; one
// miss is enough. The ui scroll view is a Layout and takes the first branch, while
// engine::ScrollView is a separate class and needs the second.
bool Widget::isClippedByAncestor(const Vec2& worldPoint) const {
    for (const Node* n = getParent(); n; n = n->getParent()) {
        if (auto* layout = dynamic_cast<const Widget*>(n)) {
            bool clips = false;
            if (auto* panel = dynamic_cast<const Layout*>(layout)) clips = panel->isClippingEnabled();
            if (clips) {
                Vec2 p = layout->convertToNodeSpace(worldPoint);
                Size s = layout->getContentSize();
                if (!Rect(0.0f, 0.0f, s.width, s.height).containsPoint(p)) return true;
            }
        } else if (auto* view = dynamic_cast<const engine::ScrollView*>(n)) {
            if (view->isClippingToBounds()) {
                Vec2 p = view->convertToNodeSpace(worldPoint);
                // The visible window counts here, not the size of the scrolled content.
                Size s = view->getViewSize();
                if (!Rect(0.0f, 0.0f, s.width, s.height).containsPoint(p)) return true;
            }
        }
    }
    return false;
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    Vec2 p = convertToNodeSpace(worldPoint);
    Size s = getContentSize();
    if (!Rect(0.0f, 0.0f, s.width, s.height).containsPoint(p)) return false;
    return !isClippedByAncestor(worldPoint);
}

namespace {

// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins. The starting node is not tested, and protected children are not found because they are not
// in getChildren().
Widget* seekInChildren(const Node* node, const std::string& wanted) {
    for (Node* child : node->getChildren()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (widget && widget->getName() == wanted) return widget;
        // Engine nodes under a widget may hold widgets again, so walk them too.
        if (Widget* found = seekInChildren(child, wanted)) return found;
    }
    return nullptr;
}

}  // namespace

Widget* Widget::findByName(const std::string& wanted) const { return seekInChildren(this, wanted); }

void Widget::ignoreContentAdaptWithSize(bool ignore) { ignoreContentAdapt = ignore; }

void Widget::setContentSize(const Size& size) {
    // An explicit size ends automatic sizing; code that sizes a widget to its content calls
    // adaptContentSize() to keep the flag.
    ignoreContentAdapt = false;
    adaptContentSize(size);
}

void Widget::adaptContentSize(const Size& size) {
    // The size must be stored before the hook runs, because overrides read it through
    // getContentSize().
    Node::setContentSize(size);
    onSizeChanged();
}

void Widget::addProtectedChild(Node* node, int z) {
    assert(node && "addProtectedChild: null node");
    if (!node || protectedChildren.contains(node)) return;
    assert(node->getParent() == nullptr && "addProtectedChild: the node has a parent");
    if (node->getParent()) return;
    node->setLocalZOrder(z);
    protectedChildren.pushBack(node);
    protectedReorderDirty = true;
    // The node missed earlier look updates, so it takes over the widget's current opacity and
    // colour.
    node->setOpacity(getDisplayedOpacity());
    node->setColor(getDisplayedColor());
    // A widget already on stage has had its own enter calls, so a late node catches up here.
    if (isRunning()) {
        node->onEnter();
        if (isTransitionFinished()) node->onEnterTransitionDidFinish();
    }
}

void Widget::removeProtectedChild(Node* node) {
    if (!node || !protectedChildren.contains(node)) return;
    // Keeps the node alive through its exit and cleanup, even if the list holds the last other
    // reference.
    node->retain();
    if (isRunning()) {
        node->onExitTransitionDidStart();
        node->onExit();
    }
    node->cleanup();
    protectedChildren.eraseObject(node);
    node->release();
}

void Widget::removeAllProtectedChildren() {
    // Iterates over a copy, because each removal changes the list.
    Vector<Node*> copy = protectedChildren;
    for (Node* node : copy) removeProtectedChild(node);
}

void Widget::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (protectedReorderDirty) {
        // A stable sort keeps nodes with equal z in the order they were added.
        std::stable_sort(protectedChildren.raw().begin(), protectedChildren.raw().end(),
                         [](const Node* a, const Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
        protectedReorderDirty = false;
    }
    // Protected children are placed in the widget's coordinates, since they are visited with its
    // transform.
    for (Node* node : protectedChildren) node->visit(renderer, nodeToWorld);
}

void Widget::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    applyDisplayedLook();
}

void Widget::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    applyDisplayedLook();
}

// Overwrites an opacity or colour set directly on a protected child; such changes last only until
// the next update.
void Widget::applyDisplayedLook() {
    for (Node* node : protectedChildren) {
        node->setOpacity(getDisplayedOpacity());
        node->setColor(getDisplayedColor());
    }
}

void Widget::onEnter() {
    Node::onEnter();
    // The copy lets a node's onEnter() add or remove protected children without disturbing the
    // loop.
    Vector<Node*> copy = protectedChildren;
    for (Node* node : copy) node->onEnter();
    registerTouchListener();
}

void Widget::onExit() {
    // Runs while the parent chain is still in place, which findScrollParent() needs. The user
    // callback gets no CANCELED from here.
    unregisterTouchListener();
    // The touch will not reach this widget again; a scroll view that was
    // following it through this widget must let it go too.
    if (claimedTouch && propagateTouchEvents) {
        if (ScrollView* view = findScrollParent()) view->interceptTouchEvent(TouchEventType::CANCELED, this, claimedTouch);
    }
    claimedTouch = nullptr;
    setHighlighted(false);
    Vector<Node*> copy = protectedChildren;
    for (Node* node : copy) node->onExit();
    Node::onExit();
}

void Widget::cleanup() {
    Vector<Node*> copy = protectedChildren;
    for (Node* node : copy) node->cleanup();
    Node::cleanup();
}

void Widget::registerTouchListener() {
    // The listener is made once and used again each time the widget re-enters; the swallow setting
    // is applied again on each registration.
    if (!touchListener) {
        touchListener = EventListenerTouchOneByOne::create();
        touchListener->retain();
        touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    }
    touchListener->setSwallowTouches(swallowTouches);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
}

void Widget::unregisterTouchListener() {
    if (touchListener && touchListener->isRegistered()) getEventDispatcher()->removeEventListener(touchListener);
}

ScrollView* Widget::findScrollParent() const {
    for (Node* n = getParent(); n; n = n->getParent()) {
        if (auto* view = dynamic_cast<ScrollView*>(n)) return view;
    }
    return nullptr;
}

void Widget::setHighlighted(bool on) {
    if (highlighted == on) return;
    highlighted = on;
    onPressStateChanged();
}

// Called by the scroll view from inside this widget's onTouchMoved(). The flag lasts until the
// touch ends, so bringing the finger back neither restores the highlight nor makes the release an
// ENDED.
void Widget::cancelPressForScroll() {
    pressCancelled = true;
    setHighlighted(false);
}

void Widget::sendTouchEvent(TouchEventType type) {
    if (!touchEventCallback) return;
    // A copy: the callback may replace or clear itself, or remove this widget.
    TouchEventCallback callback = touchEventCallback;
    retain();
    callback(this, type);
    release();
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    if (!enabled || !touchEnabled || !isAncestorsVisible()) return false;
    Vec2 location = touch->getLocation();
    if (!hitTest(location)) return false;
    // The hooks and the callback may drop the last reference to this widget, so it holds itself
    // until the method is done.
    retain();
    touchBeganPosition = location;
    claimedTouch = touch;
    pressCancelled = false;
    setHighlighted(true);
    if (propagateTouchEvents) {
        if (ScrollView* view = findScrollParent()) view->interceptTouchEvent(TouchEventType::BEGAN, this, touch);
    }
    sendTouchEvent(TouchEventType::BEGAN);
    release();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    retain();
    touchMovePosition = touch->getLocation();
    if (propagateTouchEvents) {
        // Goes first, because the scroll view may cancel the press, and the highlight below
        // depends on that.
        if (ScrollView* view = findScrollParent()) view->interceptTouchEvent(TouchEventType::MOVED, this, touch);
    }
    setHighlighted(!pressCancelled && enabled && hitTest(touchMovePosition));
    sendTouchEvent(TouchEventType::MOVED);
    release();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    retain();
    touchEndPosition = touch->getLocation();
    if (propagateTouchEvents) {
        if (ScrollView* view = findScrollParent()) view->interceptTouchEvent(TouchEventType::ENDED, this, touch);
    }
    // Decided before pressCancelled is reset below. A press that slid off the widget, or turned
    // into a scroll, therefore reports CANCELED.
    bool inside = !pressCancelled && enabled && isAncestorsVisible() && hitTest(touchEndPosition);
    claimedTouch = nullptr;
    setHighlighted(false);
    pressCancelled = false;
    if (inside) {
        // The subclass hook runs before the callback, so the callback sees any state the hook has
        // changed.
        onReleasedInside();
        sendTouchEvent(TouchEventType::ENDED);
    } else {
        sendTouchEvent(TouchEventType::CANCELED);
    }
    release();
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    retain();
    touchEndPosition = touch->getLocation();
    if (propagateTouchEvents) {
        if (ScrollView* view = findScrollParent()) view->interceptTouchEvent(TouchEventType::CANCELED, this, touch);
    }
    // A cancelled touch skips the inside test and onReleasedInside(), wherever the finger is.
    claimedTouch = nullptr;
    setHighlighted(false);
    pressCancelled = false;
    sendTouchEvent(TouchEventType::CANCELED);
    release();
}

}  // namespace engine::ui

namespace engine::ui {

// The slot holds its own reference besides the protected list, so both are given up for the old
// picture. That happens before loading: if the new picture fails, the slot stays null and the size
// is unchanged.
bool Widget::replacePicture(Node*& slot, const std::string& path) {
    if (slot) {
        removeProtectedChild(slot);
        slot->release();
        slot = nullptr;
    }
    slot = detail::loadPicture(path, getName());
    if (!slot) return false;
    slot->retain();
    addProtectedChild(slot);
    // The slot is already filled here, because the size hook may read the caller's picture through
    // it. Without adapting, the widget keeps its size and only lays the picture out again.
    if (isIgnoreContentAdaptWithSize()) {
        adaptContentSize(detail::pictureSize(slot));
    } else {
        onSizeChanged();
    }
    return true;
}

}  // namespace engine::ui
