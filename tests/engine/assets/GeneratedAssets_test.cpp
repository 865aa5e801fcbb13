// The generated asset folder against what the game reads: every listed file exists and loads with the
// engine's loaders, and the sizes, transparency, names and numbering the game's code depends on hold.
// The generator runs as part of the build (tools/assetgen), so the folder is there before the tests.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/armature/Skin.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/base/Value.h"
#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Image;
using engine::Value;
using engine::ValueMap;

// CUPCAKE_ASSETS wins when it is set and not empty; otherwise the directory compiled in is used. A
// relative path is resolved against the current directory, and "." and ".." are folded as text,
// without following links on disk.
std::string assetRoot() {
    const char* env = std::getenv("CUPCAKE_ASSETS");
    return fs::absolute(env && *env ? env : CUPCAKE_ASSET_DIR).lexically_normal().string();
}

// Blank lines are dropped and the order is kept. A file that cannot be opened gives an empty list,
// so callers check the sizes they expect.
std::vector<std::string> readLines(const std::string& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) out.push_back(line);
    }
    return out;
}

// An empty field between two separators is kept, but one after a final separator is not: with tabs
// shown as |, "a||c" gives three parts and "a|b|" gives two.
std::vector<std::string> split(const std::string& line, char sep) {
    std::vector<std::string> parts;
    std::stringstream ss(line);
    for (std::string p; std::getline(ss, p, sep);) parts.push_back(p);
    return parts;
}

// The length is compared first so that the unsigned subtraction cannot wrap when s is shorter than
// the tail. Case matters: ".PNG" does not match ".png".
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Turns a numbered path pattern into a file name, so "cups_%d.png" with 3 gives "cups_3.png". The
// format must contain one int conversion, which the catalogue tests count with placeholders
// beforehand. Results are cut at 511 characters.
std::string fill(const std::string& format, int n) {
    char buf[512];
    std::snprintf(buf, sizeof buf, format.c_str(), n);
    return buf;
}

// Counts percent signs, not whole conversions, so an escaped "%%" counts as two. The catalogues'
// patterns must give exactly 1.
int placeholders(const std::string& format) {
    int count = 0;
    for (size_t i = format.find('%'); i != std::string::npos; i = format.find('%', i + 1)) ++count;
    return count;
}

// Points the engine's file lookup at the generated folder and loads its two index files.
// ASSETS.txt lists relative paths, and CONTRACT.txt holds tab-separated facts. Tests take their
// paths from these or from tables in this file, and load them through the engine or read them
// straight from disk.
class GeneratedAssets : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = assetRoot();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a missing folder gives
        // this one message instead of a failure per file.
        ASSERT_TRUE(fs::exists(root + "/ASSETS.txt"))
            << "no generated assets in " << root << ": build the assets target (build/bin/assetgen --out " << root
            << ")";
        // Starts with a new FileUtils that searches the asset root, so the engine's loaders accept
        // the same relative paths as the lists.
        engine::FileUtils::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths({root + "/"});
        listed = readLines(root + "/ASSETS.txt");
        for (const std::string& line : readLines(root + "/CONTRACT.txt")) contract.push_back(split(line, '\t'));
    }

    void TearDown() override {
        // The singleton outlives the fixture, so it is dropped here to keep this search path out
        // of later tests in the same process.
        engine::FileUtils::destroyInstance();
        EngineFixture::TearDown();
    }

    // Asks the disk directly, without FileUtils and its search path, so the path must be relative
    // to the root exactly as written.
    bool exists(const std::string& path) const { return fs::exists(root + "/" + path); }

    /// The facts of CONTRACT.txt of one kind, as (file, value) pairs.
    std::vector<std::pair<std::string, std::string>> facts(const std::string& kind) const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& f : contract) {
            // Rows of another kind, or without exactly three fields, are passed over silently.
            // Callers therefore check how many facts they got.
            if (f.size() == 3 && f[0] == kind) out.emplace_back(f[1], f[2]);
        }
        return out;
    }

    // The caller does not own the image: it is auto-released and lasts until a frame runs. Tests
    // that only decode end with step() to let their images go. A failed decode is reported but
    // still returns an image, here without a null check being needed.
    Image* decode(const std::string& path) {
        Image* image = new Image();
        image->autorelease();
        EXPECT_TRUE(image->initWithImageFile(path)) << path;
        return image;
    }

    nlohmann::json json(const std::string& path) const {
        std::ifstream in(root + "/" + path);
        // With exceptions turned off, a missing or malformed file gives a discarded value instead
        // of throwing; callers test is_discarded().
        return nlohmann::json::parse(in, nullptr, false);
    }

    std::string root;
    std::vector<std::string> listed;
    // One entry per line of CONTRACT.txt, already split at the tabs; facts picks rows out of it by
    // their first field.
    std::vector<std::vector<std::string>> contract;
};

