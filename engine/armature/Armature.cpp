/*
 * Builds a tree of bone nodes from registered data, sizes the node from the setup pose and passes
 * frame time to the animation. The bone list fixes the order that the animation's per-bone arrays
 * follow, so the two are matched by index. Bounds are recomputed from the live node tree on each
 * request, while content size and anchor are set once in init.
 */
#include "engine/armature/Armature.h"

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/base/Log.h"

namespace engine {

Armature* Armature::create(const std::string& name) { return createInit<Armature>(name); }

bool Armature::init(const std::string& name) {
    if (!Node::init()) return false;
    ArmatureDataManager* manager = ArmatureDataManager::getInstance();
    data = manager->getArmatureData(name);
    if (!data) {
        log("armature: no armature named \"%s\" is registered", name.c_str());
        return false;
    }
    armatureName = name;
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    for (const BoneData& boneData : data->bones) {
        Bone* bone = Bone::create(boneData);
        if (!bone) continue;
        bone->setArmature(this);
        Node* parent = this;
        if (!boneData.parent.empty()) {
            // Parents must come earlier in the data, because only bones already created are found
            // here. A bone whose parent is not found is attached to the armature itself.
            auto it = boneByName.find(boneData.parent);
            if (it != boneByName.end()) parent = it->second;
        }
        parent->addChild(bone, boneData.z);
        // Held here too, so that a bone the game detaches cannot leave the animation a dangling pointer.
        bone->retain();
        bones.push_back(bone);
        // With duplicate names the later bone replaces the earlier one in this map, though both
        // stay in the list.
        boneByName[boneData.name] = bone;
    }

    animation = ArmatureAnimation::create(this, manager->getAnimationData(name));
    if (!animation) return false;
    animation->retain();

    Rect box;
    if (hasVisibleDisplay(box)) {
        setContentSize(box.size);
        // A box from (-20, 0) with size 40 x 100 gives the anchor (0.5, 0), and the root bones
        // shift by (20, 0).
        setAnchorPoint(Vec2{-box.getMinX() / box.size.width, -box.getMinY() / box.size.height});
        // Moving the root bones by the box's corner puts the box at the content
        // rectangle (0, 0, w, h), and the anchor then puts the armature's origin
        // at the node's position.
        for (Bone* bone : bones) {
            if (bone->getParent() == this) bone->setOriginOffset(Vec2{-box.getMinX(), -box.getMinY()});
        }
    } else {
        setAnchorPoint(Vec2::ZERO);
    }
    return true;
}

// Bones can outlive the armature through references held elsewhere, so their back pointer is
// cleared before the release.
Armature::~Armature() {
    if (animation) animation->release();
    for (Bone* bone : bones) {
        bone->setArmature(nullptr);
        bone->release();
    }
}

Bone* Armature::getBone(const std::string& name) const {
    auto it = boneByName.find(name);
    return it == boneByName.end() ? nullptr : it->second;
}

// Leaves `bounds` untouched and returns false when nothing counts. The walk up the parents stops
// before the armature, so its own transform and visibility play no part.
bool Armature::hasVisibleDisplay(Rect& bounds) const {
    bool any = false;
    for (Bone* bone : bones) {
        Node* display = bone->getDisplayRenderNode();
        if (!display || display->getParent() != bone || !display->isVisible()) continue;
        const Size& size = display->getContentSize();
        if (size.width <= 0.0f || size.height <= 0.0f) continue;
        bool shown = true;
        AffineTransform toArmature = display->getNodeToParentTransform();
        const Node* n = bone;
        for (; n && n != this; n = n->getParent()) {
            if (!n->isVisible()) {
                shown = false;
                break;
            }
            // Each ancestor's transform is applied after those gathered so far, taking the
            // display's corners from the innermost space outwards.
            toArmature = n->getNodeToParentTransform().after(toArmature);
        }
        // A bone moved out of the armature no longer belongs to its box.
        if (!shown || n != this) continue;
        Rect r = toArmature.apply(Rect(0.0f, 0.0f, size.width, size.height));
        bounds = any ? bounds.unionWithRect(r) : r;
        any = true;
    }
    return any;
}

Rect Armature::getDisplayBoundsInNodeSpace() const {
    Rect box;
    // With nothing shown, the empty rectangle sits at the anchor point, so the bounding box
    // collapses to a point there instead of at the node's corner.
    if (!hasVisibleDisplay(box)) return Rect(getAnchorPointInPoints(), Size());
    return box;
}

Rect Armature::getBoundingBox() const { return getNodeToParentTransform().apply(getDisplayBoundsInNodeSpace()); }

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

// A movement callback run from here may drop the last reference to the armature, so no member may
// be used after this call.
void Armature::update(float dt) {
    if (animation) animation->update(dt);
}

}  // namespace engine
