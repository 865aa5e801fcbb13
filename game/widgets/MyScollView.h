#pragma once

#include "engine/base/Vector.h"
#include "engine/ui/scroll/ScrollView.h"

class EventSprite;
class MyBaseAdapter;

/// The engine scroll view filled from an adapter: one column when vertical
/// (item 0 on top), one row otherwise (item 0 on the left). It decides whether
/// a finger on an item is a tap (the adapter's item click), a scroll of the
/// list (a move of more than 10 along the list turns the item's release into
/// its cancel) or a drag of the item out of the list (after a move of more
/// than 8 across the list the item's `lockMove` is cleared and it follows the
/// finger while the list stands still). Positioned by its anchor point.
class MyScollView : public engine::ScrollView {
public:
    /// Along the list, a move beyond this (design points) makes the touch a scroll.
    static constexpr float kScrollDistance = 10.0f;
    /// A move beyond this (design points) decides between dragging the item and scrolling.
    static constexpr float kDragOutDistance = 8.0f;

    /// A list with a view of `width` × `height`; null when initialising fails.
    static MyScollView* create(float width, float height);

    MyScollView();
    ~MyScollView() override;

    /// Retains the adapter and lays its items out (in the content, keeping what
    /// is there); null only releases the old adapter.
    virtual void setAdapter(MyBaseAdapter* adapter);
    /// Bound into every item's `endedCallback`: a click through the adapter, or
    /// the item's cancel when the touch scrolled.
    virtual void touchEnd(EventSprite* item, int tag, engine::Touch* touch);
    /// Bound into every item's `beganCallback`: accepts a touch that falls inside
    /// the visible list and remembers the item.
    virtual bool touchDown(EventSprite* item, int tag, engine::Touch* touch);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    /// Design points; every setter takes effect at the next `setAdapter`. A row counts the space twice per gap.
    void setSpace(float value) { space = value; }
    void setMarginLeft(float value) { marginLeft = value; }
    void setMarginRight(float value) { marginRight = value; }
    void setMarginTop(float value) { marginTop = value; }
    void setMarginBottom(float value) { marginBottom = value; }

    /// Stops the scrolling, drops the content with its items and builds the list anew.
    void changeAdapter(MyBaseAdapter* adapter);
    /// `changeAdapter` with the current adapter.
    void updateButton();
    MyBaseAdapter* getAdapter() const { return adapter; }

    /// The current adapter's items, in adapter order.
    const engine::Vector<EventSprite*>& getItems() const { return items; }
    bool isScrolled() const { return scrolled; }
    /// The item under the current touch while the list may still hand it the drag.
    EventSprite* getTouchedItem() const { return touchedItem; }

protected:
    bool isVerticalList() const { return getDirection() == Direction::VERTICAL; }
    /// Binds the item's began and ended to this list.
    void bindItem(EventSprite* item);
    /// Forgets the touched item (its `lockMove` is left as it is).
    void forgetTouchedItem();
    /// The adapter's item click for `item` (nothing for an item not in the list).
    void clickItem(EventSprite* item);

    engine::Vector<EventSprite*> items;
    bool scrolled = false;
    float space = 0.0f;
    float marginLeft = 0.0f;
    float marginRight = 0.0f;
    float marginTop = 0.0f;
    float marginBottom = 0.0f;
    MyBaseAdapter* adapter = nullptr;
    /// Retained, so that no later touch can reach an item freed meanwhile.
    EventSprite* touchedItem = nullptr;
};
