/*
 * Draws into a texture by pushing its own framebuffer onto the renderer's target stack and popping
 * it again. activeRenderer is non-null exactly while the texture is open, and begin, end, clearing
 * and reading back go by it. The serial of the creating context is remembered, so GL names are
 * neither used nor deleted under another context. The finished picture reaches the scene through a
 * sprite held outside the child list, or leaves as an image read back from GL.
 */
#include "engine/render/RenderTexture.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/render/GLContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/detail/GL.h"
#include "engine/scene/Sprite.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format,
                                     DepthStencil depthStencil) {
    auto* rt = new RenderTexture();
    if (rt->initWithWidthAndHeight(width, height, format, depthStencil)) {
        rt->autorelease();
        return rt;
    }
    delete rt;
    return nullptr;
}

RenderTexture::RenderTexture() = default;

// Compares serials rather than pointers: a new context may get a dead one's address but not its
// serial.
bool RenderTexture::ownsCurrentContext() const {
    GLContext* current = GLContext::getCurrent();
    return current && current->getSerial() == contextSerial;
}

RenderTexture::~RenderTexture() {
    // Closes an open session first, so the renderer's stack does not keep a target whose
    // framebuffer is about to be deleted.
    if (activeRenderer) end();
    safeRelease(sprite);
    if (ownsCurrentContext()) {
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (depthStencilBuffer) glDeleteRenderbuffers(1, &depthStencilBuffer);
    }
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format,
                                           DepthStencil depthStencil) {
    if (width < 1 || height < 1) {
        log("RenderTexture: %dx%d refused", width, height);
        return false;
    }
    if (format != Texture2D::PixelFormat::RGBA8888) {
        log("RenderTexture: only RGBA8888 targets are supported");
        return false;
    }
    Renderer* renderer = Director::getInstance()->getRenderer();
    GLContext* context = renderer ? renderer->getContext() : nullptr;
    if (!context) {
        log("RenderTexture: no renderer with a GL context is attached");
        return false;
    }
    // The generated names belong to whichever context is current, so it must be the renderer's
    // own.
    if (GLContext::getCurrent() != context && !context->makeCurrent()) return false;
    // Sends queued draws to the target they were meant for before the bindings below change.
    renderer->flush();
    if (!Node::init()) return false;

    GLint previousFramebuffer = 0;
    // The renderer may be in the middle of another target, so its binding is saved here and put
    // back after the completeness check.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    GLuint textureName = 0;
    glGenTextures(1, &textureName);
    glBindTexture(GL_TEXTURE_2D, textureName);
    // Null data reserves storage without filling it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL ES 2 samples a texture whose sides are not powers of two only with clamped wrapping, and
    // a target may have such a size.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    auto* texture = new Texture2D();
    texture->initWithGLName(textureName, width, height);
    texture->setAntiAliasTexParameters();

    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textureName, 0);
    if (depthStencil == DepthStencil::DEPTH24_STENCIL8) {
        glGenRenderbuffers(1, &depthStencilBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depthStencilBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencilBuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencilBuffer);
        hasDepthStencil = true;
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previousFramebuffer));
    // Serial and size must be set before the clear below: begin compares the serial and builds its
    // target from the size. They are also set before the failure return, so that the destructor
    // can recognise its context and delete the framebuffer.
    contextSerial = context->getSerial();
    pixelsWide = width;
    pixelsHigh = height;
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("RenderTexture: the %dx%d framebuffer is incomplete (status 0x%x)", width, height, status);
        texture->release();
        return false;
    }
    // A new target starts transparent black rather than with whatever memory
    // held; going through the renderer keeps its GL state in step.
    clear(0.0f, 0.0f, 0.0f, 0.0f);

    sprite = Sprite::createWithTexture(texture);
    // Drops the reference from new; from here on the texture is reached through the sprite.
    texture->release();
    if (!sprite) return false;
    // Balanced by safeRelease in the destructor.
    sprite->retain();
    // GL keeps the first row at the bottom, the opposite of an uploaded picture.
    sprite->setFlippedY(true);
    // The sprite starts at the node's lower-left corner and so fills its content rectangle, while
    // the node itself is anchored in its middle.
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    setContentSize(Size(float(width), float(height)));
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

