/*
 * Covers small helpers for sprites, background textures and points. The file tests load a tiny
 * picture written to a temporary folder, and check that the loaders leave the shared cache alone
 * or choose their own pixel format, and that a missing file gives null. The point tests need no
 * files: they parse text into coordinates and test points against a scaled node.
 */
#include "framework/TrellisHelper.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "framework/InitBgImage.h"

using namespace engine;

namespace {

class TrellisHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/trellis-XXXXXX";
        folder = mkdtemp(pattern);
        picture = folder + "/face 1.png";
        // A picture 8 wide and 4 high with four bytes per pixel, so 128 bytes.
        std::vector<uint8_t> rgba(8 * 4 * 4, 200);
        Image* image = new Image();
        ASSERT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), 8, 4));
        ASSERT_TRUE(image->saveToFile(picture, false));
        image->release();
    }
    void TearDown() override {
        // Autoreleased sprites and textures are let go first, while the engine objects they may
        // depend on still exist.
        AutoreleasePool::getInstance().clear();
        Director::destroyInstance();
        std::filesystem::remove_all(folder);
    }
    std::string folder;
    std::string picture;
};

TEST_F(TrellisHelperTest, NoCacheSpritesBypassTheTextureCacheAndMissingFilesGiveNull) {
    Sprite* sprite = TrellisHelper::spriteCreateWithNoCache(picture);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 4));
    // The sprite works, yet its path is unknown to the cache, so the cache does not keep the
    // picture in memory.
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(picture), nullptr);
    EXPECT_EQ(TrellisHelper::spriteCreateWithNoCache(folder + "/missing.png"), nullptr);
}

TEST_F(TrellisHelperTest, BackgroundsAreSixteenBitTexturesOfTheirOwn) {
    Texture2D* texture = InitBgImage::getInstance()->crateBgTexNoCache(picture);
    ASSERT_NE(texture, nullptr);
    // RGB565 takes two bytes per pixel instead of four, at the price of having no alpha.
    EXPECT_EQ(texture->getPixelFormat(), Texture2D::PixelFormat::RGB565);
    EXPECT_EQ(InitBgImage::getInstance()->crateBgTexNoCache(folder + "/missing.jpg"), nullptr);
}

// Numbers after the second are ignored, and a missing one counts as 0, so "7" gives (7, 0) and
// empty text the origin.
TEST(TrellisHelperPoints, StringToPointReadsTheFirstTwoNumbers) {
    EXPECT_EQ(TrellisHelper::stringToPoint("12.5,40", ","), Vec2(12.5f, 40));
    EXPECT_EQ(TrellisHelper::stringToPoint("3,4,5", ","), Vec2(3, 4));
    EXPECT_EQ(TrellisHelper::stringToPoint("7", ","), Vec2(7, 0));
    EXPECT_EQ(TrellisHelper::stringToPoint("", ","), Vec2(0, 0));
}

TEST(TrellisHelperPoints, PointInNodeUsesTheContentRectangleThroughTheTransform) {
    Node* node = Node::create();
    node->setContentSize(Size(10, 20));
    node->setPosition(100, 100);
    node->setScale(2.0f);
    // At scale 2 the 10 by 20 node covers 100 to 120 across and 100 to 140 up. The point (120,
    // 140) maps back to (10, 20), exactly the far corner, which still counts as inside; an x of
    // 121 maps to 10.5 and falls out.
    EXPECT_TRUE(TrellisHelper::isPointInNode(node, Vec2(100, 100)));
    EXPECT_TRUE(TrellisHelper::isPointInNode(node, Vec2(120, 140)));
    EXPECT_FALSE(TrellisHelper::isPointInNode(node, Vec2(121, 140)));
    EXPECT_FALSE(TrellisHelper::isPointInNode(nullptr, Vec2(0, 0)));
    AutoreleasePool::getInstance().clear();
    Director::destroyInstance();
}

}  // namespace
