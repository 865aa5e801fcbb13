/*
 * Finds the first widget that meets a test, by name or by tag, in a depth-first walk from a given
 * node.
 */
#include "engine/ui/Helper.h"

#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {

// Nodes that are not widgets cannot match, but their children are still searched.
template <class Match>
Widget* seek(Node* node, const Match& match) {
    if (!node) return nullptr;
    if (auto* widget = dynamic_cast<Widget*>(node); widget && match(widget)) return widget;
    for (Node* child : node->getChildren()) {
        if (Widget* found = seek(child, match)) return found;
    }
    return nullptr;
}

}  // namespace

Widget* Helper::seekWidgetByName(Node* root, const std::string& name) {
    return seek(root, [&](Widget* w) { return w->getName() == name; });
}

Widget* Helper::seekWidgetByTag(Node* root, int tag) {
    return seek(root, [&](Widget* w) { return w->getTag() == tag; });
}

}  // namespace engine::ui
