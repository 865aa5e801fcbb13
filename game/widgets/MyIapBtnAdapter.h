#pragma once

#include "game/widgets/MyBaseAdapter.h"

/// The adapter of the game's item lists: `Button` items, and taps forwarded to
/// the screen's `buttonClick` (set with `setItemClick`). `getItemClick` always
/// hands the view `iapBtnClick`.
class MyIapBtnAdapter : public MyBaseAdapter {
public:
    static MyIapBtnAdapter* create(const std::vector<std::string>& paths);

    EventSprite* getItem(int index) override;
    /// Stores the screen's callable in `buttonClick`.
    void setItemClick(const ItemClick& click) override;
    /// Calls `buttonClick` (when set) with the same arguments.
    void iapBtnClick(EventSprite* item, int index, MyScollView* view);

protected:
    explicit MyIapBtnAdapter(const std::vector<std::string>& paths);

    ItemClick buttonClick;
};
