/*
 * Places an adapter's items in equal cells sized by itemSize, whatever the pictures measure.
 * setAdapter first collects the items that could be made, then positions them and sizes the
 * content from their number, so columns, rows, spacing and margins must be set before it is
 * called.
 */
#include "game/widgets/MyGridView.h"

#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "game/widgets/EventSprite.h"
#include "game/widgets/MyBaseAdapter.h"

using namespace engine;

MyGridView* MyGridView::create(float width, float height) {
    auto* view = new MyGridView();
    if (view->init()) {
        view->setViewSize(Size(width, height));
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

MyGridView* MyGridView::create() {
    auto* view = new MyGridView();
    if (view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

void MyGridView::setAdapter(MyBaseAdapter* fresh) {
    assignRetained(adapter, fresh);
    if (!adapter) return;
    items.clear();
    for (int i = 0; i < adapter->getCount(); ++i) {
        EventSprite* item = adapter->getItem(i);
        if (!item) {
            log("grid: no item %d", i);
            continue;
        }
        bindItem(item);
        // The tag is the adapter's index, but cells go by place in items: if item 1 of 3 fails,
        // tags 0 and 2 fill cells 0 and 1.
        item->setTag(i);
        item->setAnchorPoint(Vec2(0.0f, 1.0f));
        addChild(item);
        items.pushBack(item);
    }
    const int n = static_cast<int>(items.size());
    const float w = itemSize.width;
    const float h = itemSize.height;
    const float s = space;
    const Size& view = getViewSize();
    if (isVerticalList()) {
        const int rowsNeeded = (n + columns - 1) / columns;
        // y grows upwards, so rows count down from here: with 7 items in 3 columns, height 115,
        // space 10 and no margins, top is 365 and item 4 sits at y 240.
        const float top = marginBottom + h * rowsNeeded + s * (rowsNeeded - 1);
        for (int i = 0; i < n; ++i) {
            items.at(static_cast<size_t>(i))->setPosition(marginLeft + (s + w) * (i % columns),
                                                          top - (s + h) * (i / columns));
        }
        setContentSize(Size(marginLeft + w * columns + s * (columns - 1) + marginRight, marginTop + top));
        setContentOffset(Vec2(0.0f, view.height - getContentSize().height), false);
    } else {
        const int columnsNeeded = (n + rows - 1) / rows;
        for (int i = 0; i < n; ++i) {
            items.at(static_cast<size_t>(i))->setPosition(marginLeft + (s + w) * (i / rows),
                                                          marginBottom + (s + h) * (rows - i % rows) - s);
        }
        setContentSize(Size(marginLeft + (s + w) * columnsNeeded - s + marginRight,
                            marginTop + marginBottom + (s + h) * rows - s));
        setContentOffset(Vec2::ZERO, false);
    }
}

// Skips the base list's version, which could hand the finger to an item, and measures the distance
// in every direction, not just along the list.
void MyGridView::onTouchMoved(Touch* touch, Event* event) {
    ScrollView::onTouchMoved(touch, event);
    if (touch && (touch->getLocation() - touch->getStartLocation()).length() > kScrollDistance) scrolled = true;
}
