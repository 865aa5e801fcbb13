/*
 * Checks the lookups that answer for a chosen flavour: single strings, ingredient lists, and the
 * carousel pictures of all nine flavours. A flavour is held as a number, which the table `names`
 * turns into a key of the catalogue plist, so a lookup can fail at the number, at the flavour or
 * at the key within it. The tests tell these apart by the log, where each string answer also
 * leaves a "path==" line. The instance is shared and keeps its chosen number, so a test must put
 * its catalogue in place before creating it and set the flavour before asking. The last test goes
 * through the shipped catalogue and checks the files it names.
 */
#include "game/data/Flavor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "game/data/FlavorType.h"
#include "game/data/Flavor_key.h"
#include "game/data/PathFormat.h"
#include "tests/game/data/CatalogueFolder.h"
#include "tests/support/EngineFixture.h"

using testing_support::CatalogueFolder;

namespace {

/// One flavour's dictionary: its decCake, a format, a hostile format, its
/// ingredient list, and the carousel pictures.
std::string flavour(const std::string& name, const std::string& showAdd, bool withChoosePoint = true) {
    // `showAdd` is inserted as raw XML, so callers pass whole <string> elements or nothing. The
    // "on_flavor" text holds "%s" and "%n", which would use arguments that do not exist if it were
    // ever passed to a printf-style call; it is there to show that a lookup hands it back
    // untouched.
    std::string body = "<key>" + name + "</key>\n<dict>\n";
    body += "<key>decCake</key><string>cake/" + name + ".png</string>\n";
    body += "<key>pourInpanPath</key><string>pour/" + name + "_%d.png</string>\n";
    body += "<key>on_flavor</key><string>on/%s%n%d.png</string>\n";
    body += "<key>zorder</key><integer>4</integer>\n";
    body += "<key>showAdd</key><array>" + showAdd + "</array>\n";
    body += "<key>choosePath</key><string>choose/" + name + ".png</string>\n";
    if (withChoosePoint) body += "<key>choosePoint</key><string>point/" + name + ".png</string>\n";
    return body + "</dict>\n";
}

/// A catalogue in which "RedVelvent" is missing, "Cinnamon" is a string and
/// "PinkLemonade" has no "choosePoint"; "KeyLime" adds flour twice and
/// "Vanilla" adds nothing.
std::string fixtureCatalogue() {
    // Flavours are found by name, not by their place in this text. With RedVelvent left out,
    // TieDyeCupcake is the eighth entry here but is still flavour 8, counted from 0, which would
    // be the ninth.
    std::string body;
    body += flavour("Chocolate", "<string>showFlour</string><string>showSugar</string>");
    body += flavour("KeyLime",
                    "<string>showFlour</string><string>showEggs</string><string>showFlour</string>"
                    "<string>showJuice</string>");
    body += flavour("Vanilla", "");
    body += flavour("Strawberry", "<string>showWater</string>");
    body += "<key>Cinnamon</key><string>not a flavour</string>\n";
    body += flavour("chocolatePeanut", "<string>showButter</string>");
    body += flavour("PinkLemonade", "<string>showJuice</string>", false);
    body += flavour("TieDyeCupcake", "<string>showVanilla</string>");
    return body;
}

// SetUp writes no catalogue, since the tests differ in which one they need: the fixture, a broken
// text, or the shipped file.
class FlavorTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Leaves no instance behind, so each test starts with a null Flavor::instance and the
        // default flavour.
        Flavor::destroyInstance();
    }
    void TearDown() override {
        Flavor::destroyInstance();
        EngineFixture::TearDown();
    }
    /// The catalogue read from the fixture.
    Flavor* fixture() {
        // The file is written before getInstance, which creates the instance only if there is
        // none. A test that wants a fresh one must call destroyInstance first.
        folder.writePlist("plist/flavorPlist.plist", fixtureCatalogue());
        return Flavor::getInstance();
    }

    CatalogueFolder folder;
};

TEST_F(FlavorTest, IsOneInstanceThatStartsWithKeyLime) {
    // Nothing is created until getInstance is first called, so the pointer is still null at this
    // point.
    EXPECT_EQ(Flavor::instance, nullptr);
    Flavor* flavor = fixture();
    EXPECT_EQ(Flavor::instance, flavor);
    EXPECT_EQ(Flavor::getInstance(), flavor);
    EXPECT_EQ(flavor->getFlavor(), 1);
    EXPECT_EQ(names[flavor->getFlavor()], FlavorType::typeKeyLime);
}

