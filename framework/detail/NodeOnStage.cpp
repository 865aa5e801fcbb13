/*
 * Walks from a node up to its root, because a node's own visible flag ignores hidden ancestors.
 */
#include "framework/detail/NodeOnStage.h"

#include "engine/scene/Node.h"

namespace framework_detail {

bool isShownOnStage(const engine::Node* node) {
    if (!node || !node->isRunning()) return false;
    for (const engine::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

}  // namespace framework_detail
