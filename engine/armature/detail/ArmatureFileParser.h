#pragma once

#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"
#include "engine/armature/MovementData.h"

namespace engine::detail {

/// Everything one ".ExportJson" file defines.
struct ArmatureFileContents {
    float frameRate = 24.0f;
    std::vector<ArmatureData> armatures;
    std::vector<AnimationData> animations;
};

/// Bones nested deeper than this (a root bone is level 1) are dropped with their
/// children: the scene graph is walked recursively.
constexpr int kMaxBoneDepth = 64;

/// Reads the armature format of docs/formats.md. A file that is not JSON, has
/// no object root, a wrong `version` or no `armatures` array fails: false and
/// one log line naming `source`. Parts that are broken on their own (a bone
/// without a name or with an unknown parent, a movement without a name or
/// duration, a bone deeper than `kMaxBoneDepth`) are dropped with one log line
/// each and the rest loads.
bool parseArmatureFile(const std::string& text, const std::string& source, ArmatureFileContents& out);

}  // namespace engine::detail
