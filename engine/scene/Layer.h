#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A full-screen container: created at the origin with the win size as its
/// content, ignoring its anchor for position.
class Layer : public Node {
public:
    Layer();
    static Layer* create();
    bool init() override;

};

}  // namespace engine
