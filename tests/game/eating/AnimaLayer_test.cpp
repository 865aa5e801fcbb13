/*
 * Follows AnimaLayer through its two forms, which the static flag isFirt selects: an intro that
 * ends by opening the title screen, and a party that shows the finished cupcake and waits for the
 * player. The tests fill the static step records and write the head pictures before they create
 * the screen, then move time along and check what has appeared by then. The later tests leave the
 * party through its buttons, including the share button, whose saved picture is read back from
 * storage.
 */
#include "game/eating/AnimaLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "android/JavaClassNames.h"
#include "android/jni/JavaMethodRegistry.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/base/WallClock.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/image/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "framework/MyDialog.h"
#include "framework/RWVisibleRect.h"
#include "game/data/DecorationReader.h"
#include "game/data/Flavor.h"
#include "game/data/GameData.h"
#include "game/data/PageData.h"
#include "game/data/addCupPanData.h"
#include "game/data/addIcePageData.h"
#include "game/data/decorationPageData.h"
#include "game/flow/BaseScene.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/screens/HomeLayer.h"
#include "game/share/SharePeople.h"
#include "game/steps/ChooseLayer.h"
#include "game/widgets/KZ_Model.h"
#include "tests/game/eating/EatingFixture.h"
#include "tests/support/GLFixture.h"

using namespace engine;
using namespaceRW::RWVisibleRect;
namespace fs = std::filesystem;

namespace {

class AnimaLayerTest : public eating_testing::EatingFixture {
protected:
    void SetUp() override {
        EatingFixture::SetUp();
        // Every call of the wall clock is one millisecond later, as presses are.
        setWallClockSource([this] { return WallTime{1767225600, 1000 * ++clockTicks}; });
    }
    void TearDown() override {
        // The clock source captures this fixture, so it has to be taken away before the fixture is
        // destroyed.
        setWallClockSource(nullptr);
        EatingFixture::TearDown();
    }

    /// Shows the screen in `Wrapper` as the first scene (no fade) and lets it enter.
    template <class Wrapper = MyGameScene>
    AnimaLayer* show() {
        // The scene class is a parameter because the intro is shown in a BaseScene, while the
        // party uses MyGameScene.
        return showScreen<Wrapper>(AnimaLayer::create());
    }
    /// A party shown up to the moment its buttons have appeared.
    AnimaLayer* showParty() {
        // Must be set before the screen is created, or the intro would play and there would be no
        // buttons.
        AnimaLayer::isFirt = false;
        AnimaLayer* screen = show();
        // The party's schedule is 5.7 s until the table rises, and its buttons are there by 7.7 s.
        advance(7.7);
        return screen;
    }
    void writeHead(int n) {
        // Four bytes per pixel, 240 * 280 * 4 = 268800 in all, each set to 200: an even, partly
        // transparent grey.
        std::vector<uint8_t> rgba(240 * 280 * 4, 200);
        Image* image = new Image();
        ASSERT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), 240, 280));
        ASSERT_TRUE(image->saveToFile(writable + "myHead" + std::to_string(n) + ".png", false));
        image->release();
    }
    // Display 0 is what a face part shows without a photo, so one part on another display is
    // enough to count as wearing one.
    static bool wearsPhoto(const KZ_Model* m) {
        for (Bone* part : m->getFace()->getChildBones())
            if (part->getDisplayIndex() != 0) return true;
        return false;
    }
    static ui::Widget* widget(AnimaLayer* screen, const char* name) {
        return ui::Helper::seekWidgetByName(screen->getUiRoot(), name);
    }
    std::vector<fs::path> sharePictures() const {
        std::vector<fs::path> found;
        const fs::path folder = fs::path(storage) / "quillaby" / "share";
        // Iterating over a folder that does not exist throws, and before the first saved picture
        // there may be none.
        if (!fs::exists(folder)) return found;
        // The order of directory entries is unspecified, so callers may rely on a particular
        // element only when there is exactly one.
        for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path());
        return found;
    }
    static std::vector<SharePeople*> shareScreens() {
        std::vector<SharePeople*> found;
        // Looks among the scene's direct children, because the share screen is added beside the
        // party layer and not inside it.
        for (Node* child : GameControl::getInstance()->getCurentScene()->getChildren())
            if (auto* share = dynamic_cast<SharePeople*>(child)) found.push_back(share);
        return found;
    }
    int javaCalls(const char* cls, const char* method) const {
        return static_cast<int>(android::JavaMethodRegistry::getInstance().callsOf(cls, method).size());
    }

    // Incremented before use, so the first reading is 1000 microseconds past the fixed second, the
    // next 2000, and so on. No two readings in a test are equal.
    int64_t clockTicks = 0;
};

