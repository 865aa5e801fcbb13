#pragma once

#include <functional>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

/// The decorated cupcake rebuilt from the step records, as the eating screen
/// and the party show it: the paper cup of hole 3 at (320, 460) on
/// `cupParent` at z 0 (returned; null when its picture is missing), then the
/// cake on the cup (or where it would sit without one), the cream and a copy
/// of every decoration piece, each handed to `add` with its z-order. A hole 3
/// with no cup gives neither cup nor cake, and one log line that starts with `screen`.
engine::Sprite* rebuildDecoratedCupcake(const char* screen, engine::Node* cupParent,
                                        const std::function<void(engine::Sprite*, int)>& add);