Texture2D* RenderTexture::getTexture() const { return sprite ? sprite->getTexture() : nullptr; }

// On failure this logs or returns with activeRenderer still null, which makes a following end do
// nothing. Open targets form a stack, so textures opened inside one another must be closed in
// reverse order.
void RenderTexture::begin() {
    if (activeRenderer) {
        log("RenderTexture: begin while already drawing into it");
        return;
    }
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer || !renderer->getContext() || renderer->getContext()->getSerial() != contextSerial) {
        log("RenderTexture: begin without the renderer that made it");
        return;
    }
    if (GLContext::getCurrent() != renderer->getContext() && !renderer->getContext()->makeCurrent()) return;
    Renderer::TargetDefinition target;
    target.framebuffer = framebuffer;
    target.pixelWidth = pixelsWide;
    target.pixelHeight = pixelsHigh;
    // Viewport and design size both equal the pixel size, so one unit is one pixel: in a 256-wide
    // texture, x = 128 is the middle column.
    target.viewport = Rect(0.0f, 0.0f, float(pixelsWide), float(pixelsHigh));
    target.designSize = Size(float(pixelsWide), float(pixelsHigh));
    target.hasStencil = hasDepthStencil;
    renderer->pushTarget(target);
    // Set last, once the target is really on the stack.
    activeRenderer = renderer;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    if (activeRenderer) activeRenderer->clearTarget(Color4F(r, g, b, a), hasDepthStencil);
}

void RenderTexture::end() {
    if (!activeRenderer) return;
    activeRenderer->popTarget();
    activeRenderer = nullptr;
}

// Call this while the texture is closed. On an open one begin only logs, and the end here would
// finish the caller's session. Depth and stencil are cleared too when present.
void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

Image* RenderTexture::newImage(bool flipped) {
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer || !renderer->getContext() || renderer->getContext()->getSerial() != contextSerial) {
        log("RenderTexture: newImage without the renderer that made it");
        return nullptr;
    }
    // An open session is read in place and left open; a closed texture is opened just for the
    // read.
    bool wasOpen = activeRenderer != nullptr;
    if (!wasOpen) begin();
    int w = 0;
    int h = 0;
    std::vector<uint8_t> pixels = renderer->readTargetPixels(w, h);
    if (!wasOpen) end();
    if (pixels.empty()) return nullptr;
    // With three rows, row 0 moves to row 2, row 1 stays and row 2 moves to row 0.
    if (!flipped) {
        // readTargetPixels gives rows top to bottom; GL's own order is the reverse.
        size_t rowBytes = size_t(w) * 4;
        std::vector<uint8_t> reversed(pixels.size());
        for (int y = 0; y < h; ++y)
            std::copy_n(pixels.data() + size_t(y) * rowBytes, rowBytes,
                        reversed.data() + size_t(h - 1 - y) * rowBytes);
        pixels.swap(reversed);
    }
    auto* image = new Image();
    if (!image->initWithRawData(pixels.data(), pixels.size(), w, h)) {
        image->release();
        log("RenderTexture: cannot make an image of %dx%d pixels", w, h);
        return nullptr;
    }
    return image;
}

// isRGBA matters for PNG only. An empty result from the encoder counts as failure, so no empty
// file is written.
bool RenderTexture::saveToFile(const std::string& filename, Image::Format format, bool isRGBA) {
    if (format != Image::Format::PNG && format != Image::Format::JPEG) {
        log("RenderTexture: %s can only be saved as PNG or JPEG", filename.c_str());
        return false;
    }
    Image* image = newImage(true);
    if (!image) return false;
    std::string path = filename;
    if (path.empty() || path[0] != '/') path = FileUtils::getInstance()->getWritablePath() + filename;
    // The format is the caller's choice, whatever the name's extension says.
    std::vector<uint8_t> bytes = format == Image::Format::JPEG ? image->encodeJpeg() : image->encodePng(isRGBA);
    image->release();
    if (bytes.empty()) return false;
    return FileUtils::getInstance()->writeDataToFile(bytes, path);
}

// The sprite is not a child of this node, so the normal traversal would not reach it; it is
// visited here with this node's transform as its parent.
void RenderTexture::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (sprite) sprite->visit(renderer, nodeToWorld);
}

}  // namespace engine