// Paths exactly as the game's code spells them, spaces, odd spellings and all.
const char* const kNamedPaths[] = {
    "PNG/Cake shop/background.jpg", "icon_114_1016.png", "ui/mask.png", "ui02_btn_yes.png", "ui02_btn_no.png",
    "ui02_btn_ok.png", "trellisUi/studio_ui/home/home_btn_more.png", "PNG/Cake production/bowl/Vanilla.png",
    "PNG/Cake production/stir/Under the/Stir before.png", "PNG/Cake production/ingredients/Soda water.png",
    "PNG/Cake production/ingredients/The plate.png", "PNG/bake/icrowave-oven_3.png", "PNG/bake/icrowave-oven_2.png",
    "PNG/bake/locked oven/microwave-oven2_6.png", "ui/choose cup/incline 2.png", "ui/bake a cake/icon_oven_.png",
    "trellisUi/studio_ui/bake a cake/progress-bar2.png", "ui/eat/count down/count_10.png", "bg(1).jpg",
    "PNG/Kitchen/background.jpg", "PNG/cake store/background.png", "controlTip_bg_Clear.png", "favorite_bg.png",
    "trellisUi/home.json", "trellisUi/choose cup.json", "trellisUi/bake a cake.json", "trellisUi/take photo.json",
    "trellisUi/adjust photo.json", "bwick/bwick.ExportJson", "npc4/NewAnimation4.ExportJson",
    "particle/knifeParticl.plist", "plist/flavorPlist.plist", "plist/decoration.plist", "sound/decoration1 .mp3",
    "sound/previous page.mp3", "sound/add water.mp3", "sound/close oven.mp3", "sound/add cream.mp3",
    "bwick/loading.mp3", "sound/new/reset.mp3", "trellisUi/DejaVuSans.ttf",
};

TEST_F(GeneratedAssets, EveryListedFileExistsIncludingThePathsTheGameSpells) {
    // Stops a missing or cut-off list from passing, since a loop over an empty list would check
    // nothing.
    ASSERT_GT(listed.size(), 600u);
    for (const std::string& p : listed) EXPECT_TRUE(exists(p)) << p;
    // Lookup is by exact string, so a different space or capital fails here even on a file system
    // that ignores case.
    const std::set<std::string> set(listed.begin(), listed.end());
    for (const char* p : kNamedPaths) EXPECT_TRUE(set.count(p)) << p;
}

TEST_F(GeneratedAssets, EveryPictureDecodesAndBackgroundsCoverEveryFrameOpaquely) {
    int pictures = 0;
    for (const std::string& p : listed) {
        // Every JPEG counts as a background and has to meet the size and opacity rules below; two
        // PNG backgrounds are added by name.
        const bool jpeg = endsWith(p, ".jpg");
        if (!jpeg && !endsWith(p, ".png")) continue;
        ++pictures;
        Image* image = decode(p);
        // The decode helper's own check is not fatal. This one ends the test before the size of an
        // undecoded picture is read.
        ASSERT_TRUE(image->hasPixels()) << p;
        if (jpeg || p == "PNG/loading/background.png" || p == "PNG/cake store/background.png") {
            EXPECT_GE(image->getWidth(), 720) << p;
            EXPECT_GE(image->getHeight(), 1136) << p;
            EXPECT_FALSE(image->hasAlpha()) << p;
        }
    }
    // Guards against a list whose picture entries have vanished, which would leave the loop with
    // nothing to decode.
    EXPECT_GT(pictures, 500);
    // Until this frame runs, the auto-released images of the whole loop stay in memory together.
    step();
}

