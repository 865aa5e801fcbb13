/*
 * Drives the pan screen with touch sequences and checks how a paper cup gets from the row into one
 * of six holes. A lifted cup turns invisible in the row while a copy follows the finger; a release
 * over a free hole writes the design into addCupPanData::cupIndex and adds a cup to the pan, and
 * wherever it is released the copy goes and the row cup pops back. In that record the position is
 * the hole, the value is the design and -1 is an empty hole. Drop rectangles exist only once the
 * pan has arrived, so the drag tests begin with showArrived().
 */
#include "game/steps/AddPanStep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"
#include "game/data/addCupPanData.h"
#include "game/steps/PourStep.h"
#include "game/widgets/KZ_Model.h"
#include "game/widgets/MoveSprite.h"
#include "game/widgets/MyScollView.h"
#include "game/widgets/ScaleButton.h"
#include "tests/game/steps/StepTestSupport.h"

using namespace engine;

namespace {

std::string cupPicture(int design) { return "PNG/loading/Paper cups/paper-cups_" + std::to_string(design) + ".png"; }

class AddPanStepTest : public step_testing::PanPourFixture {
protected:
    void SetUp() override {
        PanPourFixture::SetUp();
        // The record outlives a screen, so cups set by one test would still be there for the next
        // without this.
        addCupPanData::clear();
    }

    /// The screen, entered, with the pan and the row arrived.
    AddPanStep* showArrived() {
        AddPanStep* screen = show(AddPanStep::create());
        if (screen) advance(2.1);
        return screen;
    }
    MoveSprite* cup(AddPanStep* screen, int k) {
        return dynamic_cast<MoveSprite*>(screen->getCupList()->getItems().at(static_cast<size_t>(k)));
    }
    // The hole points are in the pan's own coordinates, so the result holds only while the pan
    // stands still; before it has slid in, the same points lie elsewhere.
    Vec2 holePoint(AddPanStep* screen, int h) {
        return screen->getPan()->convertToWorldSpace(AddPanStep::kHolePoints[h]);
    }
    /// Design `k` taken up out of the row as a finger does and held at `to`.
    void dragCupTo(AddPanStep* screen, int k, Vec2 to) {
        const Vec2 from = worldCentre(cup(screen, k));
        touchDown(0, from.x, from.y);
        // The first move goes straight up by 22, which takes the cup out of the row; a sideways
        // start would scroll the row instead. The finger stays down at the end, so the caller has
        // to lift it.
        touchMove(0, from.x, from.y + 22.0f);
        touchMove(0, (from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f);
        touchMove(0, to.x, to.y);
    }
    /// The whole drag and release, then the cup's return to the row.
    void dropCup(AddPanStep* screen, int k, Vec2 to) {
        dragCupTo(screen, k, to);
        touchUp(0, to.x, to.y);
        // Waits until the row cup is back, so the same design can be dragged again right away.
        advance(0.5);
    }
    int panCups(AddPanStep* screen) { return static_cast<int>(screen->getPan()->getChildrenCount()); }
    ui::Widget* widget(AddPanStep* screen, const char* name) {
        return ui::Helper::seekWidgetByName(screen->getUiRoot(), name);
    }
};

TEST_F(AddPanStepTest, ThePanSlidesInThenTheRowAndTheFingerShowsTheWay) {
    AddPanStep* screen = show(AddPanStep::create());
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->getToolButton()->isVisible());
    EXPECT_FALSE(widget(screen, "choose-cup_tips")->isVisible());
    EXPECT_FALSE(widget(screen, "public_btn_next")->isVisible());
    MyScollView* list = screen->getCupList();
    EXPECT_EQ(list->getParent(), widget(screen, "icon_bar"));
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->getItems().size(), 8u);
    EXPECT_GT(screen->getPan()->getPositionX(), 640.0f);
    // The drop rectangles are worked out after the pan has stopped; while it slides there are none
    // to hit.
    EXPECT_TRUE(screen->getHoleRects().empty());

