#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Size.h"
#include "engine/render/detail/TextureAtlas.h"

namespace engine {

class Image;

/// A picture on the GPU. Its colours are premultiplied by alpha at load, so it
/// draws with the blend (ONE, ONE_MINUS_SRC_ALPHA). The content size in points
/// equals its size in pixels. The GL texture is made at once when a GL context
/// is current and otherwise at the first draw (the pixels wait in memory).
/// Small pictures sampled linearly are packed into shared pages at upload
/// (detail::TextureAtlas), so that the renderer batches sprites of different
/// pictures; `getTexCoordMap` says where the picture lies in its page.
class Texture2D : public Ref {
public:
    enum class PixelFormat {
        /// 8 bits per channel with alpha.
        RGBA8888,
        /// 16 bits, no alpha (opaque backgrounds).
        RGB565,
    };

    /// A texture from a decoded image (auto-released), or null for an image without pixels.
    static Texture2D* createWithImage(Image* image, PixelFormat format = PixelFormat::RGBA8888);

    Texture2D();
    ~Texture2D() override;

    /// Uploads `image` (RGBA8888, straight alpha, rows top to bottom). False and
    /// one log line for an image without pixels. The image may be released afterwards.
    bool initWithImage(Image* image);
    bool initWithImage(Image* image, PixelFormat format);
    /// Uploads `width` × `height` RGBA8888 pixels (rows in upload order), stored as
    /// `format`. `premultiply` multiplies the colours by alpha first; pass false for
    /// pixels that already are (a render target's). False for a short buffer.
    bool initWithRGBA(const uint8_t* pixels, size_t length, int width, int height, PixelFormat format,
                      bool premultiply);

    int getPixelsWide() const { return pixelsWide; }
    int getPixelsHigh() const { return pixelsHigh; }
    /// In points (= pixels).
    Size getContentSize() const { return Size(float(pixelsWide), float(pixelsHigh)); }
    PixelFormat getPixelFormat() const { return format; }
    /// Always true: the engine keeps every texture premultiplied.
    bool hasPremultipliedAlpha() const { return true; }

    /// Nearest-neighbour sampling (pixel art, exact probes).
    void setAliasTexParameters();
    /// Linear sampling (the default).
    void setAntiAliasTexParameters();

    /// The GL name, uploading the pending pixels first; 0 when no context is
    /// current, the upload failed, or the context that made it is gone.
    unsigned getName();

    /// Where this picture's texture coordinates (0..1) lie in the GL texture
    /// `getName` gives: u' = u × scaleU + offsetU (the identity unless packed).
    struct TexCoordMap {
        float scaleU = 1.0f;
        float offsetU = 0.0f;
        float scaleV = 1.0f;
        float offsetV = 0.0f;
    };
    const TexCoordMap& getTexCoordMap() const { return coordMap; }
    /// True while the picture lives in a shared page.
    bool isPacked() const { return slot.page != 0; }

    /// Wraps a texture that a render target already made in the current context;
    /// the texture takes ownership of the GL name.
    bool initWithGLName(unsigned name, int width, int height);

private:
    void upload();
    void applyFilter();
    void releaseName();
    void unpack();

    std::vector<uint8_t> pending;
    unsigned name = 0;
    uint64_t contextSerial = 0;
    int pixelsWide = 0;
    int pixelsHigh = 0;
    PixelFormat format = PixelFormat::RGBA8888;
    bool linear = true;
    bool lostLogged = false;
    detail::TextureAtlas::Slot slot;
    TexCoordMap coordMap;
};

}  // namespace engine