// Serves two tables with different readings: exact sizes, where a height of 0 means unchecked, and
// minimum sizes, where a height of 1 accepts any picture that is not empty.
struct SizeCase {
    const char* path;
    int w;
    int h;
};

// Sizes that the game's offsets are computed from.
const SizeCase kExactSizes[] = {
    {"ui/make/progress-bar1.png", 479, 0},
    {"PNG/Cake production/stir/1/blender1_1.png", 233, 193},
    {"PNG/decoration/Paper cups/paper-cups_0.png", 316, 226},
    {"controlTip_bg.png", 254, 254},
    {"controlTip_bg_Clear.png", 254, 254},
    {"PNG/Mold choice/pan.png", 444, 180},
};

// Pictures that must be at least this big for the children placed on them.
const SizeCase kMinimumSizes[] = {
    {"PNG/Cake production/stir/2/blender2.png", 320, 400},
    {"PNG/loading/plate.png", 560, 260},
    {"PNG/loading/bowl1_2.png", 270, 260},
    {"PNG/loading/bowl2_2.png", 270, 260},
    {"PNG/bake/microwave-oven_1.png", 480, 400},
    {"PNG/bake/locked oven/microwave-oven2_1.png", 400, 340},
    {"PNG/bake/icrowave-oven_2.png", 260, 200},
    {"PNG/bake/locked oven/microwave-oven2_6.png", 260, 200},
    {"PNG/Cake production/ingredients/bowl2_2.png", 130, 1},
    {"PNG/bake/table.png", 720, 1},
    {"PNG/Cake production/table.png", 720, 1},
    {"trellisUi/studio_ui/decoration/icon_bar.png", 600, 154},
};

TEST_F(GeneratedAssets, PicturesHaveTheSizesTheCodeDependsOn) {
    for (const SizeCase& c : kExactSizes) {
        Image* image = decode(c.path);
        EXPECT_EQ(image->getWidth(), c.w) << c.path;
        // progress-bar1 is listed as 479 × 0: its width is fixed and its height is left free.
        if (c.h) {
            EXPECT_EQ(image->getHeight(), c.h) << c.path;
        }
    }
    for (const SizeCase& c : kMinimumSizes) {
        Image* image = decode(c.path);
        EXPECT_GE(image->getWidth(), c.w) << c.path;
        EXPECT_GE(image->getHeight(), c.h) << c.path;
    }
    // Pairs that swap or stack on one another share a size.
    const std::pair<const char*, const char*> same[] = {
        {"PNG/Cake production/ingredients/spoon_1.png", "PNG/Cake production/ingredients/spoon.png"},
        {"trellisUi/studio_ui/bake a cake/progress-bar2.png", "trellisUi/studio_ui/bake a cake/progress-bar2_bg.png"},
        {"mask.png", "favorite_bg.png"},
        {"PNG/Cake production/stir/1/impeller1_1.png", "PNG/Cake production/stir/1/impeller1_3.png"},
    };
    for (const auto& [a, b] : same) {
        Image* ia = decode(a);
        Image* ib = decode(b);
        EXPECT_EQ(ia->getWidth(), ib->getWidth()) << a << " / " << b;
        // The progress-bar2 pair has to agree in width alone; the other pairs must match in height
        // as well.
        if (std::string(a).find("progress-bar2") == std::string::npos) {
            EXPECT_EQ(ia->getHeight(), ib->getHeight()) << a << " / " << b;
        }
    }
    Image* face = decode("takePhoto/photo/face.png");
    // These are upper limits, unlike the minimum table above: the face may be smaller than 346 ×
    // 396 but not larger.
    EXPECT_LE(face->getWidth(), 346);
    EXPECT_LE(face->getHeight(), 396);
    step();
}

// Alpha 0 somewhere and fully opaque somewhere: the shape is real, not a filled rectangle.
bool hasRealTransparency(const Image* image) {
    bool clear = false;
    bool solid = false;
    const uint8_t* px = image->getData();
    // Starts at byte 3 and moves by 4, the alpha byte of each RGBA pixel, so the data must have
    // four channels. Alphas 0, 128 and 255 give true; 0 and 128 alone give false, as nothing is
    // solid, and so does an empty buffer.
    for (size_t i = 3; i < image->getDataLen(); i += 4) {
        clear = clear || px[i] == 0;
        solid = solid || px[i] == 255;
    }
    return clear && solid;
}

