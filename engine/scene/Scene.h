#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what is shown; its content size is the design (win) size.
class Scene : public Node {
public:
    Scene();
    static Scene* create();
    bool init() override;

};

}  // namespace engine
