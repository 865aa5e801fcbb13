/*
 * Lays an adapter's items out in a scroll view and sorts out each touch on them. An item's began
 * reaches touchDown, which records it in touchedItem; the list's own onTouchBegan then locks it,
 * and onTouchMoved either unlocks it for dragging or forgets it and scrolls. On release, touchEnd
 * makes a click or a cancel depending on scrolled, which holds until the next touch begins.
 * touchDown must run before onTouchBegan for the item to be locked.
 */
#include "game/widgets/MyScollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "game/widgets/EventSprite.h"
#include "game/widgets/MyBaseAdapter.h"

using namespace engine;

MyScollView* MyScollView::create(float width, float height) {
    auto* view = new MyScollView();
    if (view->init()) {
        view->setViewSize(Size(width, height));
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

MyScollView::MyScollView() { setIgnoreAnchorPointForPosition(false); }

MyScollView::~MyScollView() {
    // Items kept alive elsewhere must not call back into a list that is gone.
    for (EventSprite* item : items) {
        item->beganCallback = nullptr;
        item->endedCallback = nullptr;
    }
    safeRelease(touchedItem);
    safeRelease(adapter);
}

void MyScollView::bindItem(EventSprite* item) {
    item->beganCallback = [this](EventSprite* s, int tag, Touch* t) { return touchDown(s, tag, t); };
    item->endedCallback = [this](EventSprite* s, int tag, Touch* t) { touchEnd(s, tag, t); };
}

void MyScollView::setAdapter(MyBaseAdapter* fresh) {
    assignRetained(adapter, fresh);
    if (!adapter) return;
    adapter->setMyScollView(this);
    items.clear();
    float x = marginLeft;
    float y = marginBottom;
    float maxW = 0.0f;
    float maxH = 0.0f;
    for (int i = 0; i < adapter->getCount(); ++i) {
        EventSprite* item = adapter->getItem(i);
        if (!item) {
            log("list: no item %d", i);
            continue;
        }
        items.pushBack(item);
        maxW = std::max(maxW, item->getContentSize().width);
        maxH = std::max(maxH, item->getContentSize().height);
    }
    const Size& view = getViewSize();
    if (isVerticalList()) {
        x += std::max(maxW, view.width) / 2.0f;
        // Built from the last item upwards because y grows upwards, which leaves item 0 on top.
        // Two items of height 50 with space 10 and no margins get centres 25 and 85, and y ends at
        // 120, one space too far.
        for (size_t i = items.size(); i-- > 0;) {
            EventSprite* item = items.at(i);
            bindItem(item);
            float h = item->getContentSize().height;
            y += h / 2.0f;
            item->setPosition(x, y);
            y += h / 2.0f + space;
            addChild(item);
            item->savePosition();
        }
        setContentSize(Size(x + maxW / 2.0f + marginRight, marginTop + y - space));
        // Lines the content's top up with the view's top, so that the list opens at item 0.
        setContentOffset(Vec2(0.0f, view.height - getContentSize().height), false);
    } else {
        y += std::max(maxH, view.height) / 2.0f;
        for (EventSprite* item : items) {
            bindItem(item);
            float w = item->getContentSize().width;
            x += w / 2.0f;
            item->setPosition(x, y);
            // Two items 100 wide with space 10 and no margins get centres 50 and 170, a gap of 20.
            x += space + w / 2.0f + space;
            addChild(item);
            item->savePosition();
        }
        setContentSize(Size(marginRight + x - space, y + maxH / 2.0f + marginTop));
        setContentOffset(Vec2::ZERO, false);
    }
}

void MyScollView::changeAdapter(MyBaseAdapter* fresh) {
    // The adapter may be the current one, whose last reference this list may hold.
    if (fresh) fresh->retain();
    unscheduleAllCallbacks();
    setDragging(false);
    forgetTouchedItem();
    // A fresh container is what removes the old items; setAdapter alone would add the new ones
    // beside them.
    setContainer(Node::create());
    setAdapter(fresh);
    safeRelease(fresh);
}

void MyScollView::updateButton() { changeAdapter(adapter); }

void MyScollView::forgetTouchedItem() {
    EventSprite* item = touchedItem;
    // Cleared before the release, so that nothing the release sets off can find the old pointer.
    touchedItem = nullptr;
    safeRelease(item);
}

bool MyScollView::touchDown(EventSprite* item, int, Touch* touch) {
    if (!isVisible() || !item || !touch) return false;
    if (isClippingToBounds()) {
        // An item scrolled out of a clipped view still has a place on the screen, so the touch is
        // tested against the view itself.
        Vec2 p = convertToNodeSpace(touch->getLocation());
        const Size& view = getViewSize();
        if (!Rect(0.0f, 0.0f, view.width, view.height).containsPoint(p)) return false;
    }
    assignRetained(touchedItem, item);
    return true;
}

void MyScollView::clickItem(EventSprite* item) {
    if (!adapter) return;
    long index = items.getIndex(item);
    // An item left over from an earlier adapter has no place in this one's list.
    if (index < 0) return;
    MyBaseAdapter::ItemClick click = adapter->getItemClick();
    if (!click) return;
    // The callable may rebuild or remove the list; both stay alive to the end of the frame.
    retain();
    autorelease();
    item->retain();
    item->autorelease();
    click(item, static_cast<int>(index), this);
}

void MyScollView::touchEnd(EventSprite* item, int, Touch* touch) {
    if (!item) return;
    if (scrolled) {
        item->onTouchCancle(touch, nullptr);
    } else {
        clickItem(item);
    }
    // Checked afresh, because the click may have called changeAdapter, which already forgets the
    // item.
    if (touchedItem) {
        touchedItem->setLockMove(false);
        forgetTouchedItem();
    }
}

bool MyScollView::onTouchBegan(Touch* touch, Event* event) {
    scrolled = false;
    // Touches left from an earlier gesture would count as extra fingers.
    getTouches().clear();
    bool taken = ScrollView::onTouchBegan(touch, event);
    if (touchedItem) {
        // While the list has the touch the item must stay put; onTouchMoved lifts this once the
        // finger goes across the list.
        touchedItem->setLockMove(taken);
        // No ended will come to this list for a refused touch.
        if (!taken) forgetTouchedItem();
    }
    return taken;
}

void MyScollView::onTouchMoved(Touch* touch, Event* event) {
    if (touchedItem && touchedItem->isRequsetMove()) {
        // The item is being dragged out: the list stands still.
        unscheduleAllCallbacks();
        getContainer()->stopAllActions();
        return;
    }
    auto& held = getTouches();
    while (held.size() > 1) held.erase(held.begin());
    ScrollView::onTouchMoved(touch, event);
    if (!touch) return;
    Vec2 d = touch->getLocation() - touch->getStartLocation();
    float dist = d.length();
    float a = std::atan2(d.y, d.x) * 180.0f / static_cast<float>(M_PI);
    float absA = std::fabs(a);
    bool across = false;
    if (isVerticalList()) {
        if (std::fabs(d.y) > kScrollDistance) scrolled = true;
        across = absA < 60.0f || absA > 150.0f;
    } else {
        if (std::fabs(d.x) > kScrollDistance) scrolled = true;
        across = absA > 30.0f && absA < 150.0f;
    }
    // In a vertical list a move of (10, 5) is 11.2 long at 27 degrees, so the item may be dragged;
    // (3, 10) is at 73 degrees, so the item is forgotten and the list keeps this touch.
    if (dist > kDragOutDistance && touchedItem) {
        if (across) {
            touchedItem->setLockMove(false);
        } else {
            forgetTouchedItem();
        }
    }
}

void MyScollView::onTouchEnded(Touch* touch, Event* event) {
    if (touchedItem) {
        // Unlocked first, as forgetTouchedItem drops the pointer and leaves the lock alone.
        touchedItem->setLockMove(false);
        forgetTouchedItem();
    }
    ScrollView::onTouchEnded(touch, event);
}

void MyScollView::onTouchCancelled(Touch* touch, Event* event) {
    if (touchedItem) {
        touchedItem->setLockMove(false);
        forgetTouchedItem();
    }
    ScrollView::onTouchCancelled(touch, event);
}
