/*
 * Builds a bone's node transform from four stored parts (setup pose, tween, origin offset, user
 * scale) and manages which display is shown. The setters store their part and call applyPose,
 * which recomputes everything from scratch, so repeated calls do not accumulate. The display list
 * holds its own reference to its nodes, and the shown node is also a child of the bone. Drawing
 * and forEachInDrawOrder walk the children in the same order and must be changed together.
 */
#include "engine/armature/Bone.h"

#include <cmath>

#include "engine/armature/Skin.h"

namespace engine {

Bone* Bone::create(const BoneData& data) { return createInit<Bone>(data); }

bool Bone::init(const BoneData& d) {
    if (!Node::init()) return false;
    data = d;
    setName(d.name);
    // A fading or tinted armature fades and tints every part of it.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    for (const DisplayData& display : d.displays) {
        Node* node = nullptr;
        if (display.type == DisplayData::Type::IMAGE) {
            Skin* skin = Skin::create(display.image);
            if (skin) {
                skin->setAnchorPoint(display.anchor);
                skin->setPosition(display.offset);
                node = skin;
            }
        }
        if (node) node->retain();
        // Null is stored too, so that list positions keep matching the display indices of the bone
        // data.
        displays.push_back(node);
    }
    applyPose();
    changeDisplayWithIndex(d.displayIndex, true);
    return true;
}

Bone::~Bone() {
    // Balances the retain made in init or addDisplay.
    for (Node* node : displays) safeRelease(node);
}

Bone* Bone::getParentBone() const { return dynamic_cast<Bone*>(getParent()); }

std::vector<Bone*> Bone::getChildBones() const {
    std::vector<Bone*> bones;
    for (Node* child : getChildren()) {
        if (Bone* b = dynamic_cast<Bone*>(child)) bones.push_back(b);
    }
    return bones;
}

Node* Bone::getDisplayRenderNodeAt(int index) const {
    if (index < 0 || index >= static_cast<int>(displays.size())) return nullptr;
    return displays[static_cast<size_t>(index)];
}

void Bone::changeDisplayWithIndex(int index, bool force) {
    // With three displays, index 3 or −2 becomes −1 and nothing is shown.
    if (index < -1 || index >= static_cast<int>(displays.size())) index = -1;
    // The same index still goes through when the display node has been moved to another parent;
    // the code below then brings it back.
    if (index == displayIndex && !force && (!displayNode || displayNode->getParent() == this)) return;
    Node* next = index >= 0 ? displays[static_cast<size_t>(index)] : nullptr;
    if (displayNode && displayNode != next && displayNode->getParent() == this) {
        // Not cleaned up: the node stays in the display list and may come back.
        removeChild(displayNode, false);
    }
    displayNode = next;
    displayIndex = index;
    if (next && next->getParent() != this) {
        // The list's reference keeps the node alive while it has no parent.
        if (next->getParent()) next->removeFromParentAndCleanup(false);
        Node::addChild(next, 0);
    }
}

void Bone::addDisplay(Node* node, int index) {
    // With two displays, index −1 or 5 becomes 2, which appends.
    if (index < 0 || index > static_cast<int>(displays.size())) index = static_cast<int>(displays.size());
    // Retained before the old entry is released, so putting the same node back into its slot
    // cannot free it.
    if (node) node->retain();
    if (index == static_cast<int>(displays.size())) {
        displays.push_back(node);
    } else {
        Node* old = displays[static_cast<size_t>(index)];
        displays[static_cast<size_t>(index)] = node;
        if (old && old == displayNode) {
            if (old->getParent() == this) removeChild(old, false);
            // Cleared before the release below, which may destroy the node.
            displayNode = nullptr;
        }
        safeRelease(old);
        // Force is needed: the index has not changed and displayNode is null, so an unforced call
        // would return early and leave the new node hidden.
        if (index == displayIndex) changeDisplayWithIndex(index, true);
    }
}

void Bone::setScale(float scale) { setScale(scale, scale); }

void Bone::setScale(float sx, float sy) {
    userScaleX = sx;
    userScaleY = sy;
    applyPose();
}

void Bone::setScaleX(float sx) {
    userScaleX = sx;
    applyPose();
}

void Bone::setScaleY(float sy) {
    userScaleY = sy;
    applyPose();
}

void Bone::setTween(const BoneTween& t) {
    tween = t;
    applyPose();
}

void Bone::setOriginOffset(const Vec2& o) {
    originOffset = o;
    applyPose();
}

// The Node:: qualifiers matter: this class's own setScaleX and setScaleY call applyPose, so an
// unqualified call would recurse without end. The scale factors multiply: setup 2, tween 0.5 and
// user 3 give a drawn scale of 3. Opacity comes from the tween alone, so a value set on the bone
// directly lasts until the next pose.
void Bone::applyPose() {
    Node::setPosition(data.position + tween.offset + originOffset);
    Node::setRotation(data.rotation + tween.rotation);
    Node::setScaleX(data.scaleX * tween.scaleX * userScaleX);
    Node::setScaleY(data.scaleY * tween.scaleY * userScaleY);
    // Rounded and clamped before the narrowing cast: 127.5 gives 128, 300 gives 255 and −4 gives
    // 0.
    float o = std::lround(tween.opacity);
    o = o < 0.0f ? 0.0f : (o > 255.0f ? 255.0f : o);
    const uint8_t opacity = static_cast<uint8_t>(o);
    if (opacity != getOpacity()) Node::setOpacity(opacity);
}

// Children with negative z come first, then the bone and its display, then the rest. With children
// at z −1 and 0, the order is −1, display, 0. Sorting beforehand is what lets a single index split
// the list in two.
void Bone::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    sortAllChildren();
    const AffineTransform world = parentToWorld.after(getNodeToParentTransform());
    // A display that now hangs under another parent is left for that parent to draw.
    Node* shown = displayNode && displayNode->getParent() == this ? displayNode : nullptr;
    const Vector<Node*>& kids = getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) {
        if (kids[i] != shown) kids[i]->visit(renderer, world);
    }
    draw(renderer, world);
    if (shown) shown->visit(renderer, world);
    for (; i < kids.size(); ++i) {
        if (kids[i] != shown) kids[i]->visit(renderer, world);
    }
}

void Bone::forEachInDrawOrder(const std::function<void(Node*)>& fn) {
    sortAllChildren();
    // The walk uses a copy, so a callback that changes the child list does not shift the indices.
    Vector<Node*> copy = getChildren();
    Node* shown = displayNode && displayNode->getParent() == this ? displayNode : nullptr;
    size_t i = 0;
    for (; i < copy.size() && copy[i]->getLocalZOrder() < 0; ++i) {
        if (copy[i] != shown) copy[i]->forEachInDrawOrder(fn);
    }
    fn(this);
    if (shown) shown->forEachInDrawOrder(fn);
    for (; i < copy.size(); ++i) {
        if (copy[i] != shown) copy[i]->forEachInDrawOrder(fn);
    }
}

}  // namespace engine
