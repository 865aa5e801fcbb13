/*
 * Shows the title screen with its real layout, notifications and a local test server, and checks
 * the entrance, the buttons, the exit dialog and the more-games icon. Calls to the Java side are
 * recorded in a registry, which tests count or read after stepping frames. Icons reach the screen
 * as Image objects in a notification, whether packaged, downloaded or posted by a test. Tests for
 * absent pieces point the file search at a linked copy of the assets before creating the screen.
 * The HTTP client and the static needShowCross flag are shared, so the fixture resets both around
 * a test.
 */
#include "game/screens/HomeLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "android/JavaClassNames.h"
#include "android/desktop/DesktopJavaSide.h"
#include "android/jni/JavaMethodRegistry.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/input/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Helper.h"
#include "framework/MyDialog.h"
#include "game/app/MoreGameLoader.h"
#include "game/data/GameData.h"
#include "game/data/PageData.h"
#include "game/flow/BaseScene.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/photo/ContorlLayer.h"
#include "tests/game/app/MoreGamesServer.h"
#include "tests/support/ClosedPort.h"
#include "tests/support/GameFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using testing_support::closedPort;

// Must match the name that the screen observes, or posted icons would reach nobody.
constexpr const char* kIconNote = "kMoreGameLoadSucceed";

/// An auto-released width x height picture of one colour.
Image* imageOf(int width, int height) {
    // Widening before the multiplication makes it run in size_t instead of int. A 50 × 40 picture
    // takes 8,000 bytes, and the value 200 fills alpha as well as the colours.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 200);
    auto* image = new Image();
    image->initWithRawData(rgba.data(), rgba.size(), width, height);
    // The caller owns nothing and must not release it; whoever needs the image past the next
    // emptying of the pool has to retain it.
    image->autorelease();
    return image;
}

std::string pngOf(int width, int height) {
    std::vector<uint8_t> png = imageOf(width, height)->encodePng(true);
    // A string carries the bytes unchanged, zeros included, in the form that the test server's
    // setIcon takes.
    return std::string(png.begin(), png.end());
}

/// Links the generated assets into `into`, leaving out `skipped` and writing
/// `written` (path → content) in their place.
void mirrorAssets(const fs::path& from, const fs::path& into, const std::string& prefix,
                  const std::set<std::string>& skipped, const std::map<std::string, std::string>& written) {
    fs::create_directories(into);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        // Paths are relative to the asset root and joined with forward slashes, so they can be
        // compared directly with the entries of skipped and written.
        const std::string rel = prefix + entry.path().filename().string();
        // Files to be rewritten are not linked either: writing through a link would change the
        // real asset.
        if (skipped.count(rel) || written.count(rel)) continue;
        bool holdsAChange = false;
        // Asks whether a change lies below this entry. For "trellisUi/home.json" the entry
        // "trellisUi" matches because the path starts with "trellisUi/"; the slash keeps a folder
        // that merely shares the first letters from matching.
        for (const std::string& s : skipped) holdsAChange |= s.rfind(rel + "/", 0) == 0;
        for (const auto& [w, content] : written) holdsAChange |= w.rfind(rel + "/", 0) == 0;
        if (holdsAChange && entry.is_directory()) {
            // Only folders on the way to a change are rebuilt as real folders; the rest become
            // single links, which keeps the copy quick.
            mirrorAssets(entry.path(), into / entry.path().filename(), rel + "/", skipped, written);
        } else {
            fs::create_symlink(entry.path(), into / entry.path().filename());
        }
    }
    // Nested calls have a non-empty prefix and stop here, so the outermost call writes the new
    // files once, after the links are in place.
    if (!prefix.empty()) return;
    for (const auto& [path, content] : written) {
        // The target folder may not exist in the source, so it is created before the file is
        // opened.
        fs::create_directories((into / path).parent_path());
        std::ofstream(into / path, std::ios::binary) << content;
    }
}

