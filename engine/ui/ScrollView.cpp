/*
 * Scrolls by moving one inner Layout under a clipping rectangle; the container's position is the
 * only record of the offset, with y growing upwards. The view's own touch callbacks and
 * interceptTouchEvent both feed handlePress, handleMove and handleRelease, which share heldTouch,
 * moved and lastDelta. A finished drag schedules stepInertia, which ends in bounceBack; percentage
 * calls and bounceBack go through startAutoScroll. init must succeed before the scrolling and size
 * methods are used, because they work on the container it creates.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TimeSlack.h"
#include "engine/input/Touch.h"

namespace engine::ui {

namespace {

bool scrollsX(ScrollView::Direction d) {
    return d == ScrollView::Direction::HORIZONTAL || d == ScrollView::Direction::BOTH;
}

bool scrollsY(ScrollView::Direction d) {
    return d == ScrollView::Direction::VERTICAL || d == ScrollView::Direction::BOTH;
}

// NaN is caught first because std::clamp would hand it through, and the container's position would
// become NaN.
float sanitize(float percent) {
    if (std::isnan(percent)) return 0.0f;
    return std::clamp(percent, 0.0f, 100.0f);
}

}  // namespace

ScrollView::ScrollView() = default;

ScrollView::~ScrollView() { safeRelease(inner); }

ScrollView* ScrollView::create() { return createInit<ScrollView>(); }

bool ScrollView::init() {
    if (!Layout::init()) return false;
    setTouchEnabled(true);
    setClippingEnabled(true);
    inner = Layout::create();
    if (!inner) return false;
    inner->retain();
    inner->setName("innerContainer");
    Node::addChild(inner, 0);
    return true;
}

const Size& ScrollView::getInnerContainerSize() const { return inner->getContentSize(); }

void ScrollView::setInnerContainerSize(const Size& size) { applyInnerSize(size, Layout::getContentSize().height); }

// The old view height is passed in because the view may already have its new one. With a view 100
// high and a container 300 high at y -150, the gap is 100 - (-150 + 300) = -50; growing the
// container to 500 places it at 100 - 500 + 50 = -350, so its top stays 50 above the view's top.
void ScrollView::applyInnerSize(const Size& size, float oldViewHeight) {
    const Size& view = Layout::getContentSize();
    Size fitted(std::max(size.width, view.width), std::max(size.height, view.height));
    // Keep the container's top edge at the same distance below the view's top edge.
    float gap = oldViewHeight - (inner->getPositionY() + inner->getContentSize().height);
    inner->setContentSize(fitted);
    setInnerPosition(Vec2(inner->getPositionX(), view.height - fitted.height - gap));
    knownViewHeight = view.height;
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    if (!inner) return;
    // The view already has its new size here, so the height recorded by the last applyInnerSize
    // serves as the old one.
    applyInnerSize(inner->getContentSize(), knownViewHeight);
}

void ScrollView::setInnerPosition(const Vec2& position) { inner->setPosition(position); }

Vec2 ScrollView::minOffset() const {
    const Size& view = Layout::getContentSize();
    const Size& content = inner->getContentSize();
    return {view.width - content.width, view.height - content.height};
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    Vec2 lo = minOffset();
    Vec2 out = offset;
    // std::clamp needs a low bound no higher than the high one, so a positive minimum, from a
    // container smaller than the view, is cut to 0. An axis that does not scroll passes through
    // unchanged.
    if (scrollsX(direction)) out.x = std::clamp(out.x, std::min(lo.x, 0.0f), 0.0f);
    if (scrollsY(direction)) out.y = std::clamp(out.y, std::min(lo.y, 0.0f), 0.0f);
    return out;
}

void ScrollView::addChild(Node* child, int z) {
    if (!child) return;
    if (!inner || child == inner) {
        Layout::addChild(child, z);
        return;
    }
    inner->addChild(child, z);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    if (inner) inner->removeAllChildrenWithCleanup(cleanup);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (!child || child == inner) return;
    if (inner && child->getParent() == inner) {
        inner->removeChild(child, cleanup);
        return;
    }
    Layout::removeChild(child, cleanup);
}

Node* ScrollView::getChildByName(const std::string& wanted) const { return inner->getChildByName(wanted); }

Node* ScrollView::getChildByTag(int wanted) const { return inner->getChildByTag(wanted); }

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    Vec2 target = inner->getPosition();
    target.x = minOffset().x * sanitize(percent) / 100.0f;
    startAutoScroll(target, seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    Vec2 target = inner->getPosition();
    // Inverted because y grows upwards: with a minimum of -200, 0 percent gives -200 (the top), 25
    // gives -150 and 100 gives 0 (the bottom).
    target.y = minOffset().y * (1.0f - sanitize(percent) / 100.0f);
    startAutoScroll(target, seconds, attenuated);
}

void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float seconds, bool attenuated) {
    Vec2 lo = minOffset();
    Vec2 target(lo.x * sanitize(percent.x) / 100.0f, lo.y * (1.0f - sanitize(percent.y) / 100.0f));
    startAutoScroll(target, seconds, attenuated);
}

void ScrollView::jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0.0f, false); }

void ScrollView::jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0.0f, false); }

void ScrollView::jumpToPercentBothDirection(const Vec2& percent) {
    scrollToPercentBothDirection(percent, 0.0f, false);
}

float ScrollView::getScrolledPercentHorizontal() const {
    float span = -minOffset().x;
    return span > 0.0f ? -inner->getPositionX() / span * 100.0f : 0.0f;
}

float ScrollView::getScrolledPercentVertical() const {
    float span = -minOffset().y;
    // With a span of 200, y -150 gives 25. The result is not clamped, so content pulled to y 20
    // reads 110.
    return span > 0.0f ? (1.0f + inner->getPositionY() / span) * 100.0f : 0.0f;
}

void ScrollView::startAutoScroll(const Vec2& target, float seconds, bool attenuated) {
    stopAutoScroll();
    // The negated test also sends NaN straight to the target; as a duration it would never compare
    // as finished.
    if (!(seconds > 0.0f)) {
        setInnerPosition(target);
        return;
    }
    autoStart = inner->getPosition();
    autoTarget = target;
    autoDuration = seconds;
    autoElapsed = 0.0f;
    autoAttenuated = attenuated;
    schedule([this](float dt) { stepAutoScroll(dt); }, 0.0f, kAutoScrollKey);
}

void ScrollView::stepAutoScroll(float dt) {
    autoElapsed += dt;
    // The slack lets summed frame times that fall just short of the duration count as finished,
    // and t is then exactly 1.
    bool done = autoElapsed + static_cast<float>(kTimeSlack) >= autoDuration;
    float t = done ? 1.0f : autoElapsed / autoDuration;
    // Attenuated: ease out, fast at first and slowing to a stop.
    if (autoAttenuated) t = 1.0f - (1.0f - t) * (1.0f - t);
    setInnerPosition(autoStart + (autoTarget - autoStart) * t);
    if (done) unschedule(kAutoScrollKey);
}

void ScrollView::stopAutoScroll() {
    unschedule(kAutoScrollKey);
    unschedule(kInertiaKey);
}

bool ScrollView::isAutoScrolling() const { return isScheduled(kAutoScrollKey); }

bool ScrollView::isDecelerating() const { return isScheduled(kInertiaKey); }

void ScrollView::bounceBack() {
    Vec2 here = inner->getPosition();
    Vec2 inside = clampOffset(here);
    if (inside != here) startAutoScroll(inside, kBounceDuration, false);
}

// Repeats the last drag movement while shrinking it. The exponent ties the decay to time: 1/60 s
// multiplies by 0.95, 1/30 s by 0.9025. A movement of 10 drops below the stopping distance of 1
// after 45 steps of 1/60 s.
void ScrollView::stepInertia(float dt) {
    Vec2 unclamped = inner->getPosition() + lastDelta;
    Vec2 inside = clampOffset(unclamped);
    lastDelta *= std::pow(kDecelerationRate, dt * 60.0f);
    bool leftBounds = inside != unclamped;
    setInnerPosition(bounceEnabled ? unclamped : inside);
    // With bounce on, the step that crosses an edge is shown past it and bounceBack returns the
    // content; with bounce off, the content already sits at the edge and bounceBack finds nothing
    // to do.
    if (leftBounds || lastDelta.length() < kMinScrollDistance) {
        unschedule(kInertiaKey);
        bounceBack();
    }
}

void ScrollView::handlePress(Touch* touch) {
    // The newest finger drives the view. This also recovers from a held touch
    // whose end never came back (its widget was removed mid-drag).
    stopAutoScroll();
    heldTouch = touch;
    pressLocation = touch->getLocation();
    lastDelta = Vec2::ZERO;
    dragging = true;
    moved = false;
}

void ScrollView::handleMove(Touch* touch) {
    if (touch != heldTouch || !dragging || direction == Direction::NONE) return;
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    if (!scrollsX(direction)) delta.x = 0.0f;
    if (!scrollsY(direction)) delta.y = 0.0f;
    // Movement wholly across the scroll axis is not a drag, so releasing it starts no
    // deceleration.
    if (delta.isZero()) return;
    moved = true;
    lastDelta = delta;
    Vec2 offset = inner->getPosition() + delta;
    setInnerPosition(bounceEnabled ? offset : clampOffset(offset));
}

void ScrollView::handleRelease(Touch* touch, bool cancelled) {
    if (touch != heldTouch) return;
    heldTouch = nullptr;
    dragging = false;
    if (moved && !cancelled) {
        schedule([this](float dt) { stepInertia(dt); }, 0.0f, kInertiaKey);
    } else if (moved) {
        bounceBack();
    }
    moved = false;
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!touch) return;
    switch (type) {
        case TouchEventType::BEGAN:
            handlePress(touch);
            break;
        case TouchEventType::MOVED: {
            handleMove(touch);
            // Measured from the press and along the scrolling axes only. In a vertical view, going
            // from (100, 100) to (130, 106) counts as 6, so the widget keeps its press; at (130,
            // 109) it counts as 9, above the limit of 8.
            Vec2 along = touch->getLocation() - pressLocation;
            if (!scrollsX(direction)) along.x = 0.0f;
            if (!scrollsY(direction)) along.y = 0.0f;
            if (sender && touch == heldTouch && along.length() > kChildCancelDistance) sender->cancelPressForScroll();
            break;
        }
        case TouchEventType::ENDED:
            handleRelease(touch, false);
            break;
        case TouchEventType::CANCELED:
            handleRelease(touch, true);
            break;
    }
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // The base class decides whether the touch is taken; a refused one must not stop a running
    // scroll.
    if (!Widget::onTouchBegan(touch, event)) return false;
    handlePress(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Widget::onTouchMoved(touch, event);
    handleMove(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Widget::onTouchEnded(touch, event);
    handleRelease(touch, false);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Widget::onTouchCancelled(touch, event);
    handleRelease(touch, true);
}

void ScrollView::onExit() {
    // Later events for the old touch no longer match heldTouch, so they cannot start a
    // deceleration.
    heldTouch = nullptr;
    dragging = false;
    moved = false;
    Layout::onExit();
}

}  // namespace engine::ui
