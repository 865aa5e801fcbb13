/*
 * Checks the lookups that turn a decoration catalogue into icon lists, picture paths, z orders and
 * positions. The fixture writes a plist of sound and broken categories into a temporary folder,
 * and the reader, created on demand, finds it through the engine's search paths. Tables of cases
 * then compare each answer with the expected value and with the number of log lines, since a
 * failed lookup must answer empty or zero and say why once. A test that changes the catalogue has
 * to do so before the reader is next created. The last test runs the same lookups on the generated
 * assets and checks that the files named exist.
 */
#include "game/data/DecorationReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "game/data/Category.h"
#include "game/data/PathFormat.h"
#include "tests/game/data/CatalogueFolder.h"
#include "tests/game/data/DecorationFixture.h"
#include "tests/support/EngineFixture.h"

using testing_support::CatalogueFolder;

namespace {

// Builds an expected list with both ends included: first 1 and last 6 give six paths, and a first
// above last gives none. `last` must stay below INT_MAX, because the loop ends only once `i` has
// passed it.
std::vector<std::string> numbered(const std::string& prefix, int first, int last, const std::string& suffix) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(prefix + std::to_string(i) + suffix);
    return out;
}

class DecorationReaderTest : public testing_support::EngineFixture {
protected:
    // A reader left from an earlier test is dropped before the catalogue is written, so the first
    // call of reader() in a test creates one that sees this file. The folder member already exists
    // here, so its search paths are in place.
    void SetUp() override {
        EngineFixture::SetUp();
        DecorationReader::destroyInstance();
        folder.writePlist("plist/decoration.plist", testing_support::decorationFixture());
    }
    // The reader goes before the base fixture is torn down. The folder is a member, so it is
    // removed later still, when the test object is destroyed.
    void TearDown() override {
        DecorationReader::destroyInstance();
        EngineFixture::TearDown();
    }
    DecorationReader* reader() { return DecorationReader::getInstance(); }

    CatalogueFolder folder;
};

TEST_F(DecorationReaderTest, IsOneReaderForTheRun) {
    DecorationReader* first = reader();
    EXPECT_EQ(reader(), first);
    EXPECT_EQ(first->getIconPath(Category::categorty_cream), numbered("icon/cream_", 1, 6, ".png"));
}

// A row for getIconPath. An empty `expected` with an empty `failure` means a list that is rightly
// empty, as opposed to a lookup that failed.
struct ListCase {
    const char* name;
    std::string key;
    std::vector<std::string> expected;
    /// Part of the one failure line, or "" for none.
    std::string failure;
};

