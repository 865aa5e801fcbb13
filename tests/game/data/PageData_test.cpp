/*
 * Checks the records that the steps of making one cupcake leave behind, and PageData::clear, which
 * resets them together. The one call empties the shared maps and also resets the tool, pan, cream
 * and decoration records, giving up the references they hold. Flavor and GameData stay outside
 * that reset, so the fixture restores them itself.
 */
#include "game/data/PageData.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "game/data/BlendToolData.h"
#include "game/data/Flavor.h"
#include "game/data/GameData.h"
#include "game/data/addCupPanData.h"
#include "game/data/addIcePageData.h"
#include "game/data/decorationPageData.h"
#include "game/widgets/TranslatnMoveSprite.h"
#include "tests/game/data/CatalogueFolder.h"
#include "tests/game/data/RecordTextures.h"
#include "tests/support/EngineFixture.h"

namespace {

class PageDataTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({testing_support::assetFolder()});
        Flavor::destroyInstance();
        PageData::clear();
    }
    void TearDown() override {
        // clear comes first because it gives up recorded textures and pieces while the texture
        // cache still exists. It also leaves six -1 entries in cupIndex, so the vector is emptied
        // after it.
        PageData::clear();
        addCupPanData::cupIndex.clear();
        GameData::curentPeopleIndex.clear();
        GameData::ajustPeopleIndex = 1;
        Flavor::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
        EngineFixture::TearDown();
    }
};

TEST_F(PageDataTest, TheStirringToolStartsAndClearsToTheHandImpeller) {
    EXPECT_EQ(BlendToolData::toolIndex, 0);
    BlendToolData::toolIndex = 1;
    BlendToolData::clear();
    EXPECT_EQ(BlendToolData::toolIndex, 0);
}

/// Everything one cupcake leaves in the records, then the reset that the
/// title screen and the party screen run.
TEST_F(PageDataTest, ClearResetsEveryStepRecordButNotTheFlavourOrGameData) {
    engine::Texture2D* bagTexture = testing_support::solidTexture(8, 8, 90);
    addIcePageData::saveIceIndex(2);
    addIcePageData::saveAddTool(TranslatnMoveSprite::createWithTex(bagTexture));
    PageData::intData["other"] = 5;
    PageData::positionData["other"] = engine::Vec2(1.0f, 2.0f);
    BlendToolData::toolIndex = 1;
    // Seven entries, one more than the pan has holes, show that clear sets the size as well as the
    // values.
    addCupPanData::cupIndex = {0, 1, 2, 3, 4, 5, 6};
    FillMaterialModel* piece = FillMaterialModel::create("PNG/decoration/candy/candy_1.png");
    // This extra reference keeps the piece alive after clear, so that its count can still be read.
    piece->retain();
    decorationPageData::eats.pushBack(piece);
    decorationPageData::bgIndex = 3;
    Flavor::getInstance()->setFlavor(6);
    GameData::setPeopleIndex({2, 3, 1});
    GameData::ajustPeopleIndex = 3;
    step();
    // After the frame the auto-released bag is gone, which leaves the test's reference and the
    // record's.
    EXPECT_EQ(bagTexture->getReferenceCount(), 2u);

    PageData::clear();
    EXPECT_TRUE(PageData::intData.empty());
    EXPECT_TRUE(PageData::positionData.empty());
    EXPECT_TRUE(PageData::picPath.empty());
    EXPECT_EQ(bagTexture->getReferenceCount(), 1u);
    EXPECT_EQ(addIcePageData::getIceIndex(), -1);
    EXPECT_EQ(addIcePageData::getAddTool(), nullptr);
    EXPECT_EQ(BlendToolData::toolIndex, 0);
    EXPECT_EQ(addCupPanData::cupIndex, std::vector<int>(6, -1));
    EXPECT_TRUE(decorationPageData::eats.empty());
    EXPECT_EQ(piece->getReferenceCount(), 1u);
    EXPECT_EQ(decorationPageData::bgIndex, -1);
    // Left alone.
    EXPECT_EQ(Flavor::getInstance()->getFlavor(), 6);
    EXPECT_EQ(GameData::getPeopleIndex(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(GameData::ajustPeopleIndex, 3);
    piece->release();
    bagTexture->release();
}

}  // namespace