TEST_F(AnimaLayerTest, TheIntroPlaysTheKitchenThenTheCastThenOpensTheTitle) {
    // A head picture is present on purpose: without it, the check below that the intro shows no
    // faces would prove nothing.
    writeHead(1);
    AnimaLayer* screen = show<BaseScene>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(AnimaLayer::isFirt) << "cleared when the intro starts";
    EXPECT_TRUE(screen->isIntro());
    EXPECT_EQ(screen->getUiRoot(), nullptr);
    Armature* opening = screen->getOpening();
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->getPosition(), RWVisibleRect::getRealPoint(377, 529.5f));
    EXPECT_FLOAT_EQ(opening->getScaleX(), 0.5f);
    EXPECT_EQ(opening->getAnimation()->getCurrentMovementID(), "Animation4");
    KZ_Model* first = screen->getFirstCharacter();
    KZ_Model* second = screen->getSecondCharacter();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    // The negative x scale mirrors the figure, so that it faces the other way at 0.92 of its
    // width.
    EXPECT_FLOAT_EQ(first->getScaleX(), -0.92f);
    EXPECT_FALSE(wearsPhoto(first)) << "no faces in the intro";
    EXPECT_TRUE(audioPlayed("playBackgroundMusic", "sound/can-you-feel-it.mp3"));
    EXPECT_TRUE(audioPlayed("playEffect", "sound/manSound.mp3"));

    // The back key does nothing during the intro.
    pressBack();
    step();
    for (Node* child : director()->getRunningScene()->getChildren()) EXPECT_EQ(dynamic_cast<MyDialog*>(child), nullptr);

    // 3.9 s and then 0.2 s more bracket the change at 4.0 s, where the opening armature goes and
    // the two characters appear.
    advance(3.9);
    EXPECT_NE(screen->getOpening(), nullptr);
    advance(0.2);  // 4.0 s: the cast change
    EXPECT_EQ(screen->getOpening(), nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->getAnimation()->getCurrentMovementID(), KZ_Model_action::default_ac);
    EXPECT_TRUE(second->isVisible());
    // The resting place. The second character must still be to the right of it just after the
    // change and exactly on it 1.1 s later.
    const Vec2 place = RWVisibleRect::getRealPoint(466, 449.5f);
    EXPECT_GT(second->getPositionX(), place.x) << "running in from the right";
    advance(1.1);
    EXPECT_EQ(second->getPosition(), place);
    EXPECT_FALSE(GameControl::getInstance()->isChanging());
    // 3.9 + 0.2 + 1.1 + 0.8 makes the 6.0 s at which the scene change begins; the 0.6 s after that
    // let it finish.
    advance(0.8);  // 6.0 s: the title screen
    EXPECT_TRUE(GameControl::getInstance()->isChanging());
    advance(0.6);
    EXPECT_NE(dynamic_cast<HomeLayer*>(runningScreen()), nullptr);
    // typeid compares the exact class, so a scene of a type derived from BaseScene would not pass.
    EXPECT_EQ(typeid(*director()->getRunningScene()), typeid(BaseScene));
}

TEST_F(AnimaLayerTest, TheDestructorDropsTheOpeningsArmatureFile) {
    {
        AnimaLayer* screen = AnimaLayer::create();
        ASSERT_NE(screen, nullptr);
        // The step below empties the autorelease pool. With this extra reference the layer
        // survives that, and the release after it is the one that runs the destructor.
        screen->retain();
        EXPECT_TRUE(ArmatureDataManager::getInstance()->isFileRegistered(AnimaLayer::kArmatureFile));
        step();
        screen->release();
    }
    EXPECT_FALSE(ArmatureDataManager::getInstance()->isFileRegistered(AnimaLayer::kArmatureFile));
}

