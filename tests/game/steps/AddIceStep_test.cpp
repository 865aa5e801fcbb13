/*
 * Plays the cream piping step from choosing a bag to leaving for the decoration screen, and checks
 * that the cream, the sound loop, the next button and the saved data agree. The helpers build on
 * each other: readyToPipe() opens the screen, taps a bag, picks a cream and waits for the bag;
 * startPiping() and stopPiping() then press and lift one finger. The cream's opacity measures
 * progress: it starts faint, rises while piping and is whole at 255. The bag and the cream index
 * outlive the screen in addIcePageData, from which a rebuilt screen restores them.
 */
#include "game/steps/AddIceStep.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"
#include "framework/EventLayer.h"
#include "framework/RWVisibleRect.h"
#include "game/data/Category.h"
#include "game/data/DecorationReader.h"
#include "game/data/addIcePageData.h"
#include "game/data/decorationPageData.h"
#include "game/decoration/DecorationLayer1.h"
#include "game/flow/BaseScene.h"
#include "game/flow/MyGameScene.h"
#include "game/widgets/MyScollView.h"
#include "game/widgets/TranslatnMoveSprite.h"
#include "tests/game/steps/StepFixture.h"
#include "tests/support/GLFixture.h"

using namespace engine;
using namespaceRW::RWVisibleRect;

namespace {

/// A point on the arrived bag's body (its pixels are opaque there); the bag's
/// tip, its target point, then stands over the cream.
const Vec2 kBagBody(400.0f, 740.0f);

class AddIceStepTest : public steps_test::StepFixture {
protected:
    void SetUp() override {
        StepFixture::SetUp();
        gl = std::make_unique<testing_support::GLHarness>();
        ASSERT_TRUE(gl->ok());
    }
    // The order mirrors SetUp(): the fixture is taken down while the GL harness still exists, and
    // only then is the harness dropped.
    void TearDown() override {
        StepFixture::TearDown();
        gl.reset();
    }
    /// The screen on its first entry with the chooser open.
    AddIceStep* open() {
        AddIceStep* screen = show(AddIceStep::create());
        advance(0.6);
        return screen;
    }
    // Tag 0 is tapped at x 180 and the other bag at 460. These are design coordinates, turned into
    // screen points by getRealPoint(), and the chooser has to be up already.
    void chooseBag(int tag) {
        const Vec2 at = RWVisibleRect::getRealPoint(tag == 0 ? 180.0f : 460.0f, 480.0f);
        tap(at.x, at.y);
    }
    /// A bag chosen, the list in, cream `index` chosen and the bag arrived.
    AddIceStep* readyToPipe(int bagTag, int index = 0) {
        AddIceStep* screen = open();
        chooseBag(bagTag);
        // Each wait lets one arrival finish: 2.3 s bring in the cup and the cream list, and 1.1 s
        // more bring the bag to its place. The input is off during the second wait, so a touch
        // must not be sent before it ends.
        advance(2.3);
        screen->touchItemEnd(nullptr, index, screen->getCreamList());
        advance(1.1);
        return screen;
    }
    /// Finger down on the bag and one small move: the piping starts.
    void startPiping() {
        touchDown(0, kBagBody.x, kBagBody.y);
        touchMove(0, kBagBody.x - 2, kBagBody.y - 2);
    }
    void stopPiping() { touchUp(0, kBagBody.x - 2, kBagBody.y - 2); }
    static ui::Widget* nextOf(AddIceStep* screen) {
        return ui::Helper::seekWidgetByName(screen->getUiRoot(), "public_btn_next");
    }