TEST_F(FlavorTest, NamesNumberTheFlavoursInCatalogueOrder) {
    // The order is spelled out because the numbers used throughout these tests are positions in
    // it: moving a name would make every stored number after it mean another flavour.
    const std::string expected[9] = {"Chocolate",       "KeyLime",      "Vanilla",      "Strawberry", "RedVelvent",
                                     "Cinnamon",        "chocolatePeanut", "PinkLemonade", "TieDyeCupcake"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(names[i], expected[i]) << i;
    EXPECT_EQ(FlavorType::type_null, "type_null");
}

// A row for getStringByTag. When `setsFlavour` is false the new instance keeps its default, and
// `flavour` is not used.
struct LookupCase {
    const char* name;
    bool setsFlavour;
    int flavour;
    std::string key;
    std::string expected;
    /// Part of the failure line, or "" when the lookup succeeds.
    std::string failure;
};

TEST_F(FlavorTest, AnswersFromTheChosenFlavourAndLogsEachAnswerOnce) {
    // The numbers 4 and 5 reach the catalogue and fail there, one as missing and one as a string,
    // while 9 and -1 fail before it because `names` has only the positions 0 to 8.
    const LookupCase cases[] = {
        {"default flavour", false, 0, Flavor_key::decCake, "cake/KeyLime.png", ""},
        {"flavour 0", true, 0, Flavor_key::decCake, "cake/Chocolate.png", ""},
        {"last flavour", true, 8, Flavor_key::decCake, "cake/TieDyeCupcake.png", ""},
        {"a format stays unformatted", true, 2, Flavor_key::pourInpanPath, "pour/Vanilla_%d.png", ""},
        {"a hostile format is only text", true, 2, Flavor_key::on_flavor, "on/%s%n%d.png", ""},
        {"a number as text", true, 2, "zorder", "4", ""},
        {"missing key", true, 3, Flavor_key::juicePath, "", "has no key \"juicePath\""},
        {"flavour missing from the catalogue", true, 4, Flavor_key::decCake, "", "no flavour \"RedVelvent\""},
        {"flavour that is not a dictionary", true, 5, Flavor_key::decCake, "", "\"Cinnamon\" is not a dictionary"},
        {"an array asked as a string", true, 1, Flavor_key::addStep, "", "is not a string"},
        {"number past the last flavour", true, 9, Flavor_key::decCake, "", "no flavour number 9"},
        {"negative number", true, -1, Flavor_key::decCake, "", "no flavour number -1"},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new instance for each row keeps the flavour set by one row from reaching the next,
        // which the default flavour row relies on.
        Flavor::destroyInstance();
        Flavor* flavor = fixture();
        if (c.setsFlavour) flavor->setFlavor(c.flavour);
        log.clear();
        EXPECT_EQ(flavor->getStringByTag(c.key), c.expected);
        // The answer line is written once even when the lookup fails, so a failing row has its
        // failure line besides this one. For such a row `expected` is empty and the count is what
        // matters.
        EXPECT_EQ(log.count("path=="), 1);
        EXPECT_TRUE(log.contains("path==" + c.expected));
        if (c.failure.empty()) {
            // A lookup that succeeds logs its answer and nothing else.
            EXPECT_EQ(log.lines().size(), 1u);
        } else {
            EXPECT_EQ(log.count(c.failure), 1);
        }
        // setFlavor stores any number as given.
        if (c.setsFlavour) {
            // An impossible number such as 9 or -1 is not refused or clamped when set; it is
            // reported only when something is looked up.
            EXPECT_EQ(flavor->getFlavor(), c.flavour);
        }
    }
}

// A row for getStringsByTag, with `failure` as part of the one expected log line, or empty when
// the list is found.
struct ListCase {
    const char* name;
    int flavour;
    std::string key;
    std::vector<std::string> expected;
    std::string failure;
};

TEST_F(FlavorTest, IngredientListsKeepOrderAndRepeats) {
    // An ingredient may be added more than once, so KeyLime's second "showFlour" has to survive in
    // its place. Vanilla's empty array is a valid answer and logs nothing, unlike a missing key,
    // which gives the same empty list with a failure line.
    const ListCase cases[] = {
        {"order and repeats", 1, Flavor_key::addStep, {"showFlour", "showEggs", "showFlour", "showJuice"}, ""},
        {"another flavour", 0, Flavor_key::addStep, {"showFlour", "showSugar"}, ""},
        {"empty array", 2, Flavor_key::addStep, {}, ""},
        {"missing key", 1, "showNothing", {}, "has no key \"showNothing\""},
        {"a string asked as a list", 1, Flavor_key::decCake, {}, "is not an array"},
        {"flavour missing", 4, Flavor_key::addStep, {}, "no flavour \"RedVelvent\""},
        {"number out of range", 12, Flavor_key::addStep, {}, "no flavour number 12"},
    };
    // One instance serves all rows, because every row sets its own flavour before asking.
    Flavor* flavor = fixture();
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        flavor->setFlavor(c.flavour);
        log.clear();
        EXPECT_EQ(flavor->getStringsByTag(c.key), c.expected);
        // List lookups write no "path==" line, so success leaves the log empty, where a string
        // lookup leaves one line.
        EXPECT_EQ(log.lines().size(), c.failure.empty() ? 0u : 1u);
        if (!c.failure.empty()) {
            EXPECT_EQ(log.count(c.failure), 1);
        }
    }
}

