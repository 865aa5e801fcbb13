/*
 * Puts a fixed step between the view and the screen: the constructor makes iapBtnClick the view's
 * callable, and setItemClick changes only buttonClick, so the screen can swap its callable at any
 * time.
 */
#include "game/widgets/MyIapBtnAdapter.h"

#include "game/widgets/Button.h"

MyIapBtnAdapter* MyIapBtnAdapter::create(const std::vector<std::string>& paths) {
    auto* adapter = new MyIapBtnAdapter(paths);
    adapter->autorelease();
    return adapter;
}

MyIapBtnAdapter::MyIapBtnAdapter(const std::vector<std::string>& paths) : MyBaseAdapter(paths) {
    // Captures a bare this, so the callable must not be run after the adapter is gone.
    itemClick = [this](EventSprite* item, int index, MyScollView* v) { iapBtnClick(item, index, v); };
}

EventSprite* MyIapBtnAdapter::getItem(int index) { return MyBaseAdapter::getItem(index); }

void MyIapBtnAdapter::setItemClick(const ItemClick& click) { buttonClick = click; }

void MyIapBtnAdapter::iapBtnClick(EventSprite* item, int index, MyScollView* v) {
    // A copy, so that a screen callback which replaces itself finishes safely.
    if (ItemClick click = buttonClick) click(item, index, v);
}
