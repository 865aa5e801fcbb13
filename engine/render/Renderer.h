#pragma once

namespace engine {

class Node;

/// Draws frames. The director calls `drawFrame` once per frame with the
/// running scene when a renderer is attached; without one nothing is drawn.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void drawFrame(Node* scene) = 0;
};

}  // namespace engine
