#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class EventSprite;
class MyScollView;

/// Feeds a list view with one touchable item per image path and holds the
/// screen's item-click callable. Reference counted; handed out auto-released.
/// The view it is given is not retained (the view retains the adapter).
class MyBaseAdapter : public engine::Ref {
public:
    /// (the tapped item, its position in the view's item list, the view)
    using ItemClick = std::function<void(EventSprite* item, int index, MyScollView* view)>;

    /// A new adapter holding a copy of `paths`, auto-released.
    static MyBaseAdapter* create(const std::vector<std::string>& paths);

    ~MyBaseAdapter() override;

    /// A new auto-released `Button` from entry `index` (through the texture
    /// cache); null for an index outside [0, getCount()) or a picture that fails.
    virtual EventSprite* getItem(int index);
    virtual void setItemClick(const ItemClick& click);
    /// A copy of the callable the view calls on a tap.
    virtual ItemClick getItemClick();
    /// Told by the view the adapter is given to (not retained).
    virtual void setMyScollView(MyScollView* view);

    int getCount() const { return static_cast<int>(imagePaths.size()); }
    std::vector<std::string> getFilePath() const { return imagePaths; }
    MyScollView* getMyScollView() const { return view; }

protected:
    MyBaseAdapter() = default;
    explicit MyBaseAdapter(const std::vector<std::string>& paths) : imagePaths(paths) {}
    bool inRange(int index) const { return index >= 0 && index < getCount(); }

    std::vector<std::string> imagePaths;
    ItemClick itemClick;
    MyScollView* view = nullptr;
};