    std::unique_ptr<testing_support::GLHarness> gl;
};

TEST_F(AddIceStepTest, NextIsThereBeforeAnyCreamAndLeadsToTheDecoration) {
    decorationPageData::bgIndex = 3;
    AddIceStep* screen = open();
    EXPECT_TRUE(nextOf(screen)->isVisible());
    EXPECT_FALSE(screen->getCup()->isVisible());
    EXPECT_TRUE(screen->getToolChooser()->isVisible());
    EXPECT_EQ(screen->getBag(), nullptr);
    screen->nextClick();
    EXPECT_NE(decorationPageData::bgIndex, 3);
    advance(1.2);
    Scene* scene = director()->getRunningScene();
    EXPECT_NE(dynamic_cast<DecorationLayer1*>(runningScreen()), nullptr);
    EXPECT_EQ(dynamic_cast<MyGameScene*>(scene), nullptr);
    EXPECT_NE(dynamic_cast<BaseScene*>(scene), nullptr);
}

TEST_F(AddIceStepTest, TheFirstBagComesWithTheFirstCreamAndASecondOneKeepsItsRectangle) {
    AddIceStep* screen = open();
    chooseBag(1);
    advance(2.3);
    // Choosing a bag makes no bag sprite yet. It is built by the first cream pick, which is why
    // getBag() stays null here.
    EXPECT_EQ(screen->getBag(), nullptr);
    EXPECT_TRUE(screen->getCup()->isVisible());
    EXPECT_TRUE(screen->getCreamList()->isVisible());

    screen->touchItemEnd(nullptr, 2, screen->getCreamList());
    TranslatnMoveSprite* first = screen->getBag();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTag(), 1);
    // Picking a cream takes the next button away until that cream is whole; before any pick it is
    // visible, as the previous test shows.
    EXPECT_FALSE(nextOf(screen)->isVisible());
    EXPECT_EQ(screen->getCream()->getOpacity(), AddIceStep::kFaintOpacity);
    EXPECT_FALSE(dispatcher()->isEnabled());
    advance(1.1);
    EXPECT_TRUE(dispatcher()->isEnabled());
    EXPECT_EQ(first->getPosition(), RWVisibleRect::getRealPoint(371.5f, 700.0f));
    const Rect rect = first->getRect();
    EXPECT_GT(rect.size.width, 0.0f);
    EXPECT_TRUE(rect.containsPoint(first->getTargetPoint()));

    screen->showKnifeLayer();
    advance(0.6);
    chooseBag(0);
    advance(1.2);
    TranslatnMoveSprite* second = screen->getBag();
    ASSERT_NE(second, first);
    EXPECT_EQ(second->getTag(), 0);
    EXPECT_EQ(second->getRect().origin, rect.origin);
    EXPECT_FALSE(first->isEnable());
}

/// Piping a whole cream with bag `tag`, which takes `seconds`.
struct BagCase {
    int tag;
    double seconds;
};

class AddIceStepBag : public AddIceStepTest, public testing::WithParamInterface<BagCase> {};

TEST_P(AddIceStepBag, AWholeCreamTakesTheBagsTimeAndAPauseKeepsWhatIsDone) {
    const BagCase c = GetParam();
    AddIceStep* screen = readyToPipe(c.tag, 1);
    startPiping();
    EXPECT_TRUE(screen->isPiping());
    EXPECT_NE(screen->getCreamSoundId(), -1);
    EXPECT_EQ(addIcePageData::getIceIndex(), 1);
    // Half the bag's time must leave the opacity strictly between faint and 255; the second of
    // waiting that follows the release shows that nothing goes on while the finger is up.
    advance(c.seconds / 2);
    stopPiping();
    EXPECT_FALSE(screen->isPiping());
    EXPECT_EQ(screen->getCreamSoundId(), -1);
    const int paused = screen->getCream()->getOpacity();
    EXPECT_GT(paused, AddIceStep::kFaintOpacity);
    EXPECT_LT(paused, 255);
    advance(1.0);
    EXPECT_EQ(screen->getCream()->getOpacity(), paused);

    // The rest takes only the time for the opacity still missing.
    const double rest = (255.0 - paused) / 195.0 * c.seconds;
    startPiping();
    // A whole cream is 195 steps of opacity. Paused at 157 with the 3.5 s bag, for example, the
    // rest is 98 / 195 * 3.5, about 1.76 s: at 1.66 s the cream must be short of 255, and at 1.86
    // s it must be whole.
    advance(rest - 0.1);
    EXPECT_LT(screen->getCream()->getOpacity(), 255);
    EXPECT_FALSE(nextOf(screen)->isVisible());
    advance(0.2);
    EXPECT_EQ(screen->getCream()->getOpacity(), 255);
    EXPECT_TRUE(nextOf(screen)->isVisible());
    EXPECT_EQ(screen->getCreamSoundId(), -1);
    EXPECT_TRUE(audioPlayed("playEffect", "sound/decoration1 .mp3"));
    EXPECT_TRUE(log.contains(c.tag == 0 ? "time==3.5" : "time==1.5"));
    stopPiping();

    // A complete cream no longer pipes.
    startPiping();
    EXPECT_FALSE(screen->isPiping());
    EXPECT_EQ(screen->getCreamSoundId(), -1);
    stopPiping();
}

INSTANTIATE_TEST_SUITE_P(Bags, AddIceStepBag, testing::Values(BagCase{0, 3.5}, BagCase{1, 1.5}),
                         [](const testing::TestParamInfo<BagCase>& info) {
                             return "Bag" + std::to_string(info.param.tag);
                         });