TEST_F(AnimaLayerTest, ALaterShowingIsThePartyAndNeverOpensTheTitle) {
    AnimaLayer::isFirt = false;
    // Index 3 is the fourth hole of the pan, the one the party takes its cupcake from. Both
    // records must be set before the screen is created.
    addCupPanData::cupIndex[3] = 1;
    addIcePageData::saveIceIndex(2);
    AnimaLayer* screen = show();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isIntro());
    ASSERT_NE(screen->getUiRoot(), nullptr);
    EXPECT_FALSE(screen->getUiRoot()->isVisible());
    ui::Widget* share = widget(screen, "public_btn_share");
    ASSERT_NE(share, nullptr);
    EXPECT_NEAR(share->getScale(), 0.9f, 0.01f) << "pulsing up from 0.9";
    EXPECT_FALSE(static_cast<ui::Button*>(share)->isPressedActionEnabled());

    advance(5.6);
    EXPECT_EQ(screen->getTableLayer()->getChildByName(AnimaLayer::kTableName), nullptr);
    advance(0.2);  // 5.7 s: the table rises
    Node* table = screen->getTableLayer()->getChildByName(AnimaLayer::kTableName);
    ASSERT_NE(table, nullptr);
    // The background is anchored at its centre, so half its height below its position is its
    // bottom edge. The table starts under that edge and must come to rest exactly on it.
    const float bottom = screen->getBackground()->getPositionY() - screen->getBackground()->getContentSize().height / 2;
    EXPECT_LT(table->getPositionY(), bottom);
    advance(0.8);
    EXPECT_FLOAT_EQ(table->getPositionY(), bottom);
    Node* cupcake = screen->getTableLayer()->getChildByName(AnimaLayer::kCupcakeName);
    ASSERT_NE(cupcake, nullptr);
    EXPECT_EQ(cupcake->getChildrenCount(), 3u) << "cup, cake and cream";
    EXPECT_FALSE(screen->getUiRoot()->isVisible());
    // 5.6 + 0.2 + 0.8 + 1.1 = 7.7 s, the point up to which showParty waits.
    advance(1.1);
    EXPECT_EQ(cupcake->getPosition(), Vec2(0, -150));
    EXPECT_TRUE(screen->getUiRoot()->isVisible());
    EXPECT_TRUE(audioPlayed("playEffect", "sound/swish.mp3"));
    // Scale pulses between 0.9 and 1.1.
    float low = 2.0f, high = 0.0f;
    for (int i = 0; i < 100; ++i) {
        step();
        low = std::min(low, share->getScale());
        high = std::max(high, share->getScale());
    }
    EXPECT_NEAR(low, 0.9f, 0.01f);
    EXPECT_NEAR(high, 1.1f, 0.01f);

    // By now far more time has passed than the 6.0 s after which the intro changes scenes, so a
    // party that shared that timer would have left.
    advance(10.0);
    EXPECT_EQ(runningScreen(), screen);
    EXPECT_FALSE(GameControl::getInstance()->isChanging());
}

TEST_F(AnimaLayerTest, APartyWithNoCupInTheFourthHoleShowsNeitherCupNorCake) {
    AnimaLayer::isFirt = false;
    // -1 means an empty hole. The cake goes with its cup, so only the cream is left to draw.
    addCupPanData::cupIndex[3] = -1;
    addIcePageData::saveIceIndex(2);
    AnimaLayer* screen = show();
    ASSERT_NE(screen, nullptr);
    // Just past 6.5 s, when the table has finished its rise of 0.8 s and the cupcake has been
    // built.
    advance(6.6);
    Node* cupcake = screen->getTableLayer()->getChildByName(AnimaLayer::kCupcakeName);
    ASSERT_NE(cupcake, nullptr);
    ASSERT_EQ(cupcake->getChildrenCount(), 1u) << "the cream alone";
    EXPECT_EQ(cupcake->getChildren().at(0)->getPosition(), RWVisibleRect::getRealPoint(320, 607));
    EXPECT_TRUE(log.contains("AnimaLayer: pan hole 3 holds no cup; it is left out"));
}

TEST_F(AnimaLayerTest, OnlyTheTwoPartyCharactersWearTheFacesThatExist) {
    struct Case {
        std::set<int> heads;
        bool first, second;
    };
    // With no heads nobody wears a face, with head 1 only the first character does, and with all
    // three both do. The third head has no character in the party to wear it.
    for (const Case& c : {Case{{}, false, false}, Case{{1}, true, false}, Case{{1, 2, 3}, true, true}}) {
        SCOPED_TRACE(c.heads.size());
        for (int n : c.heads) writeHead(n);
        AnimaLayer::isFirt = false;
        // Created but never shown: the faces are already put on during creation.
        AnimaLayer* screen = AnimaLayer::create();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(wearsPhoto(screen->getFirstCharacter()), c.first);
        EXPECT_EQ(wearsPhoto(screen->getSecondCharacter()), c.second);
        // Later cases must not find the files of earlier ones. Removing a file that is not there
        // only returns false, so the loop can cover all three numbers.
        for (int n = 1; n <= 3; ++n) fs::remove(writable + "myHead" + std::to_string(n) + ".png");
    }
}