    advance(1.0);
    EXPECT_EQ(screen->getPan()->getPosition(), Vec2(323.0f, 365.0f));
    EXPECT_TRUE(audioPlayed("playEffect", "sound/swish.mp3"));
    ASSERT_EQ(screen->getHoleRects().size(), 6u);
    // The 444 x 180 pan's origin is at (101, 275); each rectangle widens its hole's 116 x 41 box by 30.
    EXPECT_EQ(screen->getHoleRects()[0], Rect(97.0f, 283.0f, 176.0f, 101.0f));
    // The 30 is added on each side: 116 + 60 = 176 and 41 + 60 = 101.
    EXPECT_EQ(screen->getHoleRects()[5], Rect(364.0f, 330.5f, 176.0f, 101.0f));
    EXPECT_TRUE(list->isVisible());
    EXPECT_LT(list->getContainer()->getPositionX(), -400.0f);
    EXPECT_TRUE(screen->getFingerHint()->isVisible());

    advance(1.0);
    EXPECT_EQ(list->getContainer()->getPosition(), Vec2::ZERO);
    // The row's bar keeps clear of the pan: no cup of the row lies in a drop rectangle.
    for (EventSprite* item : list->getItems()) {
        for (const Rect& r : screen->getHoleRects()) EXPECT_FALSE(r.containsPoint(worldCentre(item)));
    }
}

TEST_F(AddPanStepTest, ACupDraggedIntoAHoleRecordsItsDesignAndPopsBackIntoTheRow) {
    AddPanStep* screen = showArrived();
    ASSERT_NE(screen, nullptr);
    MoveSprite* two = cup(screen, 2);
    const Vec2 home = two->getPosition();

    dragCupTo(screen, 2, holePoint(screen, 2));
    EXPECT_EQ(screen->getDragIndex(), 2);
    ASSERT_NE(screen->getDragCopy(), nullptr);
    EXPECT_EQ(screen->getDragCopy()->getParent(), screen);
    EXPECT_EQ(screen->getDragCopy()->getPosition(), holePoint(screen, 2));
    // The row cup stays in the row and is only made transparent, so its place is kept while the
    // copy follows the finger.
    EXPECT_EQ(two->getOpacity(), 0);
    EXPECT_FALSE(screen->getFingerHint()->isVisible());

    touchUp(0, holePoint(screen, 2).x, holePoint(screen, 2).y);
    EXPECT_EQ(addCupPanData::cupIndex, (std::vector<int>{-1, -1, 2, -1, -1, -1}));
    ASSERT_EQ(panCups(screen), 1);
    Node* set = screen->getPan()->getChildren().at(0);
    EXPECT_TRUE(shows(set, cupPicture(2)));
    EXPECT_EQ(set->getPosition(), AddPanStep::kHolePoints[2]);
    EXPECT_TRUE(audioPlayed("playEffect", "sound/cupcakepan.mp3"));
    // The drag index is cleared on release, but the copy lives on until the return has played,
    // hence the wait before it is checked for null.
    EXPECT_EQ(screen->getDragIndex(), -1);

    advance(0.5);
    EXPECT_EQ(screen->getDragCopy(), nullptr);
    EXPECT_EQ(two->getPosition(), home);
    EXPECT_EQ(two->getOpacity(), 255);
    EXPECT_FLOAT_EQ(two->getScale(), 1.0f);
    // The hint ends with the first drag for good.
    advance(3.0);
    EXPECT_FALSE(screen->getFingerHint()->isVisible());
}

TEST_F(AddPanStepTest, OverlappingRectanglesGiveTheLowestFreeHoleAndADesignMayRepeat) {
    AddPanStep* screen = showArrived();
    ASSERT_NE(screen, nullptr);
    // (250, 350) lies in the drop rectangles of holes 0, 1, 3 and 4.
    const Vec2 overlap(250.0f, 350.0f);
    const std::vector<std::vector<int>> after = {{1, -1, -1, -1, -1, -1},
                                                 {1, 1, -1, -1, -1, -1},
                                                 {1, 1, -1, 1, -1, -1},
                                                 {1, 1, -1, 1, 1, -1},
                                                 {1, 1, -1, 1, 1, -1}};
    // The five drops at one point fill holes 0, 1, 3 and 4 in that order. Hole 0, for example,
    // spans x 97 to 273 and y 283 to 384, so (250, 350) lies in it. Once those four are taken, the
    // fifth drop leaves the record unchanged.
    for (const std::vector<int>& expected : after) {
        dropCup(screen, 1, overlap);
        EXPECT_EQ(addCupPanData::cupIndex, expected);
    }
    EXPECT_EQ(panCups(screen), 4);
    // The fifth found no free hole under it and went home like the others.
    EXPECT_EQ(cup(screen, 1)->getPosition(), cup(screen, 1)->getOrnPos());
    EXPECT_EQ(cup(screen, 1)->getOpacity(), 255);
}