TEST_F(AddIceStepTest, ANewCreamWhilePipingStopsTheLoopAndStartsFaint) {
    AddIceStep* screen = readyToPipe(0, 0);
    startPiping();
    advance(1.5);
    Texture2D* old = screen->getCream()->getTexture();
    const std::string oldPath = DecorationReader::getInstance()->getDecPath(Category::categorty_cream, 0);
    // Checks that the old picture is cached under this very key; without that, finding nothing
    // there after the change would prove nothing.
    ASSERT_EQ(TextureCache::getInstance()->getTextureForKey(oldPath) != nullptr, true);
    ASSERT_TRUE(screen->isPiping());
    ASSERT_TRUE(loopPlaying("sound/add cream.mp3"));
    // The finger is still down here, so the change itself has to end the piping. The old cream's
    // texture is dropped from the cache in the same call.
    screen->touchItemEnd(nullptr, 4, screen->getCreamList());
    EXPECT_FALSE(loopPlaying("sound/add cream.mp3"));
    EXPECT_FALSE(screen->isPiping());
    EXPECT_EQ(screen->getCreamSoundId(), -1);
    EXPECT_NE(screen->getCream()->getTexture(), old);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(oldPath), nullptr);
    EXPECT_EQ(screen->getCream()->getOpacity(), AddIceStep::kFaintOpacity);
    EXPECT_FALSE(nextOf(screen)->isVisible());
    // The index saved is still that of the cream last piped.
    EXPECT_EQ(addIcePageData::getIceIndex(), 0);
    // Lifts the finger held since before the change; the new press then saves index 4, since the
    // index is stored when piping starts and not when a cream is picked.
    stopPiping();
    startPiping();
    EXPECT_EQ(addIcePageData::getIceIndex(), 4);
    stopPiping();
}

TEST_F(AddIceStepTest, ACancelledTouchPausesAndKeepsTheBagWhereItArrived) {
    AddIceStep* screen = readyToPipe(0, 0);
    // Read before the finger goes down, so the small move of startPiping() is not part of it and
    // the cancel has to put the bag back.
    const Vec2 home = screen->getBag()->getPosition();
    startPiping();
    ASSERT_TRUE(screen->isPiping());
    touchCancel(0);
    EXPECT_FALSE(screen->isPiping());
    EXPECT_EQ(screen->getCreamSoundId(), -1);
    const int opacity = screen->getCream()->getOpacity();
    advance(1.0);
    EXPECT_EQ(screen->getCream()->getOpacity(), opacity);
    EXPECT_EQ(screen->getBag()->getPosition(), home);
}

TEST_F(AddIceStepTest, AScreenLeftWhilePipingTakesItsLoopWithIt) {
    readyToPipe(0, 0);
    startPiping();
    advance(0.5);
    ASSERT_TRUE(loopPlaying("sound/add cream.mp3"));
    // The screen that follows is an AddIceStep too, but nobody pipes on it, so a loop still
    // playing could only come from the one left.
    leaveFor(AddIceStep::create());
    EXPECT_FALSE(loopPlaying("sound/add cream.mp3"));
}

TEST_F(AddIceStepTest, LeavingSavesTheBagAndTheRebuiltScreenShowsTheCreamWhole) {
    AddIceStep* screen = readyToPipe(1, 3);
    startPiping();
    // Bag 1 needs 1.5 s for a whole cream, so 1.6 s finish it with a little to spare.
    advance(1.6);
    stopPiping();
    ASSERT_EQ(screen->getCream()->getOpacity(), 255);
    const Vec2 bagAt = screen->getBag()->getPosition();
    screen->nextClick();
    advance(1.2);
    ASSERT_NE(dynamic_cast<DecorationLayer1*>(runningScreen()), nullptr);

    // The decoration screen's back builds the step anew.
    AddIceStep* rebuilt = AddIceStep::create();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_TRUE(dispatcher()->isEnabled());
    ASSERT_NE(rebuilt->getBag(), nullptr);
    EXPECT_EQ(rebuilt->getBag()->getTag(), 1);
    EXPECT_EQ(rebuilt->getBag()->getPosition(), bagAt);
    EXPECT_EQ(rebuilt->getIceIndex(), 3);
    ASSERT_NE(rebuilt->getCream(), nullptr);
    EXPECT_EQ(rebuilt->getCream()->getOpacity(), 255);
    EXPECT_TRUE(rebuilt->getCup()->isVisible());
    EXPECT_TRUE(rebuilt->getCreamList()->isVisible());
    // No frame has run since create(), so the checks above see what the saved data alone produced.
    // From here the rebuilt screen is entered as the running one.
    GameControl::getInstance()->setNextScene(MyGameScene::create(rebuilt));
    GameControl::getInstance()->change(false, true);
    advance(1.5);
    EXPECT_EQ(runningScreen(), rebuilt);
    EXPECT_TRUE(nextOf(rebuilt)->isVisible());
    EXPECT_TRUE(rebuilt->getToolChooser() == nullptr || !rebuilt->getToolChooser()->isVisible());
    // The whole cream pipes no more.
    startPiping();
    EXPECT_FALSE(rebuilt->isPiping());
    stopPiping();
}

