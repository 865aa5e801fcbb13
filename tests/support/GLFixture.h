#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class HeadlessGLContext;
class Texture2D;
class Node;
class Renderer;
}  // namespace engine

namespace testing_support {

/// RGBA8888 pixels, rows top to bottom (premultiplied, as GL leaves them).
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return rgba.empty(); }
    /// The pixel at column x, row y counted from the top.
    engine::Color4B at(int x, int y) const;
    /// How many pixels have an alpha above `minAlpha`.
    int countOpaque(uint8_t minAlpha = 0) const;
};

/// An auto-released texture of w × h pixels whose straight-alpha colour at
/// column x, row y (from the top) is `pixel(x, y)`, sampled nearest so that
/// probes land on exact colours.
engine::Texture2D* makeTexture(int width, int height, const std::function<engine::Color4B(int x, int y)>& pixel);

/// A headless GL context and a renderer attached to the director for as long
/// as it lives. Embed it in any fixture that needs pixels or render textures.
/// A missing EGL makes `ok()` false (with the reason in the log) — tests
/// assert on it, they do not skip.
class GLHarness {
public:
    explicit GLHarness(int frameWidth = 640, int frameHeight = 960);
    /// Detaches the renderer and drops the texture cache while the context is still there.
    ~GLHarness();
    GLHarness(const GLHarness&) = delete;
    GLHarness& operator=(const GLHarness&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    engine::Renderer* renderer() const { return renderer_.get(); }
    engine::HeadlessGLContext* context() const { return context_.get(); }

    /// Draws `node` with its own transform into a fresh w × h render texture
    /// (transparent black first, with a stencil buffer) and reads it back.
    Pixels renderNodePixels(engine::Node* node, int width, int height) const;
    /// Draws the director's running scene as a frame and reads the screen back.
    Pixels renderScenePixels() const;

private:
    std::unique_ptr<engine::HeadlessGLContext> context_;
    std::unique_ptr<engine::Renderer> renderer_;
};

/// A test with a GL harness; the director and the texture cache start afresh.
class GLFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Pixels renderNodePixels(engine::Node* node, int width, int height) const {
        return gl->renderNodePixels(node, width, height);
    }
    Pixels renderScenePixels() const { return gl->renderScenePixels(); }
    engine::Renderer* renderer() const { return gl->renderer(); }

    std::unique_ptr<GLHarness> gl;
};

}  // namespace testing_support