TEST_F(FlavorTest, CarouselPicturesAreNineInNumberOrderWhateverTheChoice) {
    Flavor* flavor = fixture();
    std::vector<std::string> paths;
    std::vector<std::string> points;
    for (int i = 0; i < 9; ++i) {
        // The fixture lacks RedVelvent (4) and Cinnamon (5); PinkLemonade (7) has no choosePoint.
        const bool present = i != 4 && i != 5;
        // An absent picture is kept as an empty string and not skipped, so position i always
        // belongs to flavour i. PinkLemonade stays at 7 even though two flavours before it are
        // missing.
        paths.push_back(present ? "choose/" + names[i] + ".png" : "");
        points.push_back(present && i != 7 ? "point/" + names[i] + ".png" : "");
    }
    // The carousel covers all flavours, so the choice must not matter: 1 is the default, 0 and 8
    // are the two ends, and 42 is no flavour at all.
    for (int chosen : {1, 0, 8, 42}) {
        SCOPED_TRACE(chosen);
        flavor->setFlavor(chosen);
        log.clear();
        EXPECT_EQ(flavor->getChoosePath(), paths);
        EXPECT_EQ(flavor->getChoosePoint(), points);
        // One line for each absent entry: two for the paths, three for the points.
        EXPECT_EQ(log.lines().size(), 5u);
    }
}

TEST_F(FlavorTest, NothingIsInsertedByALookupOfAnAbsentFlavourOrKey) {
    Flavor* flavor = fixture();
    // Flavour 4 is RedVelvent, missing as a whole; flavour 3 is Strawberry, present but without a
    // "juicePath". Together they cover an insertion at either level of the catalogue.
    flavor->setFlavor(4);
    EXPECT_EQ(flavor->getStringByTag(Flavor_key::decCake), "");
    flavor->setFlavor(3);
    EXPECT_EQ(flavor->getStringByTag(Flavor_key::juicePath), "");
    log.clear();
    // Asked again, both are still absent: no empty entry was made the first time.
    EXPECT_EQ(flavor->getStringByTag(Flavor_key::juicePath), "");
    EXPECT_EQ(log.count("has no key \"juicePath\""), 1);
    flavor->setFlavor(4);
    EXPECT_EQ(flavor->getStringByTag(Flavor_key::decCake), "");
    EXPECT_EQ(log.count("no flavour \"RedVelvent\""), 1);
}

