#pragma once

#include <memory>

#include "engine/render/GLContext.h"

namespace engine {

/// A GL ES 2 context without a window: EGL on Mesa's surfaceless platform,
/// with a framebuffer object (RGBA8 colour, depth 24 / stencil 8) as the screen.
/// Used by the headless host, the tests and the benchmarks.
class HeadlessGLContext : public GLContext {
public:
    /// Creates the context, makes it current and allocates a screen of
    /// width × height pixels. Null and one log line when EGL, the surfaceless
    /// platform or GL ES 2 is missing.
    static std::unique_ptr<HeadlessGLContext> create(int width, int height);
    ~HeadlessGLContext() override;

    bool makeCurrent() override;
    unsigned getDefaultFramebuffer() const override { return framebuffer; }
    int getFramebufferWidth() const override { return width; }
    int getFramebufferHeight() const override { return height; }
    bool hasStencil() const override { return true; }
    /// Reallocates the screen (its contents are lost); false for a size below 1.
    bool resize(int newWidth, int newHeight);

private:
    HeadlessGLContext() = default;
    bool init(int w, int h);
    bool allocateScreen(int w, int h);

    void* display = nullptr;
    void* context = nullptr;
    unsigned framebuffer = 0;
    unsigned colorBuffer = 0;
    unsigned depthStencilBuffer = 0;
    int width = 0;
    int height = 0;
};

}  // namespace engine
