#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"
#include "engine/scene/Node.h"

namespace engine {

class ArmatureAnimation;
class Bone;

/// A skeleton of bones made from a registered armature (ArmatureDataManager),
/// with its animation. Root bones are node children of the armature.
///
/// Content size and anchor come from the setup pose: the content size is the
/// size of the box around the visible displays, and the anchor is set so that
/// the armature's own origin (0, 0) lies at the node's position. The animation
/// advances from a per-frame update that the armature schedules while it is
/// running (a subclass overriding `update` must call this one). Opacity and
/// colour cascade to the bones and their displays.
class Armature : public Node {
public:
    Armature() = default;
    /// Null when no armature named `name` is registered.
    static Armature* create(const std::string& name);
    /// False (and one log line) when `name` is not registered.
    virtual bool init(const std::string& name);
    ~Armature() override;

    const std::string& getArmatureName() const { return armatureName; }
    /// The bone called `name` anywhere in the skeleton, or null.
    Bone* getBone(const std::string& name) const;
    /// Every bone, parents before children (the file's order); the armature
    /// holds a reference to each, so a detached bone stays valid.
    const std::vector<Bone*>& getBones() const { return bones; }
    /// Never null for an armature made by `create`/`init`.
    ArmatureAnimation* getAnimation() const { return animation; }

    /// The union of the visible displays' rectangles in the current pose, in the
    /// parent's space. A bone's display counts when it has a non-empty picture
    /// and the bone, its ancestor bones and the display node are visible.
    Rect getBoundingBox() const override;
    /// The same union in the armature node's own space (zero size when nothing shows).
    Rect getDisplayBoundsInNodeSpace() const;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    bool hasVisibleDisplay(Rect& bounds) const;

    std::string armatureName;
    std::shared_ptr<const ArmatureData> data;
    std::vector<Bone*> bones;
    std::map<std::string, Bone*> boneByName;
    ArmatureAnimation* animation = nullptr;
};

}  // namespace engine
