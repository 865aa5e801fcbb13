#pragma once

#include <string>
#include <vector>

#include "framework/SingleTon.h"

namespace engine {
class Sprite;
}

/// The decoration categories by number (the index in `category_name`), with a
/// current category, answered through DecorationReader. Category −1 stands
/// for the current one. A number that names no category (outside 0 to 8, or
/// −1 while none is current) answers empty (or null) with one log line.
/// Engine thread only.
class IapCategory : public SingleTon<IapCategory> {
public:
    /// The nine keys of `category_name`, in number order.
    std::vector<std::string> getCategoryNames();
    /// Makes the key's category current (unchanged for a key that is not among
    /// the nine), then answers DecorationReader's icon list for the key, which
    /// a key outside the nine may still have.
    std::vector<std::string> getIconPath(const std::string& key);
    /// Makes `category` current, then answers its icon list.
    std::vector<std::string> getIconPath(int category);
    /// The picture of list position `index` in `category` (item first).
    std::string getDecPath(int index, int category);
    std::string getCategoryName(int category);
    /// Makes the first category with this key current; unchanged for another key.
    void setCurenCategory(const std::string& key);
    int getCurrentCateGory();
    /// "categoryIcon" of categories 0 to 6, in number order.
    std::vector<std::string> getCategory();
    /// "categoryIcon_h" of categories 0 to 6, in number order.
    std::vector<std::string> getCategory_h();
    /// A sprite of the item's picture with a texture of its own, at the
    /// category's z order and design position, named with the category key;
    /// auto-released, or null when the picture cannot be loaded.
    engine::Sprite* createSprite(int index, int category);

private:
    friend class SingleTon<IapCategory>;
    IapCategory() = default;

    /// The category number that `category` stands for, or −1 (and one log line).
    int resolve(int category) const;

    int currentCategory = -1;
};