/// The title layout without the widgets named in `dropped`.
std::string homeLayoutWithout(const std::set<std::string>& dropped) {
    std::ifstream in(std::string(CUPCAKE_ASSET_DIR) + "/trellisUi/home.json");
    nlohmann::json doc = nlohmann::json::parse(in);
    // Declared as an array so that dropping all the children gives [] and not null.
    nlohmann::json kept = nlohmann::json::array();
    // Filters direct children of the root only; a widget nested deeper would stay. A child needs a
    // string name, or the read throws.
    for (const nlohmann::json& child : doc["root"]["children"]) {
        if (!dropped.count(child["name"].get<std::string>())) kept.push_back(child);
    }
    doc["root"]["children"] = kept;
    return doc.dump();
}

class HomeLayerTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Drops a client left from earlier, so that none of its answers arrive during this test.
        HttpClient::destroyInstance();
        HomeLayer::needShowCross = false;
    }
    void TearDown() override {
        // The client goes first, before the base fixture takes down what its answers could reach.
        HttpClient::destroyInstance();
        HomeLayer::needShowCross = false;
        GameFixture::TearDown();
    }

    /// Shows `home` as the first scene (no fade); its enter finishes in the
    /// first frame and the controller takes switches again from the second.
    HomeLayer* show(HomeLayer* home) {
        GameControl::getInstance()->setNextScene(BaseScene::create(home));
        GameControl::getInstance()->change(false, false);
        step(2);
        return home;
    }
    /// A title screen entered while the Java side names `url` as the more-games document.
    HomeLayer* showWithDocument(const std::string& url) {
        // Changes the URL alone and keeps the other settings. This has to happen before the screen
        // enters, because entering is what requests the document.
        android::JavaSideSettings settings = javaSide->getSettings();
        settings.moreGameUrl = url;
        javaSide->setSettings(settings);
        return show(HomeLayer::create());
    }
    static ui::Widget* widget(HomeLayer* home, const char* name) {
        return ui::Helper::seekWidgetByName(home->getUiRoot(), name);
    }
    void tapWidget(Node* node) {
        const Size size = node->getContentSize();
        // The local centre is converted to world coordinates, which also hits widgets that are
        // scaled at that moment.
        const Vec2 at = node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        tap(at.x, at.y);
    }
    int javaCalls(const char* cls, const char* method) const {
        // Counts since the last clearRecords, so tests that care about one action clear the
        // records first or expect running totals.
        return static_cast<int>(android::JavaMethodRegistry::getInstance().callsOf(cls, method).size());
    }
    /// The clipping nodes on the more-games button.
    static std::vector<ClippingNode*> iconClips(HomeLayer* home) {
        std::vector<ClippingNode*> clips;
        // Needs a layout that holds home_btn_more, since the button is used without a check.
        for (Node* child : widget(home, "home_btn_more")->getChildren()) {
            if (auto* clip = dynamic_cast<ClippingNode*>(child)) clips.push_back(clip);
        }
        return clips;
    }
    /// The width of the picture of the shown more-games icon (0 for none).
    static float iconPictureWidth(HomeLayer* home) {
        std::vector<ClippingNode*> clips = iconClips(home);
        // Anything but exactly one clip reads as 0, so an old icon left beside a new one fails the
        // width checks as well.
        if (clips.size() != 1 || clips[0]->getChildren().empty()) return 0.0f;
        return clips[0]->getChildren().at(0)->getContentSize().width;
    }
    static MyDialog* openDialog() {
        // Searches direct children of the controller's current scene and gives null when no dialog
        // is open.
        for (Node* child : GameControl::getInstance()->getCurentScene()->getChildren()) {
            if (auto* dialog = dynamic_cast<MyDialog*>(child)) return dialog;
        }
        return nullptr;
    }
    /// Runs frames until `done` (10 s of real time at most).
    bool runUntil(const std::function<bool()>& done) {
        // Uses the wall clock, because a network answer takes real time however many frames are
        // stepped. The short sleep leaves the processor to the client and the server.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void useAssetsWithout(const std::set<std::string>& skipped, const std::map<std::string, std::string>& written = {}) {
        // The copy sits in the test's writable folder. Linking throws when a name already exists,
        // so call this once per test.
        const fs::path mirror = fs::path(writable) / "assets";
        mirrorAssets(CUPCAKE_ASSET_DIR, mirror, "", skipped, written);
        FileUtils::getInstance()->setSearchPaths({mirror.string()});
    }
};