TEST_F(GeneratedAssets, StencilsMasksAndTouchShapesHaveRealTransparency) {
    const char* const shaped[] = {
        "PNG/Cake production/bowl/basin1_1.png", "PNG/Cake production/bowl/basin2_1.png",
        "ui/make/progress-bar1.png", "trellisUi/studio_ui/bake a cake/progress-bar2.png",
        "PNG/decoration/piping-bag_1.png", "PNG/decoration/piping-bag_2.png", "takePhoto/photo/face.png",
        "mask.png", "ui/mask.png", "controlTip_bg.png", "favorite_bg.png", "PNG/decoration/cake/KeyLime.png",
        "PNG/decoration/cream/cream_1.png",
    };
    // Having an alpha channel is not enough, since a filled rectangle can have one too; the second
    // check looks at the values in it.
    for (const char* p : shaped) {
        Image* image = decode(p);
        EXPECT_TRUE(image->hasAlpha()) << p;
        EXPECT_TRUE(hasRealTransparency(image)) << p;
    }
    // The bag's target point (0.1, 0.1 from the bottom left) is on the bag: the nozzle.
    Image* bag = decode("PNG/decoration/piping-bag_1.png");
    const int x = bag->getWidth() / 10;
    // Pixel rows count from the top while the target point is measured from the bottom, so y is
    // flipped. A picture 200 × 300 gives x 20 and y 300 − 30 − 1 = 269.
    const int y = bag->getHeight() - bag->getHeight() / 10 - 1;
    // Row times width plus column, times four bytes, plus 3 for alpha. The cast makes the product
    // size_t before it can grow past an int.
    EXPECT_GT(bag->getData()[(static_cast<size_t>(y) * bag->getWidth() + x) * 4 + 3], 0);
    // Hidden tip frame: nothing visible.
    Image* clearFrame = decode("controlTip_bg_Clear.png");
    const uint8_t* px = clearFrame->getData();
    bool anyVisible = false;
    // A single pixel with alpha above 0 is enough to fail, however faint. Colour under alpha 0
    // does not matter.
    for (size_t i = 3; i < clearFrame->getDataLen(); i += 4) anyVisible = anyVisible || px[i] != 0;
    EXPECT_FALSE(anyVisible);
    // Loaded as RGB565: opaque.
    EXPECT_FALSE(decode("PNG/Cake production/table.png")->hasAlpha());
    step();
}

TEST_F(GeneratedAssets, LayoutsLoadWithEveryWidgetTheScreensLookUp) {
    std::map<std::string, std::vector<std::string>> names;
    // Groups the contract's widget rows by layout file, so each layout is loaded once and searched
    // for all of its names.
    for (const auto& [file, name] : facts("widget")) names[file].push_back(name);
    // Also catches a missing CONTRACT.txt, which would give no rows and leave just the
    // hand-written names below to be checked.
    ASSERT_EQ(names.size(), 13u);
    // The shared next button on every cooking, decoration and eating screen, and the screens' own names.
    const std::map<std::string, std::vector<std::string>> required = {
        {"trellisUi/home.json", {"home_btn_play", "home_btn_more", "home_rate", "home_logo"}},
        {"trellisUi/select.json", {"public_btn_next", "select_tips"}},
        {"trellisUi/make.json", {"public_btn_next", "make_tips1", "make_tips2"}},
        {"trellisUi/choose cup.json", {"public_btn_next", "choose-cup_tips", "icon_bar"}},
        {"trellisUi/bake a cake.json", {"public_btn_next", "progress-bar2", "progress-bar2_bg"}},
        {"trellisUi/cream.json", {"public_btn_next", "cream_tips", "icon_bar"}},
        {"trellisUi/decoration.json",
         {"public_btn_next", "icon_bar", "dec_Scroll", "CheckBox_8", "dec_icon_candy", "dec_icon_friut",
          "dec_icon_sprinkle", "dec_icon_material", "dec_icon_h-decorate", "public_btn_reste", "dec_btn_back",
          "dec_btn_next", "public_btn_back", "public_btn_home"}},
        {"trellisUi/tap.json", {"public_btn_next", "tap_tips", "tap_eat-again"}},
        {"trellisUi/share.json", {"public_btn_share", "public_btn_next"}},
        {"trellisUi/photo.json", {"photo_btn_take", "photo_btn_album", "photo_btn_share", "public_btn_next"}},
        {"trellisUi/take photo.json", {"take_btn_reversal", "take_btn_photo", "take_btn_close"}},
        {"trellisUi/adjust photo.json", {"adjust_btn_yes", "adjust_btn_reset", "adjust_btn_close"}},
        {"trellisUi/album.json", {"album_btn_album", "album_btn_email", "album_btn_close"}},
    };
    for (const auto& [file, wanted] : required) {
        engine::ui::Widget* root = engine::ui::LayoutReader::widgetFromJsonFile(file);
        // Fatal, because the name searches below start from this root.
        ASSERT_NE(root, nullptr) << file;
        // Copied before the required names are added, so the search covers both sources. A name
        // found in both is simply looked up twice.
        std::vector<std::string> all = names[file];
        all.insert(all.end(), wanted.begin(), wanted.end());
        for (const std::string& n : all) {
            EXPECT_NE(engine::ui::Helper::seekWidgetByName(root, n), nullptr) << file << ": " << n;
        }
    }
    // No missing picture, no unknown kind.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    // Runs a frame so that what the layouts left for auto-release is let go before TearDown.
    step();
}