TEST_F(AddPanStepTest, OnlyTheSixthCupCelebratesAndAFullPanTakesNoMore) {
    AddPanStep* screen = showArrived();
    ASSERT_NE(screen, nullptr);
    // Counts the win sounds among all recorded audio calls, adding 1 for each match. It needs the
    // recording backend to be the one in use.
    auto wins = [] {
        auto* recorder = dynamic_cast<RecordingBackend*>(AudioEngine::getInstance()->getBackend());
        int n = 0;
        for (const AudioCall& c : recorder->getCalls()) n += c.name == "playEffect" && c.path == "sound/win.mp3";
        return n;
    };
    // Five cups in five holes: the pan is not full, nothing celebrates.
    for (int h = 0; h < 5; ++h) dropCup(screen, h, holePoint(screen, h));
    EXPECT_EQ(addCupPanData::cupIndex, (std::vector<int>{0, 1, 2, 3, 4, -1}));
    EXPECT_EQ(panCups(screen), 5);
    EXPECT_EQ(wins(), 0);
    EXPECT_FALSE(widget(screen, "public_btn_next")->isVisible());
    EXPECT_FALSE(screen->getCharacter(1)->isVisible());
    EXPECT_FALSE(screen->getCharacter(2)->isVisible());

    // Design 3 goes into hole 5 though hole 3 has it already: what fills the pan is the number of
    // holes taken, not of different designs.
    dropCup(screen, 3, holePoint(screen, 5));
    EXPECT_EQ(addCupPanData::cupIndex, (std::vector<int>{0, 1, 2, 3, 4, 3}));
    EXPECT_EQ(wins(), 1);
    EXPECT_EQ(log.count("index =="), 1);
    EXPECT_EQ(log.count("index2 =="), 1);
    EXPECT_TRUE(widget(screen, "public_btn_next")->isVisible());
    EXPECT_TRUE(screen->getCharacter(1)->isVisible());
    EXPECT_TRUE(screen->getCharacter(2)->isVisible());

    // A full pan takes no more and does not celebrate again.
    dropCup(screen, 6, holePoint(screen, 2));
    EXPECT_EQ(addCupPanData::cupIndex, (std::vector<int>{0, 1, 2, 3, 4, 3}));
    EXPECT_EQ(panCups(screen), 6);
    EXPECT_EQ(wins(), 1);

    // The one-shot particles play out and go.
    advance(4.0);
    for (Node* child : screen->getChildren()) EXPECT_EQ(dynamic_cast<ParticleSystem*>(child), nullptr);

    const Vec2 next = worldCentre(widget(screen, "public_btn_next"));
    tap(next.x, next.y);
    advance(1.0);
    EXPECT_NE(dynamic_cast<PourStep*>(runningScreen()), nullptr);
}

TEST_F(AddPanStepTest, ASidewaysDragScrollsTheRowAndTakesNoCup) {
    AddPanStep* screen = showArrived();
    ASSERT_NE(screen, nullptr);
    MoveSprite* three = cup(screen, 3);
    const Vec2 from = worldCentre(three);
    // The drag starts on a cup, yet its first move is sideways, so the list takes it as a scroll:
    // the row moves left and no copy is made.
    drag(from, from - Vec2(200.0f, 0.0f), 0.4);
    advance(1.0);
    EXPECT_LT(screen->getCupList()->getContainer()->getPositionX(), -100.0f);
    EXPECT_EQ(three->getPosition(), three->getOrnPos());
    EXPECT_EQ(three->getOpacity(), 255);
    EXPECT_EQ(screen->getDragCopy(), nullptr);
    EXPECT_EQ(screen->getDragIndex(), -1);
    EXPECT_EQ(addCupPanData::cupIndex, std::vector<int>(6, -1));
}