TEST_F(HomeLayerTest, BuildingClearsTheStepRecordsAndHidesTheWidgets) {
    // Filled beforehand so that the empty maps below can only come from creating the screen.
    PageData::intData["cream"] = 4;
    PageData::positionData["bag"] = Vec2(1, 2);
    HomeLayer* home = HomeLayer::create();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(PageData::intData.empty());
    EXPECT_TRUE(PageData::positionData.empty());
    ASSERT_NE(home->getBackground(), nullptr);
    ASSERT_NE(home->getUiRoot(), nullptr);
    EXPECT_EQ(home->getUiRoot()->getLocalZOrder(), 3);
    for (const char* name : {"home_btn_play", "home_btn_more", "home_rate", "home_logo"}) {
        ASSERT_NE(widget(home, name), nullptr) << name;
        EXPECT_FALSE(widget(home, name)->isVisible()) << name;
    }
    EXPECT_TRUE(home->isInputLocked());
    // The observer is registered on creation, before the screen has entered, so an icon posted
    // during the entrance is not missed.
    EXPECT_TRUE(NotificationCenter::getInstance()->hasObserver(home, kIconNote));
}

TEST_F(HomeLayerTest, TheEntranceKeepsTheButtonsDeadUntilThePlayButtonHasSpunIn) {
    HomeLayer* home = show(HomeLayer::create());
    EXPECT_TRUE(audioPlayed("playBackgroundMusic", "sound/can-you-feel-it.mp3"));
    auto banner = android::JavaMethodRegistry::getInstance().callsOf(android::java::kAdsClass, "setBannerAdVisible");
    ASSERT_EQ(banner.size(), 1u);
    EXPECT_EQ(banner[0].args.at(0), android::JavaValue(false));
    EXPECT_TRUE(home->isInputLocked());

    ui::Widget* logo = widget(home, "home_logo");
    ui::Widget* play = widget(home, "home_btn_play");
    ui::Widget* more = widget(home, "home_btn_more");
    ui::Widget* rate = widget(home, "home_rate");
    // Read before the logo starts to move; the later checks measure its drop and its bobbing from
    // this place.
    const Vec2 logoPlace = logo->getPosition();
    advance(0.1);
    EXPECT_FALSE(logo->isVisible());
    advance(0.2);  // 0.3 s: the logo is on its way in, from above its place
    EXPECT_TRUE(logo->isVisible());
    EXPECT_TRUE(audioPlayed("playEffect", "sound/swish.mp3"));
    EXPECT_GT(logo->getPosition().y, logoPlace.y + 20.0f);
    EXPECT_FALSE(play->isVisible());
    advance(1.0);  // 1.3 s: the logo has arrived and bobs over its place; the play button spins
    EXPECT_NEAR(logo->getPosition().x, logoPlace.x, 1e-3f);
    EXPECT_GE(logo->getPosition().y, logoPlace.y - 1e-3f);
    EXPECT_LE(logo->getPosition().y, logoPlace.y + 20.0f);
    EXPECT_TRUE(play->isVisible());
    EXPECT_FALSE(more->isVisible());
    // Below full size, the play button is still growing as it spins, and the tap that follows must
    // do nothing.
    EXPECT_LT(play->getScale(), 1.0f);
    tapWidget(play);
    EXPECT_EQ(GameControl::getInstance()->getNextScene(), nullptr);
    EXPECT_FALSE(GameControl::getInstance()->isChanging());
    advance(0.5);  // 1.8 s
    // A second try late in the spin shows that the lock lasts until the spin ends and not just
    // until the button is visible.
    tapWidget(play);
    EXPECT_FALSE(GameControl::getInstance()->isChanging());
    EXPECT_TRUE(home->isInputLocked());
    advance(0.4);  // 2.25 s: the spin has ended
    EXPECT_FALSE(home->isInputLocked());
    EXPECT_TRUE(more->isVisible());
    EXPECT_TRUE(rate->isVisible());
    tapWidget(play);
    EXPECT_TRUE(GameControl::getInstance()->isChanging());
}

