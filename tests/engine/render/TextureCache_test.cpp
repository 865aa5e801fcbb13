/*
 * Exercises the texture cache against real PNG files that the tests write into a temporary folder.
 * The fixture points the FileUtils search path at that folder, so short names such as "cream.png"
 * resolve there, and the tests then load through the cache, through a sprite or through a sprite
 * frame. Reference counts show who still holds a texture: a count of 1 means the cache alone, and
 * a sprite's frame adds another.
 */
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/GLFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using testing_support::GLFixture;

namespace {

class TextureCacheTest : public GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        // Must come before a test loads by short name, since relative names are looked up in this
        // folder.
        FileUtils::getInstance()->setSearchPaths({folder.path()});
    }
    void TearDown() override {
        GLFixture::TearDown();
        // Drops the search path together with the singleton, so the temporary folder's path does
        // not carry over into later tests.
        FileUtils::destroyInstance();
    }
    // Writes a w × h PNG of one straight-alpha colour under the folder.
    std::string writePng(const std::string& name, int w, int h, Color4B c) {
        // Four bytes a pixel, so a 3 × 2 picture takes 24 bytes.
        std::vector<uint8_t> rgba(size_t(w * h) * 4);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = c.r;
            rgba[i + 1] = c.g;
            rgba[i + 2] = c.b;
            rgba[i + 3] = c.a;
        }
        std::string full = folder / name;
        // The name may contain a subfolder: "choose cup/in cline.png" needs "choose cup" to exist
        // before saving. For a bare name this is the temporary folder itself.
        FileUtils::getInstance()->createDirectory(full.substr(0, full.rfind('/')));
        Image* image = new Image();
        EXPECT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), w, h));
        EXPECT_TRUE(image->saveToFile(folder / name, false));
        image->release();
        return name;
    }

    testing_support::TempFolder folder;
    // Fetched while the fixture is being constructed, which is before SetUp runs.
    TextureCache* cache = TextureCache::getInstance();
};

TEST_F(TextureCacheTest, SharesOneTexturePerPathWithSpaces) {
    writePng("choose cup/in cline.png", 3, 2, Color4B(0, 255, 0, 255));
    Texture2D* a = cache->addImage("choose cup/in cline.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getContentSize(), Size(3.0f, 2.0f));
    EXPECT_EQ(cache->addImage("choose cup/in cline.png"), a);
    // The full path must lead to the same entry as the short name, or one file would be loaded
    // twice.
    EXPECT_EQ(cache->addImage(folder / "choose cup/in cline.png"), a);
    EXPECT_EQ(cache->getTextureForKey("choose cup/in cline.png"), a);
    EXPECT_EQ(a->getReferenceCount(), 1u);  // only the cache holds it
}

TEST_F(TextureCacheTest, AMissingOrBrokenPictureIsNullWithOneLogLine) {
    testing_support::LogCapture log;
    EXPECT_EQ(cache->addImage("nowhere.png"), nullptr);
    EXPECT_EQ(log.count("TextureCache"), 1);
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
    // A correct PNG signature followed by junk, so the file looks like a PNG at first and fails in
    // decoding.
    folder.write("broken.png", "\x89PNG\r\n\x1a\n not really");
    log.clear();
    EXPECT_EQ(cache->addImage("broken.png"), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, ARemovedTextureStaysAliveWhileASpriteUsesIt) {
    writePng("cream.png", 2, 2, Color4B(255, 0, 0, 255));
    Sprite* s = Sprite::create("cream.png");
    ASSERT_NE(s, nullptr);
    Texture2D* texture = s->getTexture();
    EXPECT_EQ(texture->getReferenceCount(), 2u);  // the cache and the sprite's frame
    cache->removeTexture(texture);
    EXPECT_EQ(cache->getTextureForKey("cream.png"), nullptr);
    EXPECT_EQ(texture->getReferenceCount(), 1u);
    s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    EXPECT_EQ(renderNodePixels(s, 2, 2).at(1, 1), Color4B(255, 0, 0, 255));
    // A new load makes a new texture rather than reviving the dropped entry.
    Texture2D* reloaded = cache->addImage("cream.png");
    ASSERT_NE(reloaded, nullptr);
    // Comparing addresses is meaningful here because the sprite keeps the old texture alive, so
    // its memory cannot be reused for the new one.
    EXPECT_NE(reloaded, texture);
}

TEST_F(TextureCacheTest, RemoveUnusedDropsOnlyWhatNothingElseHolds) {
    writePng("used.png", 1, 1, Color4B(0, 0, 255, 255));
    writePng("unused.png", 1, 1, Color4B(0, 0, 255, 255));
    Sprite* s = Sprite::create("used.png");
    ASSERT_NE(cache->addImage("unused.png"), nullptr);
    EXPECT_EQ(cache->getTextureCount(), 2u);
    // The sprite's frame keeps used.png at two references, while unused.png has just the cache's
    // own and goes.
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureCount(), 1u);
    EXPECT_EQ(cache->getTextureForKey("used.png"), s->getTexture());
    EXPECT_EQ(cache->getTextureForKey("unused.png"), nullptr);
}

TEST_F(TextureCacheTest, AFrameFromAFileGoesThroughTheCache) {
    writePng("tip.png", 4, 4, Color4B(0, 255, 0, 255));
    SpriteFrame* frame = SpriteFrame::create("tip.png", Rect(0.0f, 0.0f, 2.0f, 2.0f));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), cache->getTextureForKey("tip.png"));
    // The size follows the requested 2 × 2 rectangle, not the 4 × 4 picture.
    EXPECT_EQ(frame->getOriginalSize(), Size(2.0f, 2.0f));
    EXPECT_EQ(SpriteFrame::create("missing.png", Rect(0, 0, 1, 1)), nullptr);
}

}  // namespace
