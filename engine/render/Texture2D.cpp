/*
 * Turns RGBA pixels into a GL texture in two stages. The init methods convert the pixels into
 * `pending`; upload() then moves them to the GPU, into a shared atlas page or a texture of its
 * own, and frees the memory. That happens at once when a context is current, otherwise from
 * getName(). The context serial stored beside `name` decides later whether the name may still be
 * used or deleted.
 */
#include "engine/render/Texture2D.h"

#include <cassert>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/image/Image.h"
#include "engine/render/GLContext.h"
#include "engine/render/detail/GL.h"

namespace engine {

Texture2D* Texture2D::createWithImage(Image* image, PixelFormat format) {
    auto* t = new Texture2D();
    if (!t->initWithImage(image, format)) {
        // Not yet in the autorelease pool, so it can be deleted directly.
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

Texture2D::Texture2D() = default;

Texture2D::~Texture2D() { releaseName(); }

void Texture2D::releaseName() {
    if (slot.page) {
        detail::TextureAtlas::release(slot);
        coordMap = TexCoordMap{};
        // Here `name` is the page's GL name, which other pictures may share. Clearing it keeps the
        // glDeleteTextures below from destroying the page under them.
        name = 0;
    }
    // A name from a context that is gone (or not current) died with it.
    GLContext* current = GLContext::getCurrent();
    if (name && current && current->getSerial() == contextSerial) {
        GLuint n = name;
        glDeleteTextures(1, &n);
    }
    name = 0;
    contextSerial = 0;
    lostLogged = false;
}

bool Texture2D::initWithImage(Image* image) { return initWithImage(image, PixelFormat::RGBA8888); }

bool Texture2D::initWithImage(Image* image, PixelFormat fmt) {
    assert(image && "Texture2D::initWithImage needs an image");
    if (!image) return false;
    if (!image->getData() || image->getWidth() <= 0 || image->getHeight() <= 0) {
        log("Texture2D: the image has no pixels");
        return false;
    }
    return initWithRGBA(image->getData(), image->getDataLen(), image->getWidth(), image->getHeight(), fmt, true);
}

bool Texture2D::initWithRGBA(const uint8_t* pixels, size_t length, int width, int height, PixelFormat fmt,
                             bool premultiply) {
    // The size is computed in size_t rather than int; a 2×2 picture needs 16 bytes, and extra
    // bytes are ignored. The test comes before releaseName, so a refused call leaves the present
    // picture as it was.
    if (!pixels || width <= 0 || height <= 0 || length < size_t(width) * size_t(height) * 4) {
        log("Texture2D: %dx%d pixels refused (%zu bytes given)", width, height, length);
        return false;
    }
    // Initialising again replaces the picture.
    releaseName();
    size_t count = size_t(width) * size_t(height);
    pixelsWide = width;
    pixelsHigh = height;
    format = fmt;
    if (fmt == PixelFormat::RGB565) {
        // No alpha survives; the colours are taken as they are (an opaque picture).
        pending.resize(count * 2);
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* p = pixels + i * 4;
            // Adding 127 before dividing rounds to the nearest step: 128 becomes (128 * 31 + 127)
            // / 255 = 16, and 255 becomes 31.
            uint16_t r = uint16_t((p[0] * 31 + 127) / 255);
            uint16_t g = uint16_t((p[1] * 63 + 127) / 255);
            uint16_t b = uint16_t((p[2] * 31 + 127) / 255);
            uint16_t v = uint16_t((r << 11) | (g << 5) | b);
            // `pending` is a byte buffer, so the 16-bit value is copied in rather than written
            // through a cast pointer.
            std::memcpy(&pending[i * 2], &v, 2);
        }
    } else {
        pending.assign(pixels, pixels + count * 4);
        if (premultiply) {
            for (size_t i = 0; i < count; ++i) {
                uint8_t* p = &pending[i * 4];
                unsigned a = p[3];
                if (a == 255) continue;
                // Rounded as above: 200 at alpha 128 becomes 100. The result cannot exceed the
                // alpha, as premultiplied colours require.
                p[0] = uint8_t((p[0] * a + 127) / 255);
                p[1] = uint8_t((p[1] * a + 127) / 255);
                p[2] = uint8_t((p[2] * a + 127) / 255);
            }
        }
    }
    if (GLContext::getCurrent()) upload();
    return true;
}

bool Texture2D::initWithGLName(unsigned glName, int width, int height) {
    GLContext* current = GLContext::getCurrent();
    if (!current || !glName) return false;
    releaseName();
    name = glName;
    contextSerial = current->getSerial();
    pixelsWide = width;
    pixelsHigh = height;
    format = PixelFormat::RGBA8888;
    // releaseName leaves `pending` alone, so pixels of an earlier init that were not yet uploaded
    // are dropped here.
    pending.clear();
    return true;
}

void Texture2D::upload() {
    GLContext* current = GLContext::getCurrent();
    if (!current || pending.empty()) return;
    // Pages are RGBA and sampled linearly, so other pictures skip them. When pack refuses, the
    // code below makes a separate texture.
    if (format == PixelFormat::RGBA8888 && linear &&
        detail::TextureAtlas::pack(pending.data(), pixelsWide, pixelsHigh, slot)) {
        const float page = float(detail::TextureAtlas::kPageSize);
        // Maps 0..1 to the picture's part of the page. A picture 100 wide at slot.x = 1 gets
        // scaleU 100/1024 and offsetU 1/1024, so u = 1 lands on 101/1024.
        coordMap = TexCoordMap{float(pixelsWide) / page, float(slot.x) / page, float(pixelsHigh) / page,
                               float(slot.y) / page};
        name = slot.page;
        contextSerial = current->getSerial();
        // Swapping with an empty vector gives the storage back; clear() would keep the capacity.
        std::vector<uint8_t>().swap(pending);
        return;
    }
    GLuint n = 0;
    glGenTextures(1, &n);
    glBindTexture(GL_TEXTURE_2D, n);
    // Rows are tightly packed. Three RGB565 pixels take 6 bytes, where GL's default alignment of 4
    // would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (format == PixelFormat::RGB565) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, pixelsWide, pixelsHigh, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                     pending.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide, pixelsHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pending.data());
    }
    // Sizes need not be powers of two, which GL ES 2 allows only with clamping and no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    name = n;
    contextSerial = current->getSerial();
    // Needs `name` and `contextSerial` set first, or it returns early. GL's default minifying
    // filter expects mipmaps, so without this call the texture would be incomplete.
    applyFilter();
    std::vector<uint8_t>().swap(pending);
}

void Texture2D::applyFilter() {
    if (!name) return;
    GLContext* current = GLContext::getCurrent();
    if (!current || current->getSerial() != contextSerial) return;
    if (slot.page) {
        // A shared page samples linearly: a picture that wants another filter gets its own texture.
        if (!linear) unpack();
        return;
    }
    glBindTexture(GL_TEXTURE_2D, name);
    GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

// Moves a packed picture to its own texture by reading it back from the page, since `pending` was
// freed at upload. `linear` is already false here, so upload() bypasses the atlas and the call
// back into applyFilter ends there.
void Texture2D::unpack() {
    std::vector<uint8_t> pixels(size_t(pixelsWide) * size_t(pixelsHigh) * 4);
    GLint previous = 0;
    // The bound framebuffer is restored after the read, so drawing into a render target can go on.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, slot.page, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(slot.x, slot.y, pixelsWide, pixelsHigh, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    glDeleteFramebuffers(1, &fbo);
    // Comes after the read, because releasing the slot may delete the page. The size and format
    // survive for upload(), and the pixels are already premultiplied.
    releaseName();
    pending = std::move(pixels);
    upload();
}

void Texture2D::setAliasTexParameters() {
    linear = false;
    applyFilter();
}

// A picture that unpack() moved out stays in its own texture; just the filter changes back.
void Texture2D::setAntiAliasTexParameters() {
    linear = true;
    applyFilter();
}

unsigned Texture2D::getName() {
    GLContext* current = GLContext::getCurrent();
    if (!current) return 0;
    if (!name) {
        upload();
        return name;
    }
    if (current->getSerial() != contextSerial) {
        // Logged once per texture name, since a renderer may ask every frame; releaseName re-arms
        // it.
        if (!lostLogged) {
            log("Texture2D: a %dx%d texture belongs to a GL context that is gone", pixelsWide, pixelsHigh);
            lostLogged = true;
        }
        return 0;
    }
    return name;
}

}  // namespace engine
