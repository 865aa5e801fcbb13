#pragma once

namespace engine {
class Node;
}

namespace framework_detail {

/// True when the node is running and neither it nor any ancestor is hidden:
/// what the player can actually see (and so may touch).
bool isShownOnStage(const engine::Node* node);

}  // namespace framework_detail
