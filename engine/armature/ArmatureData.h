#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

/// One entry of a bone's display list, as read from an armature file.
struct DisplayData {
    enum class Type { IMAGE, EMPTY };
    Type type = Type::EMPTY;
    /// Picture path relative to the asset root (IMAGE only).
    std::string image;
    /// The point of the picture (fraction of its size) that sits on the bone's origin.
    Vec2 anchor{0.5f, 0.5f};
    /// Extra offset of that point from the bone's origin, in the bone's space (points).
    Vec2 offset;
};

/// A bone's setup pose and display list.
struct BoneData {
    std::string name;
    /// Empty for a root bone (a child of the armature node).
    std::string parent;
    /// In the parent bone's space, points.
    Vec2 position;
    /// Degrees, clockwise.
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    int z = 0;
    std::vector<DisplayData> displays;
    /// −1 shows nothing.
    int displayIndex = -1;
};

/// A skeleton: its bones in file order, every parent before its children.
struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;
};

}  // namespace engine
