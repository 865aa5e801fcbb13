/*
 * Checks IapCategory, which answers names, icons, item paths and sprites for nine numbered
 * decoration categories read from a plist. It remembers a current category: asking for icons by
 * key or by number, or calling setCurenCategory, moves it, while getDecPath, getCategoryName and
 * createSprite only read it when they are given -1. Bad keys and numbers answer an empty value or
 * null, add a log line and leave the current category as it was. Each test starts with new
 * singletons over a fixture plist written to a folder of its own.
 */
#include "game/data/IapCategory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "framework/RWVisibleRect.h"
#include "game/data/Category.h"
#include "game/data/DecorationReader.h"
#include "tests/game/data/CatalogueFolder.h"
#include "tests/game/data/DecorationFixture.h"
#include "tests/support/EngineFixture.h"

using testing_support::CatalogueFolder;

namespace {

class IapCategoryTest : public testing_support::EngineFixture {
protected:
    // Both singletons are dropped first so that neither the entries nor the current category of an
    // earlier test carry over, and the plist is in place before a test first asks for a category.
    void SetUp() override {
        EngineFixture::SetUp();
        DecorationReader::destroyInstance();
        SingleTon<IapCategory>::destroyInstance();
        folder.writePlist("plist/decoration.plist", testing_support::decorationFixture());
    }
    void TearDown() override {
        SingleTon<IapCategory>::destroyInstance();
        DecorationReader::destroyInstance();
        engine::TextureCache::destroyInstance();
        EngineFixture::TearDown();
    }
    IapCategory* categories() { return SingleTon<IapCategory>::getInstance(); }

    CatalogueFolder folder;
};

TEST_F(IapCategoryTest, NineNamesInNumberOrderWithTheBackgroundsSixth) {
    const std::vector<std::string> expected = {"dec_icon_candy", "dec_icon_friut", "dec_icon_sprinkle",
                                               "dec_icon_material", "dec_icon_h-decorate", "CheckBox_8",
                                               "flavor", "cream", "cupcakePan"};
    EXPECT_EQ(categories()->getCategoryNames(), expected);
    // Names are found by position, so the backgrounds' key has to stay at index 5; inserting a
    // name before it would shift the number of each one after it.
    EXPECT_EQ(categories()->getCategoryNames()[5], Category::category_bg);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(category_name[i], expected[size_t(i)]);
}

TEST_F(IapCategoryTest, NoCategoryIsCurrentAtFirst) {
    EXPECT_EQ(categories()->getCurrentCateGory(), -1);
    log.clear();
    EXPECT_EQ(categories()->getDecPath(0, -1), "");
    EXPECT_EQ(categories()->getCategoryName(-1), "");
    EXPECT_TRUE(categories()->getIconPath(-1).empty());
    EXPECT_EQ(categories()->createSprite(0, -1), nullptr);
    // One line for each of the four calls above, so none of them fails silently or logs twice.
    EXPECT_EQ(log.count("no category is current"), 4);
    EXPECT_EQ(categories()->getCurrentCateGory(), -1);
}

TEST_F(IapCategoryTest, ChoosingCreamByKeyMakesItCurrent) {
    EXPECT_EQ(categories()->getIconPath("cream").size(), 6u);
    EXPECT_EQ(categories()->getCurrentCateGory(), 7);
    // Item numbers count from 0 while the cream files in the fixture count from 1, so item 3 is
    // cream_4.
    EXPECT_EQ(categories()->getDecPath(3, -1), "dec/cream_4.png");
    EXPECT_EQ(categories()->getCategoryName(-1), "cream");
    // An explicit number does not move the current category.
    EXPECT_EQ(categories()->getDecPath(0, 0), "dec/candy_1.png");
    EXPECT_EQ(categories()->getCategoryName(-1), "cream");
}

// "extra" has an entry in the fixture plist but is not among the nine names. Its icons can be
// answered, yet it has no number that could become current.
TEST_F(IapCategoryTest, AKeyOutsideTheNineLeavesTheCurrentCategoryButStillAnswers) {
    categories()->setCurenCategory(Category::category_candy);
    EXPECT_EQ(categories()->getCurrentCateGory(), 0);
    const std::vector<std::string> extra = {"icon/extra_1.png", "icon/extra_2.png"};
    EXPECT_EQ(categories()->getIconPath("extra"), extra);
    EXPECT_EQ(categories()->getCurrentCateGory(), 0);
    log.clear();
    EXPECT_TRUE(categories()->getIconPath("nothing").empty());
    EXPECT_EQ(log.count("no category \"nothing\""), 1);
    categories()->setCurenCategory("nothing");
    EXPECT_EQ(categories()->getCurrentCateGory(), 0);
}

struct NumberCase {
    const char* name;
    int category;
};

TEST_F(IapCategoryTest, ANumberThatNamesNoCategoryAnswersEmptyAndKeepsTheCurrentOne) {
    // Valid numbers run from 0 to 8, so 9 is the first one past the end. -2 is the first below -1,
    // which has a meaning of its own.
    const NumberCase cases[] = {{"nine", 9}, {"large", 1000}, {"minus two", -2}, {"smallest", INT32_MIN}};
    // Sprinkle is number 2, so a wrong fall back to -1 or to 0 would show in the last check of the
    // loop.
    categories()->setCurenCategory(Category::category_sprinkle);
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        EXPECT_TRUE(categories()->getIconPath(c.category).empty());
        EXPECT_EQ(categories()->getDecPath(0, c.category), "");
        EXPECT_EQ(categories()->getCategoryName(c.category), "");
        EXPECT_EQ(categories()->createSprite(0, c.category), nullptr);
        EXPECT_EQ(log.count("no category number " + std::to_string(c.category)), 4);
        EXPECT_EQ(categories()->getCurrentCateGory(), 2);
    }
}

