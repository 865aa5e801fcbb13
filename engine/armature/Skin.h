#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

/// The render node of a bone's image display: a sprite placed on the bone.
/// Its sprite frame may be replaced at any time (`setSpriteFrame`); the
/// animation never touches it, so the replacement stays through every movement.
class Skin : public Sprite {
public:
    /// An empty skin (draws nothing until it gets a frame).
    static Skin* create();
    /// A picture through the texture cache; a picture that cannot be loaded gives
    /// an empty skin (the cache writes the log line).
    static Skin* create(const std::string& imagePath);
    static Skin* createWithSpriteFrame(SpriteFrame* frame);

    /// The picture the skin was made from ("" for an empty or frame-made skin).
    const std::string& getImagePath() const { return imagePath; }

protected:
    Skin() = default;

private:
    std::string imagePath;
};

}  // namespace engine
