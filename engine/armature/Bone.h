#pragma once

#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"
#include "engine/armature/BoneTween.h"
#include "engine/base/Vector.h"
#include "engine/scene/Node.h"

namespace engine {

class Armature;

/// One bone of an armature: a node placed by its setup pose and the playing
/// movement. Child bones are node children of their bone. The bone shows one
/// entry of its display list at a time; that display's render node is also a
/// node child (so its world transform is where it is drawn), drawn as the
/// bone's own content: behind child bones with z ≥ 0, in front of those with z < 0.
///
/// The animation owns the bone's position and rotation. Its scale composes:
/// `setScale` sets the user factor, which multiplies the animated scale, and
/// `getScaleX/Y` report the drawn scale. The tag and name are the caller's.
class Bone : public Node {
public:
    /// A bone with `data`'s pose and display list (image displays become skins).
    static Bone* create(const BoneData& data);
    bool init(const BoneData& data);
    ~Bone() override;

    const std::string& getBoneName() const { return data.name; }
    const BoneData& getBoneData() const { return data; }
    /// The armature the bone belongs to (null once that armature is gone).
    Armature* getArmature() const { return armature; }
    /// The parent bone, or null for a root bone.
    Bone* getParentBone() const;
    /// The bones among the node children, in child order.
    std::vector<Bone*> getChildBones() const;

    /// Shows entry `index` of the display list; −1 (or an index the list does
    /// not have) shows nothing. Showing the current index again does nothing
    /// unless `force`.
    void changeDisplayWithIndex(int index, bool force);
    int getDisplayIndex() const { return displayIndex; }
    size_t getDisplayCount() const { return displays.size(); }
    /// The render node of the current display (a Skin for an image display), or
    /// null when nothing is shown. Owned by the bone.
    Node* getDisplayRenderNode() const { return displayNode; }
    /// The render node of entry `index` (null for an empty display or a bad index).
    Node* getDisplayRenderNodeAt(int index) const;
    /// Replaces entry `index` of the display list (or appends at the end) with
    /// `node` (null: an empty display). The bone retains it.
    void addDisplay(Node* node, int index);

    /// The user scale factors (1 unless set); drawn scale = setup × animated × user.
    /// Node's two-argument setScale is not virtual: through a Node pointer use
    /// setScale(s) or setScaleX/Y, or the next frame's pose overwrites the scale.
    void setScale(float scale) override;
    void setScale(float sx, float sy);
    void setScaleX(float sx) override;
    void setScaleY(float sy) override;
    float getUserScaleX() const { return userScaleX; }
    float getUserScaleY() const { return userScaleY; }

    /// Places the bone at its setup pose changed by `tween` (the animation calls this).
    void setTween(const BoneTween& tween);
    const BoneTween& getTween() const { return tween; }

    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;
    void forEachInDrawOrder(const std::function<void(Node*)>& fn) override;

private:
    friend class Armature;
    void setArmature(Armature* a) { armature = a; }
    /// Root bones carry the armature's content offset (see Armature).
    void setOriginOffset(const Vec2& o);
    void applyPose();

    BoneData data;
    BoneTween tween;
    Armature* armature = nullptr;
    Vec2 originOffset;
    float userScaleX = 1.0f;
    float userScaleY = 1.0f;
    /// One entry per display; null for an empty display.
    std::vector<Node*> displays;
    int displayIndex = -1;
    Node* displayNode = nullptr;
};

}  // namespace engine