TEST_F(IapCategoryTest, ChoosingByNumberMakesThatCategoryCurrent) {
    const std::vector<std::string> cups = {"icon/cup_0.png", "icon/cup_1.png", "icon/cup_2.png",
                                           "icon/cup_3.png", "icon/cup_4.png", "icon/cup_5.png"};
    // Asking for icons by number selects the category just as asking by key does.
    EXPECT_EQ(categories()->getIconPath(8), cups);
    EXPECT_EQ(categories()->getCurrentCateGory(), 8);
    // −1 stands for the current one and leaves it current.
    EXPECT_EQ(categories()->getIconPath(-1), cups);
    EXPECT_EQ(categories()->getCurrentCateGory(), 8);
    // The current category is never reset, whatever else is asked.
    EXPECT_EQ(categories()->getDecPath(2, 1), "dec/fruit_7.png");
    EXPECT_EQ(categories()->getCurrentCateGory(), 8);
}

TEST_F(IapCategoryTest, CategoryIconListsCoverTheFirstSevenCategories) {
    const std::vector<std::string> icons = categories()->getCategory();
    const std::vector<std::string> highlighted = categories()->getCategory_h();
    // Numbers 0 to 6 are covered; cream (7) and cupcakePan (8) are not in these lists. An index in
    // either list is therefore also the category number, which is why a category without an icon
    // keeps its place as "" and is not skipped.
    ASSERT_EQ(icons.size(), 7u);
    ASSERT_EQ(highlighted.size(), 7u);
    EXPECT_EQ(icons[0], "cat/candy.png");
    EXPECT_EQ(highlighted[0], "cat/candy_h.png");
    // The fixture gives icons to candy only; the others answer "" in their places.
    for (size_t i = 1; i < 7; ++i) {
        EXPECT_EQ(icons[i], "") << i;
        EXPECT_EQ(highlighted[i], "") << i;
    }
}

// The -1 makes createSprite use the category chosen on the line before. Order and position come
// from that category's entry, not from the item, and the sprite is named after the category's key.
TEST_F(IapCategoryTest, ASpriteOfAnItemSitsAtItsCategorysPlace) {
    categories()->setCurenCategory(Category::category_cupcakePan);
    engine::Sprite* cup = categories()->createSprite(2, -1);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->getLocalZOrder(), 7);
    EXPECT_EQ(cup->getName(), "cupcakePan");
    EXPECT_EQ(cup->getPosition(), namespaceRW::RWVisibleRect::getRealPoint(100.5f, -20.0f));
    // Its texture is its own, not the cache's.
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("PNG/loading/Paper cups/paper-cups_2.png"),
              nullptr);
    // An item whose picture does not exist gives no sprite.
    log.clear();
    // Item 0 of candy does have a path in the plist, so it is the failed load of the picture that
    // gives null here, not a bad number.
    EXPECT_EQ(categories()->createSprite(0, 0), nullptr);
    EXPECT_EQ(log.count("no picture for item 0 of \"dec_icon_candy\""), 1);
}

}  // namespace
