/*
 * Checks how the cream index and the piping bag are kept between screens. addIcePageData has no
 * storage of its own here: it writes to PageData's shared maps, the index under "ice_index" and
 * the bag's texture, position and tag under "ice_tool" in three maps. The bag itself is not kept;
 * getAddTool builds a new one from those entries. The record holds one reference on the texture,
 * so the tests follow reference counts, calling step() to let auto-released bags go before they
 * count.
 */
#include "game/data/addIcePageData.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "game/data/PageData.h"
#include "game/widgets/TranslatnMoveSprite.h"
#include "tests/game/data/RecordTextures.h"
#include "tests/support/EngineFixture.h"

using testing_support::solidTexture;

namespace {

class AddIcePageDataTest : public testing_support::EngineFixture {
protected:
    // The maps are static, so they are emptied before each test as well as after it; this also
    // releases a texture still recorded.
    void SetUp() override {
        EngineFixture::SetUp();
        PageData::clear();
    }
    void TearDown() override {
        PageData::clear();
        EngineFixture::TearDown();
    }
    /// A bag showing `texture`, at `position` with `tag`; auto-released.
    static TranslatnMoveSprite* bag(engine::Texture2D* texture, engine::Vec2 position, int tag) {
        TranslatnMoveSprite* sprite = TranslatnMoveSprite::createWithTex(texture);
        sprite->setPosition(position);
        sprite->setTag(tag);
        return sprite;
    }
};

TEST_F(AddIcePageDataTest, TheCreamIndexIsReplacedAndReadsMinusOneWhenAbsent) {
    EXPECT_EQ(addIcePageData::getIceIndex(), -1);
    addIcePageData::saveIceIndex(3);
    addIcePageData::saveIceIndex(5);
    EXPECT_EQ(addIcePageData::getIceIndex(), 5);
    // The key is checked as a literal because the maps are shared, and an entry under another key
    // would not be found by code that reads them directly.
    EXPECT_EQ(PageData::intData.at("ice_index"), 5);
    EXPECT_EQ(addIcePageData::ice_key, "ice_index");
    EXPECT_EQ(addIcePageData::tool_key, "ice_tool");
    // Reading an absent cream makes no entry.
    PageData::intData.clear();
    EXPECT_EQ(addIcePageData::getIceIndex(), -1);
    EXPECT_TRUE(PageData::intData.empty());
}

TEST_F(AddIcePageDataTest, ClearDropsTheBagAndKeepsTheCream) {
    engine::Texture2D* texture = solidTexture(8, 8, 200);
    addIcePageData::saveIceIndex(4);
    addIcePageData::saveAddTool(bag(texture, {120.0f, 300.0f}, 7));
    step();
    // One reference is the test's and one the record's; the bag's own went with the frame.
    EXPECT_EQ(texture->getReferenceCount(), 2u);

    addIcePageData::clear();
    EXPECT_EQ(texture->getReferenceCount(), 1u);
    EXPECT_TRUE(PageData::picPath.empty());
    // intData holds both the tag and the cream index, so clear has to remove one key and not empty
    // the map. PageData::clear below empties it whole.
    EXPECT_EQ(PageData::positionData.count("ice_tool"), 0u);
    EXPECT_EQ(PageData::intData.count("ice_tool"), 0u);
    EXPECT_EQ(addIcePageData::getAddTool(), nullptr);
    EXPECT_EQ(addIcePageData::getIceIndex(), 4);

    // PageData::clear takes the cream too.
    PageData::clear();
    EXPECT_EQ(addIcePageData::getIceIndex(), -1);
    texture->release();
}

TEST_F(AddIcePageDataTest, SavingABagHoldsOneReferenceOnItsTextureOnly) {
    engine::Texture2D* first = solidTexture(8, 8, 10);
    engine::Texture2D* second = solidTexture(8, 8, 250);
    TranslatnMoveSprite* firstBag = bag(first, {100.0f, 200.0f}, 1);
    TranslatnMoveSprite* secondBag = bag(second, {300.0f, 400.0f}, 2);
    // The live bags hold references too, so the counts are compared with their values before the
    // save.
    const unsigned firstBefore = first->getReferenceCount();
    const unsigned secondBefore = second->getReferenceCount();

    addIcePageData::saveAddTool(firstBag);
    EXPECT_EQ(first->getReferenceCount(), firstBefore + 1);

    addIcePageData::saveAddTool(secondBag);
    // Replacing the record gives back the reference on the old texture; otherwise this count would
    // stay one higher and the texture would never be freed.
    EXPECT_EQ(first->getReferenceCount(), firstBefore);
    EXPECT_EQ(second->getReferenceCount(), secondBefore + 1);
    EXPECT_EQ(PageData::picPath.size(), 1u);
    EXPECT_EQ(PageData::picPath.at("ice_tool"), second);
    EXPECT_EQ(PageData::positionData.at("ice_tool"), engine::Vec2(300.0f, 400.0f));
    EXPECT_EQ(PageData::intData.at("ice_tool"), 2);

    // Once the bags are gone, the record's reference is the only one besides ours.
    step();
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(second->getReferenceCount(), 2u);
    first->release();
    second->release();
}

TEST_F(AddIcePageDataTest, SavingTheSameBagTwiceKeepsItsTextureAlive) {
    engine::Texture2D* texture = solidTexture(8, 8, 120);
    TranslatnMoveSprite* sprite = bag(texture, {50.0f, 60.0f}, 3);
    // Without this the sprite would go with the next frame; with it the test owns the sprite until
    // the release below.
    sprite->retain();
    step();
    // Only the bag and the record will hold the texture.
    texture->release();
    addIcePageData::saveAddTool(sprite);
    EXPECT_EQ(texture->getReferenceCount(), 2u);
    sprite->setPosition({70.0f, 80.0f});
    addIcePageData::saveAddTool(sprite);
    // Still the bag and the record. A count of 3 would mean that the second save left the first
    // one's reference behind, and 1 that the record had lost its own.
    EXPECT_EQ(texture->getReferenceCount(), 2u);
    EXPECT_EQ(PageData::picPath.at("ice_tool"), texture);
    EXPECT_EQ(PageData::positionData.at("ice_tool"), engine::Vec2(70.0f, 80.0f));

    // The bag goes; the record alone keeps the texture, and a bag rebuilt from it shows it.
    sprite->release();
    EXPECT_EQ(texture->getReferenceCount(), 1u);
    TranslatnMoveSprite* rebuilt = addIcePageData::getAddTool();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->getTexture(), texture);
    // Saving a bag that shows the recorded texture is the same case again.
    addIcePageData::saveAddTool(rebuilt);
    // The rebuilt bag and the record hold one each. After the frame only the record's is left, and
    // PageData::clear in TearDown gives that up, which is why the test does not release the
    // texture at its end.
    EXPECT_EQ(texture->getReferenceCount(), 2u);
    step();
    EXPECT_EQ(texture->getReferenceCount(), 1u);
}

