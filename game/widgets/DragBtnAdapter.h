#pragma once

#include "engine/math/Rect.h"
#include "game/widgets/MyBaseAdapter.h"

/// An adapter of draggable items: `MoveSprite`s with move type 0 (a release
/// outside the limit rectangle glides back), item i limited to `itemRects[i]`
/// when the list of rectangles reaches that far.
class DragBtnAdapter : public MyBaseAdapter {
public:
    static DragBtnAdapter* create(const std::vector<std::string>& paths);

    /// A new auto-released `MoveSprite`; null for an index out of range or a picture that fails.
    EventSprite* getItem(int index) override;
    /// The limit rectangles (world coordinates), read by items made afterwards.
    void setRects(const std::vector<engine::Rect>& rects) { itemRects = rects; }

protected:
    explicit DragBtnAdapter(const std::vector<std::string>& paths) : MyBaseAdapter(paths) {}

    std::vector<engine::Rect> itemRects;
};
