#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class ScrollViewDelegate;
class Touch;

/// A layer ignoring its anchor for positioning (set in the constructor, so a
/// subclass's constructor may turn it off), a clipped view of `viewSize` over a content container that a finger drags
/// along the view's direction. The content offset is the container's position
/// in the view (so code and actions may also move the container directly).
///
/// Frame rules (design points, seconds): a drag moves the container by the
/// finger's movement along the direction. Releasing after a drag starts the
/// deceleration update (key `kDeaccelerateScrollingKey`): each frame the
/// container moves by the last movement, which shrinks by `kDecelerationRate`
/// per 1/60 s; it stops below `kMinScrollDistance`, and when the content has
/// left its bounds it stops and the content springs back in over
/// `kBounceDuration` (only with bounce on; without it the content stops at the
/// edge). Animated offsets run as a separate update (key `kAnimatedScrollKey`)
/// with linear motion; `unschedule` of either key, or `unscheduleAllCallbacks`,
/// stops it.
///
/// Bounds, per scrolling axis: x from min(0, viewW − contentW) to 0 (content
/// narrower than the view rests at the left); y from viewH − contentH to
/// max(0, viewH − contentH) (content lower than the view rests at the top).
/// Content sizes are scaled by the container's scale; zero or negative content
/// sizes count as zero. `setContentOffset` itself never clamps.
class ScrollView : public Layer {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

    static constexpr float kBounceDuration = 0.15f;
    static constexpr float kDecelerationRate = 0.95f;
    static constexpr float kMinScrollDistance = 1.0f;
    static constexpr const char* kDeaccelerateScrollingKey = "deaccelerateScrolling";
    static constexpr const char* kAnimatedScrollKey = "performedAnimatedScroll";
    static constexpr Size kDefaultViewSize{200.0f, 200.0f};

    ScrollView();
    ~ScrollView() override;
    /// A view of kDefaultViewSize over a new empty container.
    static ScrollView* create();
    /// A null `container` makes a new empty one.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    /// The visible rectangle (0, 0, size) in the view's own space; also the node's content size.
    virtual void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize; }
    void setDirection(Direction d) { direction = d; }
    Direction getDirection() const { return direction; }

    Node* getContainer() const { return container; }
    /// Replaces the content container: the old one is removed with clean-up
    /// (its items go with it), the new one is placed at offset (0, 0), and any
    /// deceleration or animated scroll stops. Null is refused.
    void setContainer(Node* container);

    /// The container's content size (not the view's).
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;

    /// Moves the container; animated moves there over kBounceDuration. Without
    /// animation it leaves a running animation or deceleration alone (stop them first).
    void setContentOffset(const Vec2& offset, bool animated = false);
    /// Moves the container to `offset` over `seconds` (≤ 0: at once), replacing any
    /// running animation and stopping a deceleration.
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    /// Stops an animated offset where it is.
    void stopAnimatedContentOffset();
    /// Stops the deceleration where it is.
    void stopDeceleration();
    bool isAnimatingOffset() const;
    bool isDecelerating() const;
    /// Moves the content back into its bounds along the scrolling axes.
    void relocateContainer(bool animated);
    /// One step of the deceleration update.
    virtual void deaccelerateScrolling(float dt);

    /// True from a one-finger touch-began on the view until the touch ends (code may clear it).
    bool isDragging() const { return dragging; }
    void setDragging(bool on) { dragging = on; }
    /// True once the held touch has moved.
    bool isTouchMoved() const { return touchMoved; }
    void setBounceable(bool on) { bounceable = on; }
    bool isBounceable() const { return bounceable; }
    void setClippingToBounds(bool on) { clippingToBounds = on; }
    bool isClippingToBounds() const { return clippingToBounds; }
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled; }
    void setDelegate(ScrollViewDelegate* d) { delegate = d; }
    ScrollViewDelegate* getDelegate() const { return delegate; }

    /// The touches the view holds, oldest first. Subclasses may edit the list
    /// (empty it, drop the oldest); the view only compares the pointers.
    std::vector<Touch*>& getTouches() { return touches; }
    const std::vector<Touch*>& getTouches() const { return touches; }

    /// True when `node`'s bounding box, in the view's space, meets the view rectangle.
    bool isNodeVisible(Node* node) const;

    // The touch phases of the view's own listener (scene-graph priority, behind
    // its content, swallowing what it takes). Subclasses override and call them.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    /// Children go into the container.
    using Layer::addChild;
    void addChild(Node* child, int localZOrder) override;

    void onEnter() override;
    void onExit() override;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;

protected:
    void notifyScroll();

private:
    void performAnimatedScroll(float dt);
    Vec2 clampToBounds(const Vec2& offset) const;
    void registerTouchListener();
    void unregisterTouchListener();

    Node* container = nullptr;
    Size viewSize;
    Direction direction = Direction::BOTH;
    EventListenerTouchOneByOne* touchListener = nullptr;
    std::vector<Touch*> touches;
    ScrollViewDelegate* delegate = nullptr;
    Vec2 scrollDistance;
    Vec2 animationStart;
    Vec2 animationTarget;
    float animationDuration = 0.0f;
    float animationElapsed = 0.0f;
    bool dragging = false;
    bool touchMoved = false;
    bool bounceable = true;
    bool clippingToBounds = true;
    bool touchEnabled = true;
};

}  // namespace engine