TEST_F(AnimaLayerTest, ThePartyAsksForTheCrossPromotionOnceWhenTold) {
    // A one-shot flag: showing the party uses it up, so a second showing would not ask again. The
    // extra second below checks that nothing repeats the request.
    AnimaLayer::needShowCross = true;
    AnimaLayer::isFirt = false;
    AnimaLayer* screen = show();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(AnimaLayer::needShowCross);
    EXPECT_EQ(javaCalls(android::java::kAdsClass, "requestCrossPromoAd"), 1);
    advance(1.0);
    EXPECT_EQ(javaCalls(android::java::kAdsClass, "requestCrossPromoAd"), 1);
}

TEST_F(AnimaLayerTest, NextClearsTheStepRecordsButNotTheFlavourAndOpensTheFlavourChoice) {
    // The values are chosen to differ from the cleared state of -1, so that a record wiped by
    // mistake and one kept by mistake would both be noticed.
    Flavor::getInstance()->setFlavor(4);
    GameData::setPeopleIndex({2, 1, 3});
    addCupPanData::cupIndex[3] = 1;
    addIcePageData::saveIceIndex(2);
    decorationPageData::bgIndex = 1;
    AnimaLayer* screen = showParty();
    ASSERT_NE(screen, nullptr);
    tapNode(widget(screen, "public_btn_next"));
    // Checked before time moves on: the records have to be cleared by the tap itself, ahead of the
    // next screen.
    EXPECT_EQ(addCupPanData::getCupIndex(3), -1);
    EXPECT_EQ(addIcePageData::getIceIndex(), -1);
    EXPECT_EQ(decorationPageData::bgIndex, -1);
    EXPECT_EQ(Flavor::getInstance()->getFlavor(), 4);
    EXPECT_EQ(GameData::getPeopleIndex(), (std::vector<int>{2, 1, 3}));
    advance(0.6);
    EXPECT_NE(dynamic_cast<ChooseLayer*>(runningScreen()), nullptr);
    EXPECT_NE(dynamic_cast<MyGameScene*>(director()->getRunningScene()), nullptr);
}

// No GLHarness is set up here, and the save fails. The share screen must open all the same, and
// the party must have its buttons and its scale as they were.
TEST_F(AnimaLayerTest, ShareWithoutAPictureLogsAndStillOpensTheShareScreen) {
    AnimaLayer* screen = showParty();
    ASSERT_NE(screen, nullptr);
    tapNode(widget(screen, "public_btn_share"));
    EXPECT_TRUE(log.contains("share picture not saved"));
    EXPECT_TRUE(sharePictures().empty());
    ASSERT_EQ(shareScreens().size(), 1u);
    EXPECT_EQ(shareScreens()[0]->getLocalZOrder(), 200);
    EXPECT_TRUE(screen->getUiRoot()->isVisible());
    EXPECT_FLOAT_EQ(screen->getScale(), 1.0f);
}

/// Drawn headless: the decorated cupcake on the risen table. Set CUPCAKE_SHOTS
/// to a folder to keep the picture.
TEST_F(AnimaLayerTest, DrawsTheDecoratedCupcakeOnTheTable) {
    testing_support::GLHarness gl(640, 960);
    ASSERT_TRUE(gl.ok());
    addCupPanData::cupIndex[3] = 3;
    addIcePageData::saveIceIndex(1);
    FillMaterialModel* candy = placePiece("dec_icon_candy", 2, 300, 650);
    ASSERT_NE(candy, nullptr);
    candy->setRotation(-20.0f);
    AnimaLayer::isFirt = false;
    AnimaLayer* screen = show();
    ASSERT_NE(screen, nullptr);
    // Shortly before the table rises at 5.7 s, so the first picture has neither table nor cupcake.
    // Another 2.2 s brings the party to 7.7 s, with the cupcake at rest.
    advance(5.5);
    step();
    testing_support::Pixels before = gl.renderScenePixels();
    advance(2.2);
    step();
    EXPECT_TRUE(gl.renderer()->saveScreenshot(shotsFolder() + "party-cupcake.png"));
    testing_support::Pixels after = gl.renderScenePixels();
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    Node* cupcake = screen->getTableLayer()->getChildByName(AnimaLayer::kCupcakeName);
    ASSERT_NE(cupcake, nullptr);
    ASSERT_EQ(cupcake->getChildrenCount(), 4u) << "cup, cake, cream and the candy";
    // The candy copy stands where the piece was, 150 lower, turned as it was.
    Node* copy = cupcake->getChildren().at(3);
    EXPECT_FLOAT_EQ(copy->getRotation(), -20.0f);
    const Vec2 at = cupcake->convertToWorldSpace(copy->getPosition());
    // The cupcake node ends 150 lower than it was built, so a piece placed at height 650 is found
    // at 500.
    EXPECT_EQ(at, RWVisibleRect::getRealPoint(300, 500));
    // World y grows upwards and picture rows count from the top, so the row in a 960 high picture
    // is 959 - y: height 500 is read from row 459.
    const Color4B was = before.at(int(at.x), 959 - int(at.y));
    const Color4B is = after.at(int(at.x), 959 - int(at.y));
    // Fails only if all three channels are unchanged, which would mean that nothing new was drawn
    // at that point.
    EXPECT_FALSE(was.r == is.r && was.g == is.g && was.b == is.b);
}

