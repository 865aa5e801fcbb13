#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A full-screen container: created at the origin with the win size as its
/// content, ignoring its anchor for position.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer();
};

}  // namespace engine