TEST_F(FlavorTest, AMissingOrMalformedCatalogueAnswersEmpty) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file at all (the shipped one is hidden too)
    };
    const Case cases[] = {
        {"no file", nullptr},
        {"root is an array", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>KeyLime</string></array></plist>"},
        {"truncated", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>KeyLime</key><dict>"},
        {"not a plist", "KeyLime = cake.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The instance of the previous row is dropped before the file changes, so that getInstance
        // below starts from this row's catalogue.
        Flavor::destroyInstance();
        if (c.text) {
            folder.write("plist/flavorPlist.plist", c.text);
        } else {
            std::filesystem::remove(folder.root + "/plist/flavorPlist.plist");
            // Without this the shipped catalogue would be found next in the search order. The
            // later rows keep the narrowed path and read the file they write into the folder.
            engine::FileUtils::getInstance()->setSearchPaths({folder.root + "/"});
        }
        Flavor* flavor = Flavor::getInstance();
        EXPECT_EQ(flavor->getStringByTag(Flavor_key::decCake), "");
        EXPECT_TRUE(flavor->getStringsByTag(Flavor_key::addStep).empty());
        // Even with no catalogue the carousel lists have nine entries, all empty, so code that
        // indexes them by flavour number stays in range.
        EXPECT_EQ(flavor->getChoosePath(), std::vector<std::string>(9, ""));
        EXPECT_EQ(flavor->getChoosePoint(), std::vector<std::string>(9, ""));
    }
}

/// The shipped catalogue: every key a flavour's steps ask for is present,
/// every format fills, and every picture named exists.
TEST_F(FlavorTest, TheShippedCatalogueAnswersEveryKeyWithFilesThatExist) {
    // Set before getInstance, so that the catalogue and every picture looked up afterwards come
    // from the generated assets alone.
    engine::FileUtils::getInstance()->setSearchPaths({testing_support::assetFolder()});
    Flavor* flavor = Flavor::getInstance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // `first` and `last` are the inclusive numbers to fill into a format: 1 and 3 check three
    // files. With `last` at 0 the value is used as it is and `first` is ignored. `juice` marks
    // pictures needed only by a flavour that adds juice.
    struct Picture {
        std::string key;
        int first;
        int last;  // 0: a plain path
        bool juice;
    };
    const Picture pictures[] = {
        {Flavor_key::juicePath, 0, 0, true},        {Flavor_key::juiceRotePath, 0, 0, true},
        {Flavor_key::juiceFallPath, 1, 3, true},    {Flavor_key::juiceinBowlPath, 0, 0, true},
        {Flavor_key::down_butter, 0, 0, false},     {Flavor_key::on_butter, 0, 0, false},
        {Flavor_key::down_flavor, 1, 3, false},     {Flavor_key::on_flavor, 1, 3, false},
        {Flavor_key::boneParticle, 0, 0, false},    {Flavor_key::pourInbowlPath, 1, 6, false},
        {Flavor_key::pourFallPath, 1, 4, false},    {Flavor_key::pourInpanPath, 1, 2, false},
        {Flavor_key::bakeEndCake, 0, 0, false},     {Flavor_key::decCake, 0, 0, false},
    };
    for (int f = 0; f < 9; ++f) {
        SCOPED_TRACE(names[f]);
        flavor->setFlavor(f);
        const std::vector<std::string> steps = flavor->getStringsByTag(Flavor_key::addStep);
        EXPECT_GE(steps.size(), 2u);
        const bool juice = std::find(steps.begin(), steps.end(), "showJuice") != steps.end();
        for (const Picture& p : pictures) {
            // A flavour without "showJuice" among its steps may lack the juice keys, so asking for
            // them would report failures that do not matter.
            if (p.juice && !juice) continue;
            SCOPED_TRACE(p.key);
            const std::string value = flavor->getStringByTag(p.key);
            if (p.last == 0) {
                EXPECT_TRUE(files->isFileExist(value)) << value;
                continue;
            }
            // The format is checked by itself, so a bad one is reported as such and not just as
            // files that are missing.
            EXPECT_TRUE(PathFormat::isValid(value)) << value;
            for (int n = p.first; n <= p.last; ++n) EXPECT_TRUE(files->isFileExist(PathFormat::fill(value, n))) << n;
        }
    }
    // These lists cover all flavours at once, so they are checked after the loop, whichever
    // flavour it left chosen.
    for (const std::string& path : flavor->getChoosePath()) EXPECT_TRUE(files->isFileExist(path)) << path;
    for (const std::string& path : flavor->getChoosePoint()) EXPECT_TRUE(files->isFileExist(path)) << path;
}

}  // namespace
