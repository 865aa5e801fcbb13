#pragma once

#include "engine/ui/Layout.h"

namespace engine::ui {

/// A layout scroll view: a clipped rectangle over an inner container (a
/// Layout) that holds its children. The inner container is never smaller than
/// the view; it starts with its top-left corner at the view's top-left corner.
/// Its position is the scroll offset, so code and actions may move it directly.
///
/// A finger dragging on the view, or on a widget inside it, moves the inner
/// container along the direction; once the finger has moved more than
/// kChildCancelDistance the widget's release becomes CANCELED. Releasing after a
/// drag keeps the content moving (the last movement, shrinking by
/// kDecelerationRate per 1/60 s, stopping below kMinScrollDistance); content
/// past an edge springs back in over kBounceDuration with bounce on, and stops
/// at the edge without it.
///
/// Percentages: horizontal 0 shows the left edge, 100 the right edge; vertical
/// 0 shows the top, 100 the bottom. A percentage outside 0..100 scrolls to the
/// nearer end (the content never rests past an edge).
class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };

    static constexpr float kBounceDuration = 0.15f;
    static constexpr float kDecelerationRate = 0.95f;
    static constexpr float kMinScrollDistance = 1.0f;
    static constexpr float kChildCancelDistance = 8.0f;
    static constexpr const char* kAutoScrollKey = "autoScroll";
    static constexpr const char* kInertiaKey = "inertiaScroll";

    ScrollView();
    ~ScrollView() override;
    static ScrollView* create();
    bool init() override;

    void setDirection(Direction d) { direction = d; }
    Direction getDirection() const { return direction; }
    /// The container of the children; owned by the view.
    Layout* getInnerContainer() const { return inner; }
    /// Each axis smaller than the view is raised to the view's; the top-left corner stays in place.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setBounceEnabled(bool on) { bounceEnabled = on; }
    bool isBounceEnabled() const { return bounceEnabled; }

    /// Scrolls over `seconds` (≤ 0: at once); `attenuated` slows down towards the end.
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentBothDirection(const Vec2& percent, float seconds, bool attenuated);
    void scrollToTop(float seconds, bool attenuated) { scrollToPercentVertical(0.0f, seconds, attenuated); }
    void scrollToBottom(float seconds, bool attenuated) { scrollToPercentVertical(100.0f, seconds, attenuated); }
    void scrollToLeft(float seconds, bool attenuated) { scrollToPercentHorizontal(0.0f, seconds, attenuated); }
    void scrollToRight(float seconds, bool attenuated) { scrollToPercentHorizontal(100.0f, seconds, attenuated); }
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentVertical(float percent);
    void jumpToPercentBothDirection(const Vec2& percent);
    void jumpToTop() { jumpToPercentVertical(0.0f); }
    void jumpToBottom() { jumpToPercentVertical(100.0f); }
    void jumpToLeft() { jumpToPercentHorizontal(0.0f); }
    void jumpToRight() { jumpToPercentHorizontal(100.0f); }
    /// Where the content is, as a percentage (0 when the content is no larger than the view).
    float getScrolledPercentHorizontal() const;
    float getScrolledPercentVertical() const;
    /// Stops an automatic scroll and any deceleration where they are.
    void stopAutoScroll();
    bool isAutoScrolling() const;
    bool isDecelerating() const;
    bool isDragging() const { return dragging; }

    /// Children go into the inner container.
    using Layout::addChild;
    void addChild(Node* child, int localZOrder) override;
    /// Removes the inner container's children (the container stays).
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void removeChild(Node* child, bool cleanup = true) override;
    /// Looks in the inner container.
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;

    /// Widgets inside the view pass their touch phases here, so that a drag
    /// that starts on them scrolls the view.
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    void onExit() override;

protected:
    void onSizeChanged() override;

private:
    Vec2 minOffset() const;
    Vec2 clampOffset(const Vec2& offset) const;
    void startAutoScroll(const Vec2& target, float seconds, bool attenuated);
    void stepAutoScroll(float dt);
    void stepInertia(float dt);
    void bounceBack();
    void handlePress(Touch* touch);
    void handleMove(Touch* touch);
    void handleRelease(Touch* touch, bool cancelled);
    void setInnerPosition(const Vec2& position);
    void applyInnerSize(const Size& size, float oldViewHeight);

    Layout* inner = nullptr;
    Direction direction = Direction::VERTICAL;
    bool bounceEnabled = true;
    bool dragging = false;
    bool moved = false;
    Touch* heldTouch = nullptr;
    Vec2 pressLocation;
    Vec2 lastDelta;
    Vec2 autoStart;
    Vec2 autoTarget;
    float autoDuration = 0.0f;
    float autoElapsed = 0.0f;
    bool autoAttenuated = false;
    float knownViewHeight = 0.0f;
};

}  // namespace engine::ui