TEST_F(HomeLayerTest, PlaySetsTheOrderAndFadesToThePhotoCornerThenAsksForTheAds) {
    // A shuffled order, so that the sorted one found after the tap must come from the play button.
    GameData::setPeopleIndex({3, 1, 2});
    HomeLayer* home = show(HomeLayer::create());
    advance(2.3);
    // Entering has already asked for the banner to be hidden; clearing leaves just the calls that
    // follow the tap.
    android::JavaMethodRegistry::getInstance().clearRecords();
    tapWidget(widget(home, "home_btn_play"));
    EXPECT_TRUE(audioPlayed("playEffect", "sound/new/start.mp3"));
    EXPECT_TRUE(home->isInputLocked());
    EXPECT_EQ(GameData::getPeopleIndex(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(GameControl::getInstance()->isChanging());
    // The ad calls are read after one more frame, by which time both the title and the photo
    // corner have made theirs.
    step();
    auto shows = android::JavaMethodRegistry::getInstance().callsOf(android::java::kAdsClass, "showAds");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].args.at(0), android::JavaValue(2720));
    auto banner = android::JavaMethodRegistry::getInstance().callsOf(android::java::kAdsClass, "setBannerAdVisible");
    // The title asks once, and the photo corner once more on its own first frame.
    ASSERT_EQ(banner.size(), 2u);
    EXPECT_EQ(banner[0].args.at(0), android::JavaValue(true));
    EXPECT_EQ(banner[1].args.at(0), android::JavaValue(true));
    EXPECT_EQ(javaCalls(android::java::kAdsClass, "requestFullScreenAd"), 2);
    advance(1.0);
    EXPECT_NE(dynamic_cast<ContorlLayer*>(runningScreen()), nullptr);
    // The photo corner gets the wrapper used for game screens, unlike the title with its plain
    // BaseScene.
    EXPECT_NE(dynamic_cast<MyGameScene*>(director()->getRunningScene()), nullptr);
}

TEST_F(HomeLayerTest, MoreGamesAndRateGoToTheJavaSide) {
    HomeLayer* home = show(HomeLayer::create());
    advance(2.3);
    tapWidget(widget(home, "home_btn_more"));
    EXPECT_EQ(javaCalls(android::java::kSystemFunctionClass, "showMoreGame"), 1);
    EXPECT_EQ(javaCalls(android::java::kSystemFunctionClass, "rating"), 0);
    tapWidget(widget(home, "home_rate"));
    EXPECT_EQ(javaCalls(android::java::kSystemFunctionClass, "rating"), 1);
    // Both buttons hand over to the Java side and leave the title screen where it is.
    EXPECT_FALSE(GameControl::getInstance()->isChanging());
}

TEST_F(HomeLayerTest, TheBackKeyAsksToExitNoStaysAndYesEndsTheSessionThenTheProcess) {
    bool ended = false;
    // Starts at −1, so a hook that did not run differs from one that ran with no session ended.
    int sessionEndsBeforeTheEnd = -1;
    // The hook stands in for the end of the process and counts the session calls at that moment,
    // which proves the order: endSession first, then the end.
    director()->setEndHook([&] {
        ended = true;
        sessionEndsBeforeTheEnd = javaCalls(android::java::kSystemFunctionClass, "endSession");
    });
    HomeLayer* home = show(HomeLayer::create());
    advance(2.3);
    pressBack();
    step(20);
    MyDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getMessage(), "Are you sure you want to exit this game?");
    tapWidget(dialog->findDescendantByName(MyDialog::kNoButtonName));
    step(20);
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_FALSE(ended);
    EXPECT_EQ(javaCalls(android::java::kSystemFunctionClass, "endSession"), 0);
    // After no, the same screen object still runs and takes input, so the question can be asked
    // again.
    EXPECT_EQ(runningScreen(), home);
    EXPECT_FALSE(home->isInputLocked());

    pressBack();
    step(20);
    dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    tapWidget(dialog->findDescendantByName(MyDialog::kYesButtonName));
    step(20);
    EXPECT_TRUE(ended);
    EXPECT_EQ(sessionEndsBeforeTheEnd, 1);
    EXPECT_TRUE(log.contains("virtual void ZBSystemFunction::endSession()"));
}

