#pragma once

#include <string>
#include <vector>

namespace engine {

/// How the fraction between two key frames is eased.
enum class TweenEasing { LINEAR, EASE_IN, EASE_OUT, EASE_IN_OUT };

/// One key frame of a bone's timeline. Values are relative to the setup pose:
/// offsets for position and rotation, factors for scale.
struct FrameData {
    int frame = 0;
    float x = 0.0f;
    float y = 0.0f;
    /// Degrees, clockwise.
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    /// 0–255.
    float opacity = 255.0f;
    /// −2 when the key does not touch the display; otherwise the index to switch to (−1 shows nothing).
    int displayIndex = kNoDisplayChange;

    static constexpr int kNoDisplayChange = -2;
};

/// The key frames of one bone in a movement, in strictly increasing frame order.
struct MovementBoneData {
    std::string name;
    std::vector<FrameData> frames;
};

/// A named movement; lengths are in frames at the file's frame rate.
struct MovementData {
    std::string name;
    int duration = 1;
    bool loop = true;
    int durationTo = 0;
    TweenEasing easing = TweenEasing::LINEAR;
    std::vector<MovementBoneData> bones;

    /// The timeline of `bone`, or null when the movement does not key it.
    const MovementBoneData* findBone(const std::string& bone) const {
        for (const MovementBoneData& b : bones) {
            if (b.name == bone) return &b;
        }
        return nullptr;
    }
};

/// The movements of one armature, in file order (the indices of `playWithIndex`).
struct AnimationData {
    std::string armature;
    /// Frames per second of every movement.
    float frameRate = 24.0f;
    std::vector<MovementData> movements;
};

}  // namespace engine
