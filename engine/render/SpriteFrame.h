#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"

namespace engine {

class Texture2D;

/// A rectangle of a texture that a sprite shows. Retains its texture, so the
/// picture lives as long as any frame of it. The rectangle is in the texture's
/// pixels with its origin at the top-left corner of the picture (y down). An
/// empty frame (no texture, zero rectangle) is valid and draws nothing.
class SpriteFrame : public Ref {
public:
    /// An empty frame.
    static SpriteFrame* create();
    /// The whole texture; null for a null texture.
    static SpriteFrame* createWithTexture(Texture2D* texture);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    /// A picture through the texture cache; null when it cannot be loaded.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);

    SpriteFrame();
    ~SpriteFrame() override;
    bool init() { return true; }
    bool initWithTexture(Texture2D* texture, const Rect& rect);

    Texture2D* getTexture() const { return texture; }
    void setTexture(Texture2D* texture);
    const Rect& getRect() const { return rect; }
    void setRect(const Rect& r) { rect = r; }
    /// The size the frame shows, in points.
    Size getOriginalSize() const { return rect.size; }

    /// A new auto-released frame with the same texture and rectangle.
    SpriteFrame* clone() const;

private:
    Texture2D* texture = nullptr;
    Rect rect;
};

}  // namespace engine