TEST_F(HomeLayerTest, ThePackagedIconShowsAtOnceAndADownloadedOneReplacesIt) {
    HomeLayer* home = show(HomeLayer::create());
    ui::Widget* more = widget(home, "home_btn_more");
    std::vector<ClippingNode*> clips = iconClips(home);
    ASSERT_EQ(clips.size(), 1u);
    // A negative order draws the icon before the button's own picture, so the button appears as a
    // frame over it.
    EXPECT_EQ(clips[0]->getLocalZOrder(), -1);
    EXPECT_FLOAT_EQ(clips[0]->getAlphaThreshold(), 0.05f);
    ASSERT_NE(clips[0]->getStencil(), nullptr);
    EXPECT_EQ(clips[0]->getStencil()->getAnchorPoint(), Vec2(0, 0));
    ASSERT_EQ(clips[0]->getChildren().size(), 1u);
    Node* packaged = clips[0]->getChildren().at(0);
    EXPECT_FLOAT_EQ(packaged->getContentSize().width, 114.0f);
    const Size button = more->getContentSize();
    // The icon is scaled to the button's width less 10. For a button 124 wide, the 114-wide
    // packaged icon gets scale 1 and a 50-wide one gets 2.28.
    EXPECT_FLOAT_EQ(packaged->getScale(), (button.width - 10.0f) / 114.0f);
    EXPECT_EQ(packaged->getPosition(), Vec2(button.width / 2, button.height / 2 + 20.0f));

    // Posting calls the observers at once, so the new icon can be checked without stepping a
    // frame.
    NotificationCenter::getInstance()->postNotification(kIconNote, imageOf(50, 40));
    clips = iconClips(home);
    // Still a single clip: the new icon has taken the old one's place and was not added beside it.
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_FLOAT_EQ(iconPictureWidth(home), 50.0f);
    EXPECT_FLOAT_EQ(clips[0]->getChildren().at(0)->getScale(), (button.width - 10.0f) / 50.0f);
}

TEST_F(HomeLayerTest, IconsWithoutPixelsAndIconsAfterTheExitHasStartedAreIgnored) {
    HomeLayer* home = show(HomeLayer::create());
    // The node itself is remembered, because comparing widths could not tell an untouched icon
    // from a rebuilt one of equal size.
    Node* shown = iconClips(home).at(0)->getChildren().at(0);
    // Created without data, so it has no pixels. The test owns this reference and releases it
    // after posting.
    auto* empty = new Image();
    NotificationCenter::getInstance()->postNotification(kIconNote, empty);
    empty->release();
    EXPECT_EQ(iconClips(home).at(0)->getChildren().at(0), shown);
    EXPECT_TRUE(log.contains("a more-games icon without pixels"));

    advance(2.3);
    tapWidget(widget(home, "home_btn_play"));
    step(2);
    // Leaving removes the observer while the screen is still on view during the fade, so the later
    // icon changes nothing.
    EXPECT_FALSE(NotificationCenter::getInstance()->hasObserver(home, kIconNote));
    NotificationCenter::getInstance()->postNotification(kIconNote, imageOf(50, 40));
    EXPECT_FLOAT_EQ(iconPictureWidth(home), 114.0f);
}

TEST_F(HomeLayerTest, ATitleScreenBuiltButNeverShownLeavesNoObserver) {
    HomeLayer* home = HomeLayer::create();
    // Kept purely as an address to look up the observer; the screen behind it is gone by the time
    // it is used.
    const void* key = home;
    GameControl::getInstance()->setNextScene(BaseScene::create(home));
    // A second queued wrapper replaces the first, which goes with its screen.
    GameControl::getInstance()->setNextScene(BaseScene::create(ContorlLayer::create()));
    // The frame empties the autorelease pool, which frees the replaced wrapper and its screen.
    step();
    EXPECT_FALSE(NotificationCenter::getInstance()->hasObserver(key, kIconNote));
    // If an observer were left, this post would call into the destroyed screen.
    NotificationCenter::getInstance()->postNotification(kIconNote, imageOf(8, 8));
}