TEST_F(GeneratedAssets, TheFlavourCatalogueHoldsEveryKeyItsStepsReadAndEveryFileItsFormatsName) {
    const ValueMap flavours = engine::FileUtils::getInstance()->getValueMapFromFile("plist/flavorPlist.plist");
    const std::vector<std::string> names = {"Chocolate", "KeyLime", "Vanilla", "Strawberry", "RedVelvent",
                                            "Cinnamon", "chocolatePeanut", "PinkLemonade", "TieDyeCupcake"};
    // The full set of step names. A flavour may use a part of it, but a name outside it fails.
    const std::set<std::string> steps = {"showFlour", "showPowder", "showButter", "showEggs",
                                         "showSugar", "showWater", "showVanilla", "showJuice"};
    // Together with the lookup of each name below, the equal count proves that the catalogue holds
    // these nine flavours and no others.
    ASSERT_EQ(flavours.size(), names.size());
    // Collects the steps used by all flavours together, to be compared with the full set at the
    // end.
    std::set<std::string> covered;
    // format key → the numbers the game fills in
    const std::map<std::string, std::pair<int, int>> formats = {
        {"down_flavor", {1, 3}}, {"on_flavor", {1, 3}}, {"pourInbowlPath", {1, 6}},
        {"pourFallPath", {1, 4}}, {"pourInpanPath", {1, 2}}};
    for (const std::string& name : names) {
        auto it = flavours.find(name);
        ASSERT_NE(it, flavours.end()) << name;
        const ValueMap& f = it->second.asValueMap();
        const auto& add = f.at("showAdd").asValueVector();
        EXPECT_GE(add.size(), 2u) << name;
        bool juice = false;
        for (const Value& v : add) {
            EXPECT_TRUE(steps.count(v.asString())) << name << ": " << v.asString();
            covered.insert(v.asString());
            // Once set it stays set for this flavour, wherever in the list showJuice stands. It
            // decides whether the juice keys are required further down.
            juice = juice || v.asString() == "showJuice";
        }
        std::vector<std::string> pictures = {"down_butter", "on_butter", "boneParticle", "bakeEndCake", "decCake",
                                             "choosePath", "choosePoint"};
        if (juice) pictures.insert(pictures.end(), {"juicePath", "juiceRotePath", "juiceinBowlPath"});
        for (const std::string& key : pictures) {
            // Fatal, so that at() below is not called for an absent key, which would throw and
            // hide which flavour and key were at fault.
            ASSERT_TRUE(f.count(key)) << name << ": " << key;
            EXPECT_TRUE(exists(f.at(key).asString())) << name << ": " << f.at(key).asString();
        }
        // A copy for each flavour: adding the juice format to the shared table would demand it
        // from later flavours that have no juice.
        auto all = formats;
        if (juice) all["juiceFallPath"] = {1, 3};
        for (const auto& [key, range] : all) {
            ASSERT_TRUE(f.count(key)) << name << ": " << key;
            const std::string format = f.at(key).asString();
            EXPECT_EQ(placeholders(format), 1) << format;
            // Both ends are included: {1, 3} asks for files 1, 2 and 3, and pourInbowlPath with
            // {1, 6} asks for six.
            for (int k = range.first; k <= range.second; ++k) EXPECT_TRUE(exists(fill(format, k))) << fill(format, k);
        }
    }
    // The loop has already rejected unknown steps, so a difference here means that some step is
    // used by no flavour.
    EXPECT_EQ(covered, steps);
}