TEST_F(AddPanStepTest, ACupReleasedOffThePanGlidesHomeThenPops) {
    AddPanStep* screen = showArrived();
    ASSERT_NE(screen, nullptr);
    MoveSprite* zero = cup(screen, 0);
    const Vec2 home = worldCentre(zero);
    dragCupTo(screen, 0, Vec2(320.0f, 700.0f));
    Sprite* copy = screen->getDragCopy();
    ASSERT_NE(copy, nullptr);
    copy->retain();  // kept to look at after the screen has dropped it
    touchUp(0, 320.0f, 700.0f);
    EXPECT_EQ(addCupPanData::cupIndex, std::vector<int>(6, -1));
    EXPECT_EQ(panCups(screen), 0);

    // Between release and arrival the copy must be on its way: more than 10 below the release
    // height of 700 and still more than 10 above home. After 0.2 s in all it must be exactly home.
    advance(0.1);
    EXPECT_LT(copy->getPositionY(), 690.0f);
    EXPECT_GT(copy->getPositionY(), home.y + 10.0f);
    advance(0.1);
    EXPECT_EQ(copy->getPosition(), home);
    // Then the copy goes and the cup pops up from a fifth of its size.
    step(2);
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_EQ(screen->getDragCopy(), nullptr);
    EXPECT_EQ(zero->getOpacity(), 255);
    EXPECT_LT(zero->getScale(), 0.5f);
    advance(0.2);
    EXPECT_FLOAT_EQ(zero->getScale(), 1.0f);
    EXPECT_EQ(worldCentre(zero), home);
    copy->release();
}

TEST_F(AddPanStepTest, ATapOrAReleaseWithoutADragSetsNothingIntoThePan) {
    AddPanStep* screen = showArrived();
    ASSERT_NE(screen, nullptr);
    const Vec2 onCup = worldCentre(cup(screen, 1));
    tap(onCup.x, onCup.y);
    advance(0.5);
    EXPECT_EQ(addCupPanData::cupIndex, std::vector<int>(6, -1));

    // Even a list cup lying over a hole is no drop while nothing is dragged.
    MoveSprite* one = cup(screen, 1);
    // The cup's position is relative to its parent in the row, so the hole's screen point is
    // converted first. touchEndItem() is then called by hand with no drag under way, and the cup's
    // place over a hole must not count as a drop.
    one->setPosition(one->getParent()->convertToNodeSpace(holePoint(screen, 0)));
    screen->touchEndItem(one, 1, screen->getCupList());
    EXPECT_EQ(addCupPanData::cupIndex, std::vector<int>(6, -1));
    EXPECT_EQ(panCups(screen), 0);
    EXPECT_FALSE(audioPlayed("playEffect", "sound/cupcakepan.mp3"));
}

TEST_F(AddPanStepTest, ADragStartedWhileTheLastCupPopsBackKeepsItsCopy) {
    AddPanStep* screen = showArrived();
    ASSERT_NE(screen, nullptr);
    dragCupTo(screen, 0, holePoint(screen, 0));
    touchUp(0, holePoint(screen, 0).x, holePoint(screen, 0).y);
    // No time has passed since the first release, so cup 0 is still on its way back. When its
    // return ends during the next 0.3 s, it must remove its own copy and leave the one now held.
    dragCupTo(screen, 1, Vec2(320.0f, 600.0f));
    Sprite* copy = screen->getDragCopy();
    ASSERT_NE(copy, nullptr);
    copy->retain();
    advance(0.3);
    EXPECT_EQ(screen->getDragCopy(), copy);
    EXPECT_EQ(copy->getParent(), screen);
    EXPECT_TRUE(copy->isVisible());
    touchUp(0, 320.0f, 600.0f);
    advance(0.5);
    EXPECT_EQ(copy->getParent(), nullptr);
    copy->release();
}

TEST_F(AddPanStepTest, ARecordThatIsNotSixHolesLongStartsEmpty) {
    for (const std::vector<int>& stale : {std::vector<int>{}, std::vector<int>{4, 2}}) {
        // The pan has six holes, so a record of 0 or 2 entries does not fit and is replaced by six
        // times -1. create() does this by itself, before the screen is shown.
        addCupPanData::cupIndex = stale;
        AddPanStep* screen = AddPanStep::create();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(addCupPanData::cupIndex, std::vector<int>(6, -1));
    }
    EXPECT_EQ(log.count("pan holes recorded"), 2);
}

TEST_F(AddPanStepTest, AMissingBackgroundOrPanFailsTheScreenNamingTheFile) {
    for (const char* missing : {"PNG/Cake production/background.jpg", "PNG/Mold choice/pan.png"}) {
        SCOPED_TRACE(missing);
        hideAssets({missing});
        // Emptied for each round, so a file name logged in the first cannot satisfy the second.
        log.clear();
        EXPECT_EQ(AddPanStep::create(), nullptr);
        EXPECT_TRUE(log.contains(missing));
    }
}

}  // namespace
