/*
 * Lets tests draw with real GL and look at the resulting bytes. GLHarness creates the context,
 * then a renderer on it, and hands the renderer to the director; its render methods draw a node or
 * the running scene and return the result as Pixels. Failures leave null members or empty Pixels,
 * so a test should check ok() or empty() first. Teardown order matters throughout: whatever holds
 * GL objects must go before the context.
 */
#include "tests/support/GLFixture.h"

#include <cstring>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/render/HeadlessGLContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace testing_support {

engine::Color4B Pixels::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    // Four bytes per pixel, row by row: in a picture 4 wide, the pixel at (2, 1) starts at byte (1
    // * 4 + 2) * 4 = 24.
    const uint8_t* p = rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

int Pixels::countOpaque(uint8_t minAlpha) const {
    int n = 0;
    // Byte 3 is the first pixel's alpha, and steps of 4 visit only alphas. With the default
    // minimum of 0, a faint alpha of 1 counts too.
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] > minAlpha) ++n;
    return n;
}

engine::Texture2D* makeTexture(int width, int height, const std::function<engine::Color4B(int x, int y)>& pixel) {
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            engine::Color4B c = pixel(x, y);
            uint8_t* p = rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    auto* image = new engine::Image();
    engine::Texture2D* texture = nullptr;
    // The result stays null if either the image or the texture can't be made; the image's own
    // reference is given back on both paths.
    if (image->initWithRawData(rgba.data(), rgba.size(), width, height)) {
        texture = engine::Texture2D::createWithImage(image);
        if (texture) texture->setAliasTexParameters();
    }
    image->release();
    return texture;
}

GLHarness::GLHarness(int frameWidth, int frameHeight) {
    context_ = engine::HeadlessGLContext::create(frameWidth, frameHeight);
    // Leaves renderer_ null, which is what ok() reports.
    if (!context_) return;
    renderer_ = engine::Renderer::create(context_.get());
    if (renderer_) engine::Director::getInstance()->setRenderer(renderer_.get());
}

GLHarness::~GLHarness() {
    // Asks only for a living director, so teardown doesn't create one, and detaches only this
    // harness's own renderer, not one set since.
    if (engine::Director* d = engine::Director::getInstanceIfAlive()) {
        if (d->getRenderer() == renderer_.get()) d->setRenderer(nullptr);
    }
    // Whatever the test left for the pool may hold textures; they go while GL is still here.
    engine::AutoreleasePool::getInstance().clear();
    engine::TextureCache::destroyInstance();
    // The renderer works on a raw pointer to the context, so it goes first.
    renderer_.reset();
    context_.reset();
}

Pixels GLHarness::renderNodePixels(engine::Node* node, int width, int height) const {
    Pixels out;
    if (!renderer_ || !node) return out;
    engine::RenderTexture* rt = engine::RenderTexture::create(width, height, engine::Texture2D::PixelFormat::RGBA8888,
                                                              engine::RenderTexture::DepthStencil::DEPTH24_STENCIL8);
    if (!rt) return out;
    rt->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    node->visit();
    rt->end();
    // The caller owns this image: its bytes are copied into the result before the release.
    engine::Image* image = rt->newImage(true);
    if (!image) return out;
    out.width = image->getWidth();
    out.height = image->getHeight();
    out.rgba.assign(image->getData(), image->getData() + image->getDataLen());
    image->release();
    return out;
}

Pixels GLHarness::renderScenePixels() const {
    Pixels out;
    if (!renderer_) return out;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    renderer_->drawFrame(scene);
    out.rgba = renderer_->readTargetPixels(out.width, out.height);
    return out;
}

void GLFixture::SetUp() {
    gl = std::make_unique<GLHarness>();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on without a
    // renderer; TearDown still runs.
    ASSERT_TRUE(gl->ok()) << "no headless GL context (EGL surfaceless / Mesa); see the log line above";
}

void GLFixture::TearDown() {
    // Goes first, so the harness can still find the director and take its renderer out of it.
    gl.reset();
    engine::Director::destroyInstance();
}

}  // namespace testing_support
