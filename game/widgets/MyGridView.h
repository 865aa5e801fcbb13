#pragma once

#include "engine/math/Size.h"
#include "game/widgets/MyScollView.h"

/// A list laid out as a grid of cells of one item size, filled row by row
/// (vertical) or column by column (otherwise). Items are tagged with their
/// index and anchored at their top-left corner. A move of more than 10 from
/// the touch's start makes the touch a scroll; items are never dragged out.
class MyGridView : public MyScollView {
public:
    static constexpr float kDefaultItemSide = 115.0f;

    static MyGridView* create(float width, float height);
    /// A grid with the engine's default view size.
    static MyGridView* create();

    void setAdapter(MyBaseAdapter* adapter) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

    /// Values below 1 count as 1.
    void setCol(int value) { columns = value < 1 ? 1 : value; }
    void setRow(int value) { rows = value < 1 ? 1 : value; }
    void setItemSize(const engine::Size& size) { itemSize = size; }
    /// The view size.
    void setSize(float width, float height) { setViewSize(engine::Size(width, height)); }

protected:
    int columns = 1;
    int rows = 1;
    engine::Size itemSize{kDefaultItemSide, kDefaultItemSide};
};
