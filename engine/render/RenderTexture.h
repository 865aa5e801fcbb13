#pragma once

#include <string>

#include "engine/image/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

/// An off-screen RGBA8888 target of w × h pixels (= points), optionally with a
/// depth 24 / stencil 8 buffer (clipping inside needs it). Between `begin` and
/// `end`, `node->visit()` draws the node with its own transform relative to
/// the texture's lower-left corner. Everything is synchronous: after `end` the
/// pixels are there. As a node it shows its picture through its own sprite,
/// centred on its position.
class RenderTexture : public Node {
public:
    enum class DepthStencil { NONE, DEPTH24_STENCIL8 };

    /// Null and one log line for a size below 1, a format other than RGBA8888,
    /// or when no renderer with a GL context is attached to the director.
    static RenderTexture* create(int width, int height,
                                 Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888,
                                 DepthStencil depthStencil = DepthStencil::NONE);
    ~RenderTexture() override;
    virtual bool initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format,
                                        DepthStencil depthStencil);

    /// Directs drawing into the texture until `end`; the contents stay as they are.
    void begin();
    /// `begin`, then clears the colour (components 0..1) and, when present, depth and stencil.
    void beginWithClear(float r, float g, float b, float a);
    /// Finishes drawing into the texture and goes back to the previous target.
    void end();
    /// Clears the colour outside begin/end.
    void clear(float r, float g, float b, float a);

    /// The sprite showing the texture (upright); owned by the render texture.
    Sprite* getSprite() const { return sprite; }
    Texture2D* getTexture() const;
    int getPixelsWide() const { return pixelsWide; }
    int getPixelsHigh() const { return pixelsHigh; }

    /// The pixels as a new image the caller releases: RGBA8888, premultiplied,
    /// rows top to bottom when `flipped` (the first pixel is the top-left one),
    /// bottom to top otherwise. Null and one log line without GL.
    Image* newImage(bool flipped = true);
    /// Saves the picture, upright, as PNG — with its alpha channel when `isRGBA`
    /// (the default), as three 8-bit channels otherwise — or as JPEG (no alpha),
    /// whatever the name's extension. A relative name lands in the writable
    /// folder, an absolute path is used as it is. False and one log line on
    /// failure (also for a format other than PNG or JPEG).
    bool saveToFile(const std::string& filename, Image::Format format = Image::Format::PNG, bool isRGBA = true);

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    RenderTexture();

private:
    bool ownsCurrentContext() const;

    Sprite* sprite = nullptr;
    Renderer* activeRenderer = nullptr;
    unsigned framebuffer = 0;
    unsigned depthStencilBuffer = 0;
    uint64_t contextSerial = 0;
    int pixelsWide = 0;
    int pixelsHigh = 0;
    bool hasDepthStencil = false;
};

}  // namespace engine
