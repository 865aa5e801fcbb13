/*
 * Decodes a picture file into an RGB565 texture, using an Image that lives only for the length of
 * the call.
 */
#include "framework/InitBgImage.h"

#include "engine/base/Log.h"
#include "engine/image/Image.h"
#include "engine/render/Texture2D.h"

engine::Texture2D* InitBgImage::crateBgTexNoCache(const std::string& path) {
    engine::Image* image = new engine::Image();
    engine::Texture2D* texture = nullptr;
    if (image->initWithImageFile(path)) {
        texture = engine::Texture2D::createWithImage(image, engine::Texture2D::PixelFormat::RGB565);
    }
    // Drops the reference that came from new, whether or not loading worked.
    image->release();
    if (!texture) engine::log("InitBgImage: cannot load the background %s", path.c_str());
    return texture;
}