TEST_F(GeneratedAssets, TheDecorationCatalogueHasEveryCategoryAndEveryNumberedFile) {
    const ValueMap cats = engine::FileUtils::getInstance()->getValueMapFromFile("plist/decoration.plist");
    const char* const keys[] = {"dec_icon_candy", "dec_icon_friut", "dec_icon_sprinkle", "dec_icon_material",
                                "dec_icon_h-decorate", "CheckBox_8", "flavor", "cream", "cupcakePan"};
    // Nine entries and nine keys found below mean there is no category beyond these.
    ASSERT_EQ(cats.size(), 9u);
    for (const char* key : keys) {
        auto it = cats.find(key);
        ASSERT_NE(it, cats.end()) << key;
        const ValueMap& c = it->second.asValueMap();
        const int first = c.at("startIndex").asInt();
        const int last = c.at("endIndex").asInt();
        // A reversed range would make the loop below run zero times and pass without looking at a
        // file.
        EXPECT_LE(first, last) << key;
        for (const char* k : {"iconPath", "decPath"}) EXPECT_EQ(placeholders(c.at(k).asString()), 1) << key;
        // endIndex is the last valid number, not a count: a range from 0 to 5 needs six icons and
        // six decoration pictures.
        for (int n = first; n <= last; ++n) {
            EXPECT_TRUE(exists(fill(c.at("iconPath").asString(), n))) << key << " " << n;
            EXPECT_TRUE(exists(fill(c.at("decPath").asString(), n))) << key << " " << n;
        }
        EXPECT_TRUE(exists(c.at("categoryIcon").asString())) << key;
        EXPECT_TRUE(exists(c.at("categoryIcon_h").asString())) << key;
        // Checks just that a comma is there; the text on either side of it is not parsed.
        EXPECT_NE(c.at("position").asString().find(','), std::string::npos) << key;
        // List icons fit their lists: 104 high for the cups and creams, 154 for the decoration tray.
        const int limit = (std::string(key) == "cream" || std::string(key) == "cupcakePan") ? 104 : 154;
        // Measures the first icon of the category as a sample; the others are checked for
        // existence only.
        EXPECT_LE(decode(fill(c.at("iconPath").asString(), first))->getHeight(), limit) << key;
    }
    // Cup pictures are numbered by list position: the pan's numbers must start at 0.
    const ValueMap& pans = cats.at("cupcakePan").asValueMap();
    // The two folders below are numbered by the same k as the pan list, so a list that began at 1
    // would pair each pan with the wrong cup picture.
    EXPECT_EQ(pans.at("startIndex").asInt(), 0);
    for (int k = 0; k <= pans.at("endIndex").asInt(); ++k) {
        EXPECT_TRUE(exists(fill("PNG/loading/Paper cups/paper-cups_%d.png", k))) << k;
        EXPECT_TRUE(exists(fill("PNG/decoration/Paper cups/paper-cups_%d.png", k))) << k;
    }
    step();
}

