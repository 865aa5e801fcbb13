#pragma once

#include "game/widgets/MyBaseAdapter.h"

/// An adapter of `Button` items with one selected item, which shows its
/// picture from `selectedPaths` while selected. Tapping the selected item
/// deselects it. Lists of the wrong length and a missing view are tolerated:
/// the selection still moves and the callables are still told, only the
/// pictures that cannot be found stay as they are.
class ChangeBtnAdapter : public MyBaseAdapter {
public:
    static ChangeBtnAdapter* create(const std::vector<std::string>& paths);

    EventSprite* getItem(int index) override;
    /// Stores the callable told of a selection (and of a deselection when `unselectClick` is empty).
    void setItemClick(const ItemClick& click) override;
    /// Deselects without telling anyone.
    virtual void click();
    /// Stores the callable told of a deselection.
    virtual void setUpItemClick(const ItemClick& click);

    /// The picture of each item in its selected state, in item order.
    void setSelectedPaths(const std::vector<std::string>& paths) { selectedPaths = paths; }
    int getSelectedIndex() const { return selectedIndex; }

    /// The tap handler bound into `itemClick`.
    void chaneBtnClick(EventSprite* item, int index, MyScollView* view);

protected:
    explicit ChangeBtnAdapter(const std::vector<std::string>& paths);
    /// Gives the view's item at `index` the picture at `path`, when both exist.
    void showPicture(int index, const std::vector<std::string>& paths);

    std::vector<std::string> selectedPaths;
    int selectedIndex = -1;
    ItemClick selectClick;
    ItemClick unselectClick;
};
