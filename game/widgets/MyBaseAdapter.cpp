/*
 * Makes items on request: each valid getItem call builds a new button from its path and keeps no
 * reference to it, while the click callable and the view are only stored for others to fetch.
 */
#include "game/widgets/MyBaseAdapter.h"

#include <cassert>

#include "game/widgets/Button.h"

MyBaseAdapter* MyBaseAdapter::create(const std::vector<std::string>& paths) {
    auto* adapter = new MyBaseAdapter(paths);
    adapter->autorelease();
    return adapter;
}

MyBaseAdapter::~MyBaseAdapter() = default;

EventSprite* MyBaseAdapter::getItem(int index) {
    assert(inRange(index) && "getItem: index out of range");
    // Still needed where NDEBUG removes the assert.
    if (!inRange(index)) return nullptr;
    return Button::create(imagePaths[static_cast<size_t>(index)]);
}

void MyBaseAdapter::setItemClick(const ItemClick& click) { itemClick = click; }

MyBaseAdapter::ItemClick MyBaseAdapter::getItemClick() { return itemClick; }

void MyBaseAdapter::setMyScollView(MyScollView* v) { view = v; }