// A window size and the size of the picture that sharing must produce from it.
struct ShareCase {
    int frameW, frameH;
    int pictureW, pictureH;
};

class AnimaLayerShareTest : public AnimaLayerTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(AnimaLayerShareTest, ShareSavesA501WidePictureOfTheScreenEveryPress) {
    const ShareCase& c = GetParam();
    GLView* view = GLView::create("My Game");
    view->setFrameSize(float(c.frameW), float(c.frameH));
    director()->setOpenGLView(view);
    // The layout is computed from this rectangle, so it has to match the frame before the screen
    // is created. The second size is the design size and stays the same for both frames.
    RWVisibleRect::setupVisibleRect(Size(float(c.frameW), float(c.frameH)), Size(640, 960));
    {
        testing_support::GLHarness gl(c.frameW, c.frameH);
        ASSERT_TRUE(gl.ok());
        AnimaLayer* screen = showParty();
        ASSERT_NE(screen, nullptr);
        ui::Widget* share = widget(screen, "public_btn_share");
        tapNode(share);
        std::vector<fs::path> pictures = sharePictures();
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].string(), GameData::getSharePath());
        Image* image = Image::createWithImageFile(pictures[0].string());
        ASSERT_NE(image, nullptr);
        // The picture is 501 wide and keeps the frame's proportions with the fraction dropped: 960
        // * 501 / 640 = 751.5 gives 751, and 1136 * 501 / 640 = 889.3 gives 889.
        EXPECT_EQ(image->getWidth(), c.pictureW);
        EXPECT_EQ(image->getHeight(), c.pictureH);
        EXPECT_FALSE(image->hasAlpha());
        ASSERT_EQ(shareScreens().size(), 1u);
        EXPECT_EQ(shareScreens()[0]->getLocalZOrder(), 200);
        EXPECT_TRUE(screen->getUiRoot()->isVisible());
        EXPECT_FLOAT_EQ(screen->getScale(), 1.0f);
        // Scale and anchor must be back at their normal values after the capture, or the party
        // would stay shrunk or shifted behind the share screen.
        EXPECT_EQ(screen->getAnchorPoint(), Vec2(0.5f, 0.5f));

        // Closed and pressed again: a new picture and a new share screen.
        shareScreens()[0]->removeFromParent();
        step();
        tapNode(share);
        // Two files show that each press wrote under a name of its own; a reused name would have
        // overwritten the first picture.
        EXPECT_EQ(sharePictures().size(), 2u);
        EXPECT_EQ(shareScreens().size(), 1u);
    }
    // The visible rectangle outlives the test, so the plain 640 by 960 layout is put back for
    // those that run afterwards.
    RWVisibleRect::setupVisibleRect(Size(640, 960), Size(640, 960));
}

INSTANTIATE_TEST_SUITE_P(Frames, AnimaLayerShareTest,
                         ::testing::Values(ShareCase{640, 960, 501, 751}, ShareCase{640, 1136, 501, 889}),
                         [](const auto& info) {
                             // Names the cases by their frame, such as 640x960. Only letters,
                             // digits and underscores are allowed in a test name, which the "x"
                             // respects.
                             return std::to_string(info.param.frameW) + "x" + std::to_string(info.param.frameH);
                         });

}  // namespace
