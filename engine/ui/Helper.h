#pragma once

#include <string>

namespace engine {
class Node;
}

namespace engine::ui {

class Widget;

/// Searches of widget trees.
class Helper {
public:
    /// The first widget named `name` in depth-first order: `root` itself, then
    /// its subtree, including widgets under engine nodes and inside scroll
    /// views' inner containers. Null when `root` is null or nothing matches.
    static Widget* seekWidgetByName(Node* root, const std::string& name);
    /// As above, by tag.
    static Widget* seekWidgetByTag(Node* root, int tag);
};

}  // namespace engine::ui
