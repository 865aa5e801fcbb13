/*
 * Clips its own subtree by drawing the stencil node first and the content second, between the
 * renderer's beginClip() and endClip(). Since the stencil is not among the children, the life
 * cycle calls that children would get from Node are passed on to it by hand. setStencil() makes up
 * for calls missed when the stencil changes while the node is running.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() {
    auto* node = new ClippingNode();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

ClippingNode* ClippingNode::create(Node* stencilNode) {
    auto* node = new ClippingNode();
    if (node->init(stencilNode)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

ClippingNode::ClippingNode() = default;

ClippingNode::~ClippingNode() {
    if (stencil && stencil->isRunning()) stencil->onExit();
    safeRelease(stencil);
}

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencilNode) {
    if (!Node::init()) return false;
    setStencil(stencilNode);
    return true;
}

// The new stencil is retained before the old one is released, so it survives even if the old one
// held its last reference, for instance as its parent.
void ClippingNode::setStencil(Node* newStencil) {
    if (newStencil == stencil) return;
    // The stencil lives the clipping node's life cycle: it enters and exits with it.
    if (newStencil) newStencil->retain();
    if (stencil) {
        if (stencil->isRunning()) {
            stencil->onExitTransitionDidStart();
            stencil->onExit();
        }
        stencil->release();
    }
    stencil = newStencil;
    // A stencil set before the node runs is entered by onEnter() instead.
    if (stencil && isRunning() && !stencil->isRunning()) {
        stencil->onEnter();
        stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!stencil || !renderer) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    Renderer::ClipDefinition clip;
    clip.alphaThreshold = alphaThreshold;
    clip.inverted = inverted;
    // The stencil sits in this node's space, so it needs this node's transform: under an
    // untransformed parent, a stencil at x = 10 in a node at x = 100 draws at 110. Node::visit
    // below takes the parent's transform instead.
    AffineTransform nodeToWorld = parentToWorld.after(getNodeToParentTransform());
    // Nothing returns between here and endClip(), which keeps nested clips paired.
    renderer->beginClip(clip);
    stencil->visit(renderer, nodeToWorld);
    renderer->beginClipContent();
    Node::visit(renderer, parentToWorld);
    renderer->endClip();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil && !stencil->isRunning()) stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil) stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (stencil) stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    // Exit runs in the reverse order of entry: the stencil first, then the node.
    if (stencil && stencil->isRunning()) stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil) stencil->cleanup();
    Node::cleanup();
}

}  // namespace engine