TEST_F(AddIceStepTest, ASavedBagWithoutACreamStillSwitchesTheInputBackOn) {
    TranslatnMoveSprite* saved = TranslatnMoveSprite::createWithNocache("PNG/decoration/piping-bag_1.png");
    ASSERT_NE(saved, nullptr);
    saved->setPosition(RWVisibleRect::getRealPoint(371.5f, 700.0f));
    addIcePageData::saveAddTool(saved);
    AddIceStep* screen = show(AddIceStep::create());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(dispatcher()->isEnabled());
    EXPECT_EQ(screen->getCream(), nullptr);
    EXPECT_NE(screen->getBag(), nullptr);
    advance(0.6);
    EXPECT_TRUE(screen->getToolChooser() == nullptr || !screen->getToolChooser()->isVisible());
}

TEST_F(AddIceStepTest, TheIdlePromptMakesTheCupJumpAfterFiveSeconds) {
    AddIceStep* screen = open();
    chooseBag(0);
    advance(1.1);
    const float y = screen->getCup()->getPositionY();
    advance(4.5);
    EXPECT_EQ(screen->getCup()->getPositionY(), y);
    float highest = y;
    // The jump goes up and down again, so the highest point over 60 frames is kept; a single
    // reading at the end could find the cup back in its place.
    for (int frame = 0; frame < 60; ++frame) {
        step();
        highest = std::max(highest, screen->getCup()->getPositionY());
    }
    EXPECT_GT(highest, y + 10.0f);
}

class AddIceStepWithout : public AddIceStepTest, public testing::WithParamInterface<const char*> {};

TEST_P(AddIceStepWithout, TheScreenIsNotMadeAndTheLogNamesTheFile) {
    useAssetsWithout({GetParam()});
    EXPECT_EQ(AddIceStep::create(), nullptr);
    EXPECT_TRUE(log.contains(GetParam()));
    step();
}

INSTANTIATE_TEST_SUITE_P(Pictures, AddIceStepWithout, testing::Values("PNG/bake/background.jpg", "PNG/bake/table.png"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // paths cannot serve as names and the index picks one.
                             return info.index == 0 ? std::string("Background") : std::string("Table");
                         });

TEST_F(AddIceStepTest, AFourthHoleWithNoCupShowsNeitherCupNorCakeAndTheCreamStillTakesItsPlace) {
    // Holes count from 0, so index 3 is the fourth, and -1 marks a hole with no cup. It must be
    // set before readyToPipe() builds the screen.
    addCupPanData::cupIndex[3] = -1;
    AddIceStep* screen = readyToPipe(0, 1);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(log.contains("AddIceStep: pan hole 3 holds no cup; it is left out"));
    Sprite* holder = screen->getCup();
    EXPECT_EQ(holder->getTexture(), nullptr);
    // The holder keeps its 316 x 226 without a texture, and the cream's place is measured in it:
    // 158 is half the width, and 260 is 34 above the top edge.
    EXPECT_EQ(holder->getContentSize(), Size(316, 226));
    ASSERT_NE(screen->getCream(), nullptr);
    ASSERT_EQ(holder->getChildrenCount(), 1u) << "the cream alone";
    EXPECT_EQ(screen->getCream()->getPosition(), Vec2(158, 260));
}

TEST_F(AddIceStepTest, AMissingCreamPictureLeavesTheStepLeavable) {
    const std::string path = DecorationReader::getInstance()->getDecPath(Category::categorty_cream, 2);
    useAssetsWithout({path});
    AddIceStep* screen = readyToPipe(0, 2);
    EXPECT_EQ(screen->getCream(), nullptr);
    EXPECT_TRUE(log.contains(path));
    // A cream pick hides the next button until the cream is whole. With no picture the cream can
    // never become whole, so the button has to be visible here or the player could not go on.
    EXPECT_TRUE(nextOf(screen)->isVisible());
    EXPECT_TRUE(dispatcher()->isEnabled());
    startPiping();
    EXPECT_FALSE(screen->isPiping());
    stopPiping();
}

}  // namespace