TEST_F(DecorationReaderTest, IconListsRunFromStartToEndInclusive) {
    // The range decides the length and the format only the text: the topper range 1..2 with a "%s"
    // format gives the same unformatted path twice, yet one log line. The range 4..3 is empty
    // without being an error, while 0..INT_MAX is refused whole instead of being cut short.
    // INT_MAX..INT_MAX is still a valid list of one.
    const ListCase cases[] = {
        {"twelve items", Category::category_candy, numbered("icon/candy_", 1, 12, ".png"), ""},
        {"one item", Category::category_fruits, {"icon/fruit_5.png"}, ""},
        {"end below start", Category::category_sprinkle, {}, ""},
        {"from 0", Category::category_cupcakePan, numbered("icon/cup_", 0, 5, ".png"), ""},
        {"a key outside the nine", "extra", numbered("icon/extra_", 1, 2, ".png"), ""},
        {"the largest number", "edge", {"icon/edge_2147483647.png"}, ""},
        {"a string format comes back as it is", Category::categorty_topper, {"icon/%s.png", "icon/%s.png"},
         "not a one-number format"},
        {"no endIndex", Category::categorry_topping, {}, "has no \"endIndex\""},
        {"not a dictionary", Category::categorty_flavor, {}, "\"flavor\" is not a dictionary"},
        {"absent category", "nothing", {}, "no category \"nothing\""},
        {"too many items", "huge", {}, "more than"},
        {"a word for a number", "wordy", {}, "\"endIndex\" of category \"wordy\" is not a whole number"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The reader is shared by all rows, so the log is cleared for each; otherwise the line
        // count below would include failures of earlier rows.
        log.clear();
        EXPECT_EQ(reader()->getIconPath(c.key), c.expected);
        EXPECT_EQ(log.lines().size(), c.failure.empty() ? 0u : 1u);
        if (!c.failure.empty()) {
            EXPECT_EQ(log.count(c.failure), 1);
        }
    }
}

TEST_F(DecorationReaderTest, PictureListsUseTheSameRange) {
    EXPECT_EQ(reader()->getDecPaths(Category::category_candy), numbered("dec/candy_", 1, 12, ".png"));
    EXPECT_EQ(reader()->getDecPaths(Category::category_fruits), std::vector<std::string>{"dec/fruit_5.png"});
    EXPECT_TRUE(reader()->getDecPaths(Category::category_sprinkle).empty());
    log.clear();
    // Topping lacks both "endIndex" and "decPath", but the lookup is expected to report a single
    // line and not one for each missing key.
    EXPECT_TRUE(reader()->getDecPaths(Category::categorry_topping).empty());
    EXPECT_EQ(log.lines().size(), 1u);
}

// A row for getDecPath. `index` is a position in the list counted from 0, not the number in the
// file name; `failure` is part of the one expected log line, or empty.
struct PictureCase {
    const char* name;
    std::string key;
    int index;
    std::string expected;
    std::string failure;
};

TEST_F(DecorationReaderTest, APictureIsNamedByStartPlusListPosition) {
    // The number is startIndex plus position: candy starts at 1, so position 11 gives 12, and
    // fruit starts at 5, so position 100 gives 105. The end of the range plays no part, which is
    // why "wordy" answers here (2 + 1 = 3) although its unreadable endIndex makes its icon list
    // fail. For "edge", INT_MAX + 1 does not fit an int, so the answer is empty and not a wrapped
    // number.
    const PictureCase cases[] = {
        {"first item", Category::category_candy, 0, "dec/candy_1.png", ""},
        {"last item", Category::category_candy, 11, "dec/candy_12.png", ""},
        {"past the end: no bound", Category::category_candy, 12, "dec/candy_13.png", ""},
        {"far past the end", Category::category_fruits, 100, "dec/fruit_105.png", ""},
        {"negative position", Category::categorty_cream, -1, "dec/cream_0.png", ""},
        {"start 0", Category::category_cupcakePan, 3, "PNG/loading/Paper cups/paper-cups_3.png", ""},
        {"an empty range still names numbers", Category::category_sprinkle, 0, "dec/sprinkle_4.png", ""},
        {"numeric text start", "wordy", 1, "dec/w_3.png", ""},
        {"two-number format comes back as it is", Category::categorty_topper, 0, "dec/%d_%d.png",
         "left unformatted"},
        {"no decPath", Category::categorry_topping, 0, "", "has no \"decPath\""},
        {"not a dictionary", Category::categorty_flavor, 0, "", "is not a dictionary"},
        {"absent category", "nothing", 0, "", "no category \"nothing\""},
        {"number past INT_MAX", "edge", 1, "", "has no number"},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        EXPECT_EQ(reader()->getDecPath(c.key, c.index), c.expected);
        EXPECT_EQ(log.lines().size(), c.failure.empty() ? 0u : 1u);
        if (!c.failure.empty()) {
            EXPECT_EQ(log.count(c.failure), 1);
        }
    }
}

TEST_F(DecorationReaderTest, IconsZOrderAndPositionOfACategory) {
    EXPECT_EQ(reader()->getCategoryIcon(Category::category_candy), "cat/candy.png");
    EXPECT_EQ(reader()->getCategoryIcon_h(Category::category_candy), "cat/candy_h.png");
    EXPECT_EQ(reader()->getZorder(Category::category_candy), 10);
    EXPECT_EQ(reader()->getPosition(Category::category_candy), engine::Vec2(320.0f, 607.0f));
    // Only the first two numbers count.
    EXPECT_EQ(reader()->getPosition(Category::category_cupcakePan), engine::Vec2(100.5f, -20.0f));

    // Five failing lookups follow, one log line each: cream has no icon, "nothing" is absent,
    // topping's z order is the text "front", flavor is a string, and cream has no position. The
    // answers fall back to "", 0 and the origin.
    log.clear();
    EXPECT_EQ(reader()->getCategoryIcon(Category::categorty_cream), "");
    EXPECT_EQ(reader()->getCategoryIcon_h("nothing"), "");
    EXPECT_EQ(reader()->getZorder(Category::categorry_topping), 0);
    EXPECT_EQ(reader()->getZorder(Category::categorty_flavor), 0);
    EXPECT_EQ(reader()->getPosition(Category::categorty_cream), engine::Vec2(0.0f, 0.0f));
    EXPECT_EQ(log.lines().size(), 5u);
    EXPECT_EQ(log.count("\"zorder\" of category \"dec_icon_h-decorate\" is not a whole number"), 1);
}

TEST_F(DecorationReaderTest, AbsentLookupsInsertNothing) {
    // These first lookups are made only for their possible side effect. Had they added an empty
    // entry, the repeated ones below would find "nothing" as a category and log a different
    // reason.
    EXPECT_EQ(reader()->getDecPath("nothing", 0), "");
    EXPECT_EQ(reader()->getCategoryIcon(Category::categorty_cream), "");
    log.clear();
    EXPECT_TRUE(reader()->getIconPath("nothing").empty());
    EXPECT_EQ(reader()->getCategoryIcon(Category::categorty_cream), "");
    EXPECT_EQ(log.count("no category \"nothing\""), 1);
    EXPECT_EQ(log.count("has no \"categoryIcon\""), 1);
}

TEST_F(DecorationReaderTest, AMissingOrMalformedCatalogueAnswersEmpty) {
    const char* texts[] = {
        nullptr,
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>cream</string></array></plist>",
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>cream</key>",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text ? text : "no file");
        // The old reader has to go before the file changes, so that the next call of reader()
        // starts from this row's text.
        DecorationReader::destroyInstance();
        if (text) {
            folder.write("plist/decoration.plist", text);
        } else {
            std::filesystem::remove(folder.root + "/plist/decoration.plist");
            // Removing the file is not enough, because the generated assets are searched after the
            // folder and hold a catalogue of the same name. The narrowed search path stays for the
            // later rows, which write their file into the folder and so still find it.
            engine::FileUtils::getInstance()->setSearchPaths({folder.root + "/"});
        }
        EXPECT_TRUE(reader()->getIconPath(Category::categorty_cream).empty());
        EXPECT_EQ(reader()->getDecPath(Category::categorty_cream, 0), "");
        EXPECT_EQ(reader()->getZorder(Category::categorty_cream), 0);
    }
}

/// The shipped catalogue: all nine categories, and every icon and picture
/// of every list exists.
TEST_F(DecorationReaderTest, TheShippedCatalogueNamesFilesThatExist) {
    // Replacing the search paths hides the fixture catalogue that SetUp wrote. This must come
    // before the first call of reader() in the test.
    engine::FileUtils::getInstance()->setSearchPaths({testing_support::assetFolder()});
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (const std::string& key : category_name) {
        SCOPED_TRACE(key);
        log.clear();
        const std::vector<std::string> icons = reader()->getIconPath(key);
        const std::vector<std::string> pictures = reader()->getDecPaths(key);
        EXPECT_EQ(log.lines().size(), 0u);
        // Icons and pictures share one startIndex and endIndex, so position i in one list belongs
        // to position i in the other.
        EXPECT_EQ(icons.size(), pictures.size());
        // "flavor" is never read; every other category lists something.
        if (key != Category::categorty_flavor) {
            EXPECT_FALSE(icons.empty());
        }
        for (const std::string& path : icons) EXPECT_TRUE(files->isFileExist(path)) << path;
        for (const std::string& path : pictures) EXPECT_TRUE(files->isFileExist(path)) << path;
    }
    // The cup pictures are numbered by list position.
    EXPECT_EQ(reader()->getDecPath(Category::category_cupcakePan, 0), "PNG/loading/Paper cups/paper-cups_0.png");
}

}  // namespace