TEST_F(GeneratedAssets, ParticleFilesParseNameTheirTexturesAndOneShotsFinish) {
    // True marks an effect that emits without end, which the file expresses as a duration of −1;
    // false marks one that has to finish by itself.
    const std::map<std::string, bool> endless = {
        {"particle/knifeParticl.plist", true},     {"particle/bakeToolParticle.plist", true},
        {"particle/addEndParticle.plist", false},  {"particle/happy.plist", false},
        {"particle/boneParticle.plist", false},    {"particle/decorateParticle.plist", false},
        {"particle/sugarParticle.plist", false},   {"particle/start.plist", false},
        {"particle/smoke.plist", false},
    };
    engine::Scene* scene = engine::Scene::create();
    runScene(scene);
    for (const auto& [path, forever] : endless) {
        const ValueMap p = engine::FileUtils::getInstance()->getValueMapFromFile(path);
        ASSERT_FALSE(p.empty()) << path;
        const std::string texture = p.at("textureFileName").asString();
        // The texture may lie beside the particle file or be named from the asset root; either
        // place is accepted.
        EXPECT_TRUE(exists("particle/" + texture) || exists(texture)) << path << ": " << texture;
        engine::ParticleSystem* system = engine::ParticleSystem::create(path);
        ASSERT_NE(system, nullptr) << path;
        EXPECT_GT(system->getTotalParticles(), 0) << path;
        ASSERT_NE(system->getTexture(), nullptr) << path;
        if (forever) {
            EXPECT_EQ(system->getDuration(), -1.0f) << path;
            // An endless effect never finishes, so the removal check below could not succeed for
            // it. It is not added to the scene either.
            continue;
        }
        // A one-shot effect finishes and takes itself away.
        EXPECT_GT(system->getDuration(), 0.0f) << path;
        // Set before the effect joins the scene and starts to run, so that it leaves its parent
        // when the last particle is gone.
        system->setAutoRemoveOnFinish(true);
        // Held here so that it can be asked after the scene let it go.
        system->retain();
        scene->addChild(system);
        // The duration covers emission alone; the extra 4 give particles born at the very end time
        // to die out.
        advance(system->getDuration() + 4.0);
        // A null parent proves that the scene let go of the effect. The reading is possible
        // because of the reference taken above, which is given back next.
        EXPECT_EQ(system->getParent(), nullptr) << path;
        system->release();
    }
    // The streamed front() is evaluated only when the check fails, that is when there is at least
    // one line, so an empty log is no problem.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

// Appends all bones below the given one, depth first, a parent ahead of its own children. The
// starting bone is left out: a face with child A, which has child B, yields A, B. The recursion
// ends at bones without children.
void collectBones(engine::Bone* bone, std::vector<engine::Bone*>& out) {
    for (engine::Bone* child : bone->getChildBones()) {
        out.push_back(child);
        collectBones(child, out);
    }
}

// What the characters' code waits for: every movement loops (the code acts on loop completions), and no
// movement changes the displays of the face, its parts or the button, which the code sets itself.
TEST_F(GeneratedAssets, CharactersLoopEveryMovementAndKeepTheFaceAndButtonTheCodeSet) {
    // Begins with no armature data, so what create finds below comes from the files registered in
    // this test.
    engine::ArmatureDataManager::destroyInstance();
    engine::Scene* scene = engine::Scene::create();
    runScene(scene);
    Image* blank = decode("takePhoto/photo/face.png");
    // The image is auto-released: keep its size past the frames run below.
    const float blankW = static_cast<float>(blank->getWidth());
    const float blankH = static_cast<float>(blank->getHeight());
    for (int n = 1; n <= 3; ++n) {
        const std::string name = "NewAnimation" + std::to_string(n);
        // Adds the character's name to the failures of this round, since the checks inside the
        // loop are the same for all three.
        SCOPED_TRACE(name);
        ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
            "npc" + std::to_string(n) + "/" + name + ".ExportJson"));
        engine::Armature* a = engine::Armature::create(name);
        ASSERT_NE(a, nullptr);
        scene->addChild(a);
        engine::Bone* face = a->getBone("face_1");
        engine::Bone* btn = a->getBone("btn");
        ASSERT_TRUE(face && btn);
        auto* skin = dynamic_cast<engine::Skin*>(face->getDisplayRenderNode());
        ASSERT_NE(skin, nullptr);
        // A head picture replaces the skin's frame, so the skin must be the blank face's size.
        EXPECT_EQ(skin->getContentSize().width, blankW);
        EXPECT_EQ(skin->getContentSize().height, blankH);
        // The body gives a bounding box that a finger can hit and that the off-screen moves can measure.
        EXPECT_GT(a->getContentSize().width, 200.0f);
        EXPECT_GT(a->getContentSize().height, 400.0f);

        // Holds the parts below the face but not the face itself, which has to stay visible as the
        // carrier of the replaced picture.
        std::vector<engine::Bone*> parts;
        collectBones(face, parts);
        ASSERT_GE(parts.size(), 3u);
        for (engine::Bone* part : parts) {
            // Checked before the next line hides the part, because a bone at index −1 has no
            // display node to look at.
            EXPECT_NE(dynamic_cast<engine::Skin*>(part->getDisplayRenderNode()), nullptr) << part->getBoneName();
            part->changeDisplayWithIndex(-1, true);
        }
        btn->changeDisplayWithIndex(-1, true);

        std::map<std::string, int> loops;
        a->getAnimation()->setMovementEventCallFunc(
            [&](engine::Armature*, engine::MovementEventType type, const std::string& id) {
                if (type == engine::MovementEventType::LOOP_COMPLETE) ++loops[id];
                // COMPLETE would mean that the movement ended instead of looping, and code waiting
                // for the next loop would wait for good.
                EXPECT_NE(type, engine::MovementEventType::COMPLETE) << id;
            });
        for (const char* movement : {"1_s", "2", "3", "4", "5"}) {
            a->getAnimation()->play(movement);
            // Bounds the length of a loop as well: each movement has to come round at least once
            // within this time, any blend into it included.
            advance(2.5);
            EXPECT_GE(loops[movement], 1) << movement;
            for (engine::Bone* part : parts) EXPECT_EQ(part->getDisplayIndex(), -1) << movement << " " << part->getBoneName();
            EXPECT_EQ(btn->getDisplayIndex(), -1) << movement;
            // The face was not hidden, so it must still show display 0, the skin whose frame a
            // head picture replaces.
            EXPECT_EQ(face->getDisplayIndex(), 0) << movement;
        }
    }
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("npc4/NewAnimation4.ExportJson"));
    engine::Armature* party = engine::Armature::create("NewAnimation4");
    ASSERT_NE(party, nullptr);
    const auto names = party->getAnimation()->getMovementNames();
    // For this armature the name of the movement is all that is checked; it is neither added to
    // the scene nor played.
    EXPECT_NE(std::find(names.begin(), names.end(), "Animation4"), names.end());
    engine::ArmatureDataManager::destroyInstance();
}