TEST_F(HomeLayerTest, OnlyTheFirstTitleScreenAfterAStartOverAsksForTheCrossPromotion) {
    show(HomeLayer::create());
    step(2);
    EXPECT_EQ(javaCalls(android::java::kAdsClass, "requestCrossPromoAd"), 0);

    // The calls are counted as a running total: round 0 raises it from 0 to 1, and round 1, with
    // the flag already cleared, must leave it at 1.
    for (int round = 0; round < 2; ++round) {
        if (round == 0) HomeLayer::needShowCross = true;  // what a start-over dialog does
        GameControl::getInstance()->setNextScene(BaseScene::create(HomeLayer::create()));
        GameControl::getInstance()->change(false, true);
        advance(1.0);
        EXPECT_NE(dynamic_cast<HomeLayer*>(runningScreen()), nullptr);
        EXPECT_EQ(javaCalls(android::java::kAdsClass, "requestCrossPromoAd"), 1) << "round " << round;
        EXPECT_FALSE(HomeLayer::needShowCross);
    }
}

TEST_F(HomeLayerTest, ADownloadedIconFromTheServerReplacesThePackagedOne) {
    testing_support::MoreGamesServer server;
    // The document names an icon on the same server, so one server plays both parts of the
    // exchange.
    server.setDocument(R"({"apps":[{"icon":")" + server.url("/icon.png") + R"("}]})");
    // A width of 60 cannot be confused with the packaged icon's 114, so it proves that the
    // download is on show.
    server.setIcon(pngOf(60, 60));
    HomeLayer* home = showWithDocument(server.url("/doc"));
    ASSERT_TRUE(runUntil([&] { return iconPictureWidth(home) == 60.0f; }));
    EXPECT_EQ(iconClips(home).size(), 1u);
}

TEST_F(HomeLayerTest, AnUndecodableIconFromTheServerIsPostedAndTheScreenKeepsItsIcon) {
    testing_support::MoreGamesServer server;
    server.setDocument(R"({"apps":[{"icon":")" + server.url("/icon.png") + R"("}]})");
    server.setIcon("GIF89a, not what the decoder reads");
    int posts = 0;
    // A second observer, keyed by the fixture, counts the posts beside the screen's own.
    NotificationCenter::getInstance()->addObserver(this, [&](Ref*) { ++posts; }, kIconNote);
    HomeLayer* home = showWithDocument(server.url("/doc"));
    EXPECT_EQ(posts, 1);  // the packaged icon
    // The second post shows that a failed decode is still announced; it is then up to the screen
    // to keep the icon it has.
    ASSERT_TRUE(runUntil([&] { return posts == 2; }));
    EXPECT_FLOAT_EQ(iconPictureWidth(home), 114.0f);
    // The callback refers to the local counter, so it must be gone before the test returns.
    NotificationCenter::getInstance()->removeAllObservers(this);
}

TEST_F(HomeLayerTest, WhileTheServerIsDownThePackagedIconStays) {
    // Nothing listens on a closed port, so the request fails instead of waiting for an answer.
    HomeLayer* home = showWithDocument("http://127.0.0.1:" + std::to_string(closedPort()) + "/doc");
    ASSERT_TRUE(runUntil([&] { return log.contains("error is here "); }));
    step(2);
    EXPECT_FLOAT_EQ(iconPictureWidth(home), 114.0f);
}

TEST_F(HomeLayerTest, EveryEntryStartsAFreshExchange) {
    testing_support::MoreGamesServer server;
    // A document without apps ends the exchange after the first request, so the hits on /doc count
    // entries.
    server.setDocument("{}");
    android::JavaSideSettings settings = javaSide->getSettings();
    settings.moreGameUrl = server.url("/doc");
    javaSide->setSettings(settings);
    show(HomeLayer::create());
    GameControl::getInstance()->setNextScene(BaseScene::create(HomeLayer::create()));
    GameControl::getInstance()->change(false, true);
    advance(1.0);
    ASSERT_TRUE(runUntil([&] { return server.hitsOf("/doc") == 2; }));
}