TEST_F(AddIcePageDataTest, NullChangesNothing) {
    engine::Texture2D* texture = solidTexture(8, 8, 60);
    addIcePageData::saveAddTool(bag(texture, {10.0f, 20.0f}, 9));
    addIcePageData::saveAddTool(nullptr);
    EXPECT_EQ(PageData::picPath.at("ice_tool"), texture);
    EXPECT_EQ(PageData::positionData.at("ice_tool"), engine::Vec2(10.0f, 20.0f));
    EXPECT_EQ(PageData::intData.at("ice_tool"), 9);
    step();
    // This drops only the test's reference; the record's goes in TearDown.
    texture->release();
}

TEST_F(AddIcePageDataTest, EachGetAddToolIsANewBagLikeTheSavedOne) {
    EXPECT_EQ(addIcePageData::getAddTool(), nullptr);
    engine::Texture2D* texture = solidTexture(16, 12, 180);
    addIcePageData::saveAddTool(bag(texture, {222.0f, 333.0f}, 42));
    step();

    TranslatnMoveSprite* a = addIcePageData::getAddTool();
    TranslatnMoveSprite* b = addIcePageData::getAddTool();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Each call makes a separate sprite, so moving or removing one leaves the other and the record
    // alone.
    EXPECT_NE(a, b);
    for (TranslatnMoveSprite* sprite : {a, b}) {
        EXPECT_EQ(sprite->getTexture(), texture);
        EXPECT_EQ(sprite->getPosition(), engine::Vec2(222.0f, 333.0f));
        EXPECT_EQ(sprite->getTag(), 42);
        // The size is not recorded; it follows from the 16 by 12 texture.
        EXPECT_EQ(sprite->getContentSize(), engine::Size(16.0f, 12.0f));
    }
    // Auto-released: they go with the frame, and the record keeps its texture.
    step();
    EXPECT_EQ(texture->getReferenceCount(), 2u);
    EXPECT_EQ(PageData::picPath.at("ice_tool"), texture);
    texture->release();
}

}  // namespace