// The logo's first movement must end (the game leaves the logo screen on its completion) within ~2 s.
TEST_F(GeneratedAssets, TheLogosFirstMovementPlaysOnceForAboutTwoSeconds) {
    // Reads the raw file instead of building an armature, as the loop flag, duration and frame
    // rate can be judged without playing.
    const nlohmann::json logo = json("bwick/bwick.ExportJson");
    ASSERT_FALSE(logo.is_discarded());
    const auto& intro = logo["animations"][0]["movements"][0];
    EXPECT_FALSE(intro["loop"].get<bool>());
    // Frames divided by frames per second; 60 frames at 30 would be 2 s. Reading both as double
    // avoids a whole-number division.
    const double seconds = intro["duration"].get<double>() / logo["frameRate"].get<double>();
    EXPECT_GT(seconds, 0.5);
    EXPECT_LE(seconds, 3.0);
}

TEST_F(GeneratedAssets, EverySoundDecodesWithTheMixer) {
    // ctest sets this; a direct run must not reach real speakers either.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Created after the variable is set, because SDL reads it when its audio starts. The 0 passed
    // to setenv keeps a driver that the caller has already chosen.
    engine::SdlMixerBackend mixer;
    int id = 1;
    for (const std::string& p : listed) {
        if (!endsWith(p, ".mp3")) continue;
        EXPECT_TRUE(mixer.playEffect(id, engine::EffectDef{root + "/" + p})) << p;
        // Stopped straight away: starting the sound is the test, and effects left running would
        // use up the mixer's channels.
        mixer.stopEffect(id);
        ++id;
    }
    // The id starts at 1 and grows by one per sound, so 31 means that at least 30 files were
    // tried.
    EXPECT_GE(id, 31);
    EXPECT_TRUE(mixer.playBackgroundMusic(root + "/sound/can-you-feel-it.mp3", true));
    mixer.stopBackgroundMusic();
    // Catches problems that the mixer reported in the log even though its calls returned true.
    EXPECT_EQ(log.count("audio:"), 0);
    mixer.stopAllEffects();
    engine::AudioEngine::destroyInstance();
}

}  // namespace
