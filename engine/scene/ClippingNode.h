#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Draws its children only where its stencil node draws (or, inverted, only
/// where it does not). The stencil is not a child: it is drawn in the clipping
/// node's space, may be changed or moved at any time, runs its actions while
/// the clipping node is running, and is retained. With an alpha threshold
/// below 1 only the stencil's fragments with alpha above it count; at 1 its
/// whole geometry counts. Clipping nodes nest, and work inside render textures
/// that have a stencil buffer.
class ClippingNode : public Node {
public:
    /// A clipping node without a stencil draws its children unclipped.
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;
    bool init() override;
    virtual bool init(Node* stencil);

    Node* getStencil() const { return stencil; }
    void setStencil(Node* stencil);
    /// 0..1; the default 1 uses the stencil's whole geometry.
    void setAlphaThreshold(float threshold) { alphaThreshold = threshold; }
    float getAlphaThreshold() const { return alphaThreshold; }
    void setInverted(bool on) { inverted = on; }
    bool isInverted() const { return inverted; }

    using Node::visit;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

protected:
    ClippingNode();

private:
    Node* stencil = nullptr;
    float alphaThreshold = 1.0f;
    bool inverted = false;
};

}  // namespace engine
