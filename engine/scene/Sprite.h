#pragma once

#include <string>

#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

/// A node showing a rectangle of a texture, its lower-left corner at the
/// node's origin and its content size the rectangle's size. The anchor is the
/// middle by default and places the position. The colour tints the picture
/// (white leaves it as it is) and the opacity fades it; both multiply the
/// premultiplied texture. The sprite holds its frame, and the frame its texture.
class Sprite : public Node {
public:
    /// An empty sprite: no texture, and an empty (but valid) sprite frame.
    static Sprite* create();
    /// A picture through the texture cache; null (and a log line) when it cannot be loaded.
    static Sprite* create(const std::string& filename);
    static Sprite* createWithTexture(Texture2D* texture);
    /// `rect` in the texture's pixels, origin top-left.
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    ~Sprite() override;
    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    /// Always a frame (an empty one for an empty sprite); owned by the sprite.
    SpriteFrame* getSpriteFrame() const { return spriteFrame; }
    /// Shows another frame: the texture rectangle and the content size become the frame's.
    /// A null frame makes the sprite empty.
    virtual void setSpriteFrame(SpriteFrame* frame);
    Texture2D* getTexture() const;
    /// Shows the whole of `texture` (the rectangle and content size follow it).
    virtual void setTexture(Texture2D* texture);
    /// Shows the whole of a picture through the texture cache; a failed load leaves the sprite as it was.
    void setTexture(const std::string& filename);
    /// The shown rectangle of the texture (pixels, origin top-left); sets the content size.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const;

    void setFlippedX(bool flipped) { flippedX = flipped; }
    bool isFlippedX() const { return flippedX; }
    void setFlippedY(bool flipped) { flippedY = flipped; }
    bool isFlippedY() const { return flippedY; }
    void setBlendFunc(const BlendFunc& blend) { blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return blendFunc; }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    Sprite();

private:
    bool initWithSpriteFrameOrEmpty(SpriteFrame* frame);

    SpriteFrame* spriteFrame = nullptr;
    bool flippedX = false;
    bool flippedY = false;
    BlendFunc blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
