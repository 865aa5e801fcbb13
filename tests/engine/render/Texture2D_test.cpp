/*
 * Builds textures from images or raw RGBA bytes and checks their format, size, GL name and the
 * colour they draw. Colour is judged by drawing the texture with a sprite and reading a pixel
 * back. The GL harness is made inside the tests that need it, not in the fixture, because the
 * deferred upload has to begin with no current context.
 */
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include "engine/image/Image.h"
#include "engine/core/Director.h"
#include "engine/render/GLContext.h"
#include "engine/scene/Sprite.h"
#include "tests/support/GLFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using testing_support::GLHarness;

namespace {

// The image is made with new, so the caller owns it and releases it once the texture has been
// built.
Image* oneColourImage(int w, int h, Color4B c) {
    std::vector<uint8_t> rgba(size_t(w * h) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = c.r;
        rgba[i + 1] = c.g;
        rgba[i + 2] = c.b;
        rgba[i + 3] = c.a;
    }
    auto* image = new Image();
    image->initWithRawData(rgba.data(), rgba.size(), w, h);
    return image;
}

// Drawn at its own pixel size from the origin, each texel meets one pixel, and a one-colour
// texture can be judged by a single probe.
Color4B drawnAt(GLHarness& gl, Texture2D* texture) {
    Sprite* s = Sprite::createWithTexture(texture);
    s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    return gl.renderNodePixels(s, texture->getPixelsWide(), texture->getPixelsHigh()).at(0, 0);
}

class Texture2DTest : public ::testing::Test {
protected:
    void TearDown() override { Director::destroyInstance(); }
};

TEST_F(Texture2DTest, PremultipliesAtLoadAndKeepsItsSizeInPoints) {
    GLHarness gl;
    ASSERT_TRUE(gl.ok());
    Image* image = oneColourImage(5, 3, Color4B(200, 100, 50, 128));
    Texture2D* texture = Texture2D::createWithImage(image);
    image->release();  // the texture does not need the image afterwards
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), Size(5.0f, 3.0f));
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    EXPECT_NE(texture->getName(), 0u);
    // Each colour is scaled by 128/255: 200 gives 100.4, 100 gives 50.2 and 50 gives 25.1, stored
    // as 100, 50 and 25.
    EXPECT_EQ(drawnAt(gl, texture), Color4B(100, 50, 25, 128));
}

TEST_F(Texture2DTest, Rgb565DropsTheAlphaAndIsOpaque) {
    GLHarness gl;
    ASSERT_TRUE(gl.ok());
    Image* image = oneColourImage(2, 2, Color4B(255, 128, 0, 10));
    auto* texture = new Texture2D();
    ASSERT_TRUE(texture->initWithImage(image, Texture2D::PixelFormat::RGB565));
    image->release();
    EXPECT_EQ(texture->getPixelFormat(), Texture2D::PixelFormat::RGB565);
    Color4B c = drawnAt(gl, texture);
    EXPECT_EQ(c.a, 255);
    // Red is not scaled by the dropped alpha; premultiplied by 10/255 it would have been 10.
    EXPECT_EQ(c.r, 255);
    // Green has six bits in this format, steps of about 4, hence the tolerance.
    EXPECT_NEAR(c.g, 128, 4);
    EXPECT_EQ(c.b, 0);
    texture->release();
}

TEST_F(Texture2DTest, WithoutAContextTheUploadWaitsForTheFirstDraw) {
    Image* image = oneColourImage(2, 2, Color4B(0, 255, 0, 255));
    auto* texture = new Texture2D();
    ASSERT_EQ(GLContext::getCurrent(), nullptr);
    ASSERT_TRUE(texture->initWithImage(image));
    image->release();
    // A zero name means no GL texture exists yet. The image is already released, so the texture
    // itself must hold the pixels until the draw below.
    EXPECT_EQ(texture->getName(), 0u);
    {
        GLHarness gl;
        ASSERT_TRUE(gl.ok());
        EXPECT_EQ(drawnAt(gl, texture), Color4B(0, 255, 0, 255));
        // Released inside the block, while the harness's context still exists to delete the GL
        // texture in.
        texture->release();
    }
}

TEST_F(Texture2DTest, AnImageWithoutPixelsMakesNoTexture) {
    testing_support::LogCapture log;
    auto* empty = new Image();
    EXPECT_EQ(Texture2D::createWithImage(empty), nullptr);
    EXPECT_EQ(log.count("Texture2D"), 1);
    // Four bytes are one RGBA pixel, short of the 2 × 2 × 4 = 16 that the size below calls for.
    const uint8_t few[4] = {1, 2, 3, 4};
    Texture2D texture;
    EXPECT_FALSE(texture.initWithRGBA(few, sizeof(few), 2, 2, Texture2D::PixelFormat::RGBA8888, true));
    empty->release();
}

}  // namespace
