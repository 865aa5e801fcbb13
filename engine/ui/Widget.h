#pragma once

#include <functional>
#include <string>

#include "engine/base/Vector.h"
#include "engine/scene/Node.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

namespace ui {

class ScrollView;

/// The base of every layout widget: a node with a name, a touch-event
/// callback and its own pictures kept outside the child list ("protected"
/// render nodes), so that `removeAllChildren()` never removes them.
///
/// Touches: a widget registers a swallowing one-by-one listener with
/// scene-graph priority while it is running (from `onEnter` to `onExit`). It
/// takes a touch that begins inside its content rectangle when it is enabled,
/// touch-enabled, and it and all its ancestors are visible; a clipping
/// ancestor (a clipping Layout or ScrollView) must contain the point too.
/// ENDED is sent when the finger is released over the widget, CANCELED when
/// it is released elsewhere or the touch is cancelled.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    /// `sender` is the widget; the widget is retained for the call.
    using TouchEventCallback = std::function<void(Ref* sender, TouchEventType type)>;

    Widget();
    ~Widget() override;
    static Widget* create();
    bool init() override;

    /// Replaces any earlier callback; an empty one clears it. Safe from inside the callback.
    void setTouchEventListener(TouchEventCallback callback);
    /// The same as `setTouchEventListener` (one slot, replaced).
    void addTouchEventListener(TouchEventCallback callback) { setTouchEventListener(std::move(callback)); }
    bool hasTouchEventListener() const { return static_cast<bool>(touchEventCallback); }

    /// A disabled widget takes no touches (a Button also shows its disabled picture).
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled; }
    /// Whether the widget takes touches at all.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled; }
    /// The bright flag of the pictures (a Button that is not bright shows its disabled picture).
    virtual void setBright(bool bright);
    bool isBright() const { return bright; }
    /// True while a claimed touch is held over the widget.
    bool isHighlighted() const { return highlighted; }
    /// Widgets swallow the touches they take (the default).
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches; }
    /// A widget inside a layout ScrollView hands its touches to it as well, so
    /// that a drag that starts on the widget scrolls the view (and turns the
    /// release into CANCELED). On by default.
    void setPropagateTouchEvents(bool on) { propagateTouchEvents = on; }
    bool isPropagateTouchEvents() const { return propagateTouchEvents; }

    /// True when the world point lies in the content rectangle and inside every clipping ancestor.
    virtual bool hitTest(const Vec2& worldPoint) const;
    /// True when this widget and every ancestor are visible.
    bool isAncestorsVisible() const;
    /// True when a clipping ancestor cuts `worldPoint` away.
    bool isClippedByAncestor(const Vec2& worldPoint) const;

    /// Depth-first search of the subtree (this widget excluded) for a widget named `name`.
    Widget* findByName(const std::string& name) const;

    const Vec2& getTouchBeganPosition() const { return touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return touchEndPosition; }

    /// When true (the default) the widget's size follows its main picture; an
    /// explicit `setContentSize` switches it off.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreContentAdapt; }
    void setContentSize(const Size& size) override;

    /// A render node drawn by the widget behind its children (at z < 0 children
    /// come first) and not in the child list. Retained until removed.
    void addProtectedChild(Node* node, int localZOrder = 0);
    void removeProtectedChild(Node* node);
    void removeAllProtectedChildren();
    const Vector<Node*>& getProtectedChildren() const { return protectedChildren; }

    // The touch phases, called by the widget's listener; public so that a
    // subclass or a test may drive them.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    /// A layout ScrollView ancestor that took over the current touch calls this:
    /// the widget drops its highlight and its release becomes CANCELED.
    void cancelPressForScroll();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    /// The highlight changed (a Button swaps its picture).
    virtual void onPressStateChanged() {}
    /// Released over the widget, just before ENDED is sent (a CheckBox toggles here).
    virtual void onReleasedInside() {}
    /// The content size changed: lay the protected render nodes out again.
    virtual void onSizeChanged() {}
    /// The enabled or bright state changed.
    virtual void onBrightStateChanged() {}
    /// Gives the protected render nodes the widget's displayed opacity and colour
    /// (so fading a widget fades its pictures).
    virtual void applyDisplayedLook();
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    /// For picture widgets: sets the size from the picture without clearing the adapt flag.
    void adaptContentSize(const Size& size);
    /// For picture widgets: swaps the protected picture in `slot` (retained) for
    /// one loaded from `path`, then sizes the widget from it or fits it to the
    /// widget; false (one log line, `slot` null) when it cannot be loaded.
    bool replacePicture(Node*& slot, const std::string& path);
    void sendTouchEvent(TouchEventType type);
    void setHighlighted(bool on);
    /// The nearest layout ScrollView ancestor, or null.
    ScrollView* findScrollParent() const;

private:
    void registerTouchListener();
    void unregisterTouchListener();

    TouchEventCallback touchEventCallback;
    EventListenerTouchOneByOne* touchListener = nullptr;
    Vector<Node*> protectedChildren;
    bool protectedReorderDirty = false;
    bool enabled = true;
    bool touchEnabled = false;
    bool bright = true;
    bool highlighted = false;
    bool swallowTouches = true;
    bool propagateTouchEvents = true;
    bool pressCancelled = false;
    // The touch this widget claimed, until its end; compared, and handed to a
    // scroll parent when the widget leaves the stage mid-touch.
    Touch* claimedTouch = nullptr;
    bool ignoreContentAdapt = true;
    Vec2 touchBeganPosition;
    Vec2 touchMovePosition;
    Vec2 touchEndPosition;
};

}  // namespace ui
}  // namespace engine
