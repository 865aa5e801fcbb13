/*
 * Builds draggable items on request from the picture list, giving each its limit rectangle by
 * index.
 */
#include "game/widgets/DragBtnAdapter.h"

#include <cassert>

#include "game/widgets/MoveSprite.h"

DragBtnAdapter* DragBtnAdapter::create(const std::vector<std::string>& paths) {
    auto* adapter = new DragBtnAdapter(paths);
    adapter->autorelease();
    return adapter;
}

EventSprite* DragBtnAdapter::getItem(int index) {
    assert(inRange(index) && "getItem: index out of range");
    // Where asserts are compiled out, this check still turns a bad index into null.
    if (!inRange(index)) return nullptr;
    MoveSprite* item = MoveSprite::create(imagePaths[static_cast<size_t>(index)]);
    if (!item) return nullptr;
    item->setMoveType(kMoveBackOutside);
    if (static_cast<size_t>(index) < itemRects.size()) item->setRect(itemRects[static_cast<size_t>(index)]);
    return item;
}
