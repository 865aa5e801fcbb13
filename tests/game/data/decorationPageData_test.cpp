/*
 * Checks the record of a decorated cupcake: the pieces placed on it, the chosen background's index
 * and the background sprite. The pieces are held by a reference-counting list, while the
 * background is a plain pointer whose reference the record gives up in clear. Pieces carry their
 * own place, order, scale, rotation and picture name, from which later screens can rebuild them.
 */
#include "game/data/decorationPageData.h"

#include <gtest/gtest.h>

#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "game/decoration/FillMaterialModel.h"
#include "tests/game/data/CatalogueFolder.h"
#include "tests/support/EngineFixture.h"

namespace {

class DecorationPageDataTest : public testing_support::EngineFixture {
protected:
    // Pieces and backgrounds are loaded from real pictures, so the search path has to be set
    // before a test creates one.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({testing_support::assetFolder()});
        decorationPageData::clear();
    }
    void TearDown() override {
        // clear also takes a texture out of the cache, so it has to run before the cache is
        // destroyed.
        decorationPageData::clear();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
        EngineFixture::TearDown();
    }
};

TEST_F(DecorationPageDataTest, StartsBare) {
    EXPECT_TRUE(decorationPageData::eats.empty());
    EXPECT_EQ(decorationPageData::bgIndex, -1);
    EXPECT_EQ(decorationPageData::bgSprite, nullptr);
}

TEST_F(DecorationPageDataTest, ClearWithoutABackgroundResetsTheIndex) {
    decorationPageData::bgIndex = 2;
    decorationPageData::clear();
    EXPECT_EQ(decorationPageData::bgIndex, -1);
    EXPECT_EQ(decorationPageData::bgSprite, nullptr);
}

TEST_F(DecorationPageDataTest, ClearReleasesThePiecesAndTheBackground) {
    FillMaterialModel* candy = FillMaterialModel::create("PNG/decoration/candy/candy_1.png");
    FillMaterialModel* fruit = FillMaterialModel::create("PNG/decoration/fruit/fruit_2.png");
    ASSERT_NE(candy, nullptr);
    ASSERT_NE(fruit, nullptr);
    candy->retain();
    fruit->retain();
    decorationPageData::eats.pushBack(candy);
    decorationPageData::eats.pushBack(fruit);
    engine::Sprite* background = engine::Sprite::create("bg(1).jpg");
    ASSERT_NE(background, nullptr);
    background->retain();
    // The second retain is the record's share. Assigning the plain pointer below takes no
    // reference, yet clear releases one, so whoever sets bgSprite has to retain it first.
    background->retain();
    decorationPageData::bgSprite = background;
    decorationPageData::bgIndex = 1;
    step();
    // One reference is the test's and one the list's, since pushBack retains the piece.
    EXPECT_EQ(candy->getReferenceCount(), 2u);
    EXPECT_EQ(background->getReferenceCount(), 2u);
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    ASSERT_NE(cache->getTextureForKey("controlTip_bg.png"), nullptr);

    decorationPageData::clear();
    EXPECT_TRUE(decorationPageData::eats.empty());
    EXPECT_EQ(candy->getReferenceCount(), 1u);
    EXPECT_EQ(fruit->getReferenceCount(), 1u);
    EXPECT_EQ(background->getReferenceCount(), 1u);
    EXPECT_EQ(decorationPageData::bgSprite, nullptr);
    EXPECT_EQ(decorationPageData::bgIndex, -1);
    // The pieces' own texture has left the cache but lives on in the pieces.
    EXPECT_EQ(cache->getTextureForKey("controlTip_bg.png"), nullptr);
    // The two references are those of candy and fruit, which share this one texture; the cache's
    // own is gone.
    EXPECT_EQ(candy->getTexture()->getReferenceCount(), 2u);
    candy->release();
    fruit->release();
    background->release();
}

TEST_F(DecorationPageDataTest, APieceRecordsWhatTheLaterScreensRebuildFrom) {
    FillMaterialModel* piece = FillMaterialModel::create("PNG/decoration/candy/candy_3.png");
    ASSERT_NE(piece, nullptr);
    piece->setPosition({210.0f, 540.0f});
    piece->setLocalZOrder(4);
    piece->setScale(1.25f);
    piece->setRotation(-30.0f);
    EXPECT_STREQ(piece->getResourceName(), "PNG/decoration/candy/candy_3.png");
    ASSERT_NE(piece->getPicture(), nullptr);
    // The picture sits at the centre of the piece: half of 254 is 127 on both axes.
    EXPECT_EQ(piece->getPicture()->getPosition(), engine::Vec2(127.0f, 127.0f));
    EXPECT_EQ(piece->getContentSize(), engine::Size(254.0f, 254.0f));
    EXPECT_EQ(piece->getPosition(), engine::Vec2(210.0f, 540.0f));
    EXPECT_EQ(piece->getLocalZOrder(), 4);
    EXPECT_FLOAT_EQ(piece->getScale(), 1.25f);
    EXPECT_FLOAT_EQ(piece->getRotation(), -30.0f);

    // A picture that does not exist still makes a piece that names it.
    FillMaterialModel* missing = FillMaterialModel::create("PNG/decoration/none.png");
    ASSERT_NE(missing, nullptr);
    // A caller has to check getPicture for null, because create succeeds even when the picture
    // cannot be loaded.
    EXPECT_EQ(missing->getPicture(), nullptr);
    EXPECT_STREQ(missing->getResourceName(), "PNG/decoration/none.png");
}

}  // namespace
