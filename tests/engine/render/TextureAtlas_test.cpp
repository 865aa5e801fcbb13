/*
 * Checks that small textures share atlas pages without a visible difference. Textures are made
 * from a colour function, packed or not according to a static switch, and drawn scaled and turned
 * so that a packed one can be compared pixel by pixel with a separate copy. Pages live as long as
 * the textures in them, so page counts depend on when the autorelease pool is emptied.
 */
#include "engine/render/detail/TextureAtlas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "tests/support/GLFixture.h"

using namespace engine;
using engine::detail::TextureAtlas;
using testing_support::GLFixture;
using testing_support::Pixels;

namespace {

// An auto-released, linearly sampled texture whose straight colour is `pixel(x, y)`.
template <typename F>
Texture2D* picture(int w, int h, F pixel) {
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Color4B c = pixel(x, y);
            uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    auto* image = new Image();
    image->initWithRawData(rgba.data(), rgba.size(), w, h);
    Texture2D* t = Texture2D::createWithImage(image);
    image->release();
    return t;
}

Texture2D* solid(int w, int h, Color4B c) {
    return picture(w, h, [c](int, int) { return c; });
}

// A gradient with a soft round edge: linear sampling across it shows any texel read from outside.
Color4B art(int x, int y, int w, int h) {
    // Offsets from the centre are doubled so that they stay whole numbers. For 40 × 30 the corner
    // gives 39² + 29² = 2362, not below 1200, so its alpha is 60.
    int dx = 2 * x - w + 1;
    int dy = 2 * y - h + 1;
    bool inside = dx * dx + dy * dy < w * h;
    // Both sides must be at least 2, or the division is by zero.
    return Color4B(uint8_t(x * 255 / (w - 1)), uint8_t(y * 255 / (h - 1)), 90, inside ? 255 : 60);
}

int maxChannelDifference(const Pixels& a, const Pixels& b) {
    // Pictures of different size get 256, more than two bytes can differ by, so they fail the
    // limits set by the callers.
    if (a.rgba.size() != b.rgba.size()) return 256;
    int worst = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) worst = std::max(worst, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
    return worst;
}

class TextureAtlasTest : public GLFixture {
protected:
    void TearDown() override {
        // The switch is static and would stay off for later tests if one ended with it off.
        TextureAtlas::setEnabled(true);
        GLFixture::TearDown();
    }

    // The picture drawn scaled and turned, so that sampling reaches its edges.
    Pixels drawn(Texture2D* t, float scale, float rotation) {
        Sprite* s = Sprite::createWithTexture(t);
        s->setPosition(64.0f, 64.0f);
        s->setScale(scale);
        s->setRotation(rotation);
        return renderNodePixels(s, 128, 128);
    }
};

TEST_F(TextureAtlasTest, SmallPicturesShareAPageAndBigOnesKeepTheirOwn) {
    Texture2D* a = solid(30, 20, Color4B(255, 0, 0, 255));
    Texture2D* b = solid(200, 160, Color4B(0, 255, 0, 255));
    Texture2D* big = solid(600, 40, Color4B(0, 0, 255, 255));
    EXPECT_TRUE(a->isPacked());
    EXPECT_TRUE(b->isPacked());
    EXPECT_FALSE(big->isPacked());
    EXPECT_EQ(a->getName(), b->getName());
    EXPECT_NE(big->getName(), a->getName());
    EXPECT_EQ(TextureAtlas::pageCount(), 1);
    // The maps place them apart inside the page.
    const Texture2D::TexCoordMap& ma = a->getTexCoordMap();
    const Texture2D::TexCoordMap& mb = b->getTexCoordMap();
    EXPECT_FLOAT_EQ(ma.scaleU, 30.0f / TextureAtlas::kPageSize);
    // Blocks may lie side by side or one above the other, so it is enough that one offset differs.
    EXPECT_FALSE(ma.offsetU == mb.offsetU && ma.offsetV == mb.offsetV);
}

TEST_F(TextureAtlasTest, APackedPictureDrawsAsItsOwnTextureWould) {
    // Neighbours of another colour in the page must not bleed into the picture's edges.
    Texture2D* neighbour = solid(64, 64, Color4B(0, 255, 0, 255));
    struct Case {
        int w, h;
        float scale, rotation;
    };
    const Case cases[] = {{40, 30, 1.0f, 0.0f}, {40, 30, 3.0f, 0.0f}, {17, 23, 2.5f, 33.0f}, {64, 64, 0.7f, 90.0f}};
    for (const Case& c : cases) {
        auto pixel = [&c](int x, int y) { return art(x, y, c.w, c.h); };
        Texture2D* packed = picture(c.w, c.h, pixel);
        ASSERT_TRUE(packed->isPacked());
        // Packing is decided when a texture is made, so turning the switch off around this one
        // call gives an unpacked twin, while the packed one stays where it is.
        TextureAtlas::setEnabled(false);
        Texture2D* own = picture(c.w, c.h, pixel);
        TextureAtlas::setEnabled(true);
        ASSERT_FALSE(own->isPacked());
        Pixels p = drawn(packed, c.scale, c.rotation);
        Pixels o = drawn(own, c.scale, c.rotation);
        // Coordinates into the page round apart from the picture's own by far below a texel.
        EXPECT_LE(maxChannelDifference(p, o), 1) << c.w << "x" << c.h << " scale " << c.scale;
        EXPECT_GT(p.countOpaque(0), 0);
    }
    EXPECT_TRUE(neighbour->isPacked());
}

TEST_F(TextureAtlasTest, FreedBlocksAreReusedAndAnEmptyPageGoes) {
    for (int round = 0; round < 20; ++round) {
        std::vector<Texture2D*> held;
        for (int i = 0; i < 40; ++i) {
            Texture2D* t = solid(20 + i * 3, 10 + i * 2, Color4B(uint8_t(i * 6), 0, 0, 255));
            t->retain();
            held.push_back(t);
        }
        EXPECT_LE(TextureAtlas::pageCount(), 3) << "round " << round;
        for (Texture2D* t : held) t->release();
        // The textures still have the pool's reference after the release above, so their blocks
        // are freed and the pages go when the pool is cleared. A block left behind would keep the
        // count above zero.
        AutoreleasePool::getInstance().clear();
        EXPECT_EQ(TextureAtlas::pageCount(), 0) << "round " << round;
    }
}

TEST_F(TextureAtlasTest, NearestSamplingMovesThePictureOutKeepingItsPixels) {
    AutoreleasePool::getInstance().clear();
    Texture2D* t = picture(8, 6, [](int x, int y) { return Color4B(uint8_t(x * 30), uint8_t(y * 40), 7, 255); });
    ASSERT_TRUE(t->isPacked());
    // At scale 1 the 8 × 6 picture, centred on (64, 64), has its texels exactly on the target's
    // pixels. Linear and nearest sampling then agree, which is why no difference at all is allowed
    // below.
    Pixels before = drawn(t, 1.0f, 0.0f);
    t->setAliasTexParameters();
    EXPECT_FALSE(t->isPacked());
    EXPECT_EQ(TextureAtlas::pageCount(), 0);
    Pixels after = drawn(t, 1.0f, 0.0f);
    EXPECT_EQ(maxChannelDifference(before, after), 0);
}

}  // namespace