TEST_F(HomeLayerTest, WithoutItsBackgroundTheScreenIsNotMade) {
    useAssetsWithout({"PNG/Cake shop/background.jpg"});
    // Creation gives null here, unlike the missing pieces further down, which the screen skips
    // with a log line.
    EXPECT_EQ(HomeLayer::create(), nullptr);
    step();
}

/// Pieces missing from the assets: the screen is made, says what it skips,
/// and still comes alive.
struct MissingCase {
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    std::set<std::string> skipped;
    // Widgets are not files, so they are removed by writing a reduced layout in place of the
    // packaged one.
    std::set<std::string> droppedWidgets;
    std::vector<std::string> lines;
};

class HomeLayerMissing : public HomeLayerTest, public testing::WithParamInterface<MissingCase> {};

TEST_P(HomeLayerMissing, SkipsThePieceWithALogLineAndStillUnlocks) {
    std::map<std::string, std::string> written;
    if (!GetParam().droppedWidgets.empty()) {
        written["trellisUi/home.json"] = homeLayoutWithout(GetParam().droppedWidgets);
    }
    // Must come before create, which reads the layout and the pictures through the search path.
    useAssetsWithout(GetParam().skipped, written);
    HomeLayer* home = HomeLayer::create();
    ASSERT_NE(home, nullptr);
    show(home);
    advance(2.3);
    for (const std::string& line : GetParam().lines) EXPECT_TRUE(log.contains(line)) << line;
    EXPECT_FALSE(home->isInputLocked());
    // An icon arrives although its button, mask or layout may be absent; the screen has to get
    // through it and still answer the back key.
    NotificationCenter::getInstance()->postNotification(kIconNote, imageOf(20, 20));
    pressBack();
    step(20);
    EXPECT_NE(openDialog(), nullptr);
}

// The packaged_icon case expects the same log line as an image without pixels, because a missing
// file is posted as an empty image. The last argument names the tests after the cases.
INSTANTIATE_TEST_SUITE_P(
    Assets, HomeLayerMissing,
    testing::Values(MissingCase{"layout", {"trellisUi/home.json"}, {}, {"HomeLayer: no layout trellisUi/home.json"}},
                    MissingCase{"more_and_rate",
                                {},
                                {"home_btn_more", "home_rate"},
                                {"HomeLayer: no widget home_btn_more", "HomeLayer: no widget home_rate"}},
                    MissingCase{"logo_and_play",
                                {},
                                {"home_logo", "home_btn_play"},
                                {"HomeLayer: no widget home_logo", "HomeLayer: no widget home_btn_play"}},
                    MissingCase{"mask", {"ui/mask.png"}, {}, {"HomeLayer: no picture ui/mask.png"}},
                    MissingCase{"packaged_icon", {"icon_114_1016.png"}, {}, {"a more-games icon without pixels"}}),
    [](const testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

TEST_F(HomeLayerTest, TheUnscheduledSlideShowSwapsBackgroundsThenOpensThePhotoCorner) {
    HomeLayer* home = show(HomeLayer::create());
    // Shuffled so that the sorted order at the end shows that the slide show sets it, as the play
    // button does.
    GameData::setPeopleIndex({2, 3, 1});
    Texture2D* before = home->getBackground()->getTexture();
    // Three calls change the picture, and each is compared with the one just before it, so this
    // proves a change per call, not three different pictures in total.
    for (int i = 0; i < 3; ++i) {
        home->showbgAction(0.1f);
        EXPECT_NE(home->getBackground()->getTexture(), before) << i;
        before = home->getBackground()->getTexture();
    }
    EXPECT_FALSE(GameControl::getInstance()->isChanging());
    // The fourth call swaps nothing more and starts the switch to the photo corner.
    home->showbgAction(0.1f);
    EXPECT_TRUE(GameControl::getInstance()->isChanging());
    EXPECT_EQ(GameData::getPeopleIndex(), (std::vector<int>{1, 2, 3}));
    advance(1.0);
    EXPECT_NE(dynamic_cast<ContorlLayer*>(runningScreen()), nullptr);
}

}  // namespace
