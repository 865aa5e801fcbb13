/*
 * Drives the cupcake-eating screen in simulated time through its whole round: the cupcake is
 * rebuilt from the step records, the tip panel waits for a touch, ready and go play, the clock
 * counts down, and the round ends in success or time-up. Each test fills the static records first,
 * or leaves them empty, because the screen reads them when it is created. The helpers then bring
 * the screen to a known stage, and taps or direct calls to checkEaten push it on. Results are read
 * from the node tree, from the recorded audio calls and, in one drawn test, from pixels. The waits
 * are tied to the screen's own timings, so changing a duration there means changing the waits
 * here.
 */
#include "game/eating/EateLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <vector>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "framework/EatSprite.h"
#include "framework/MyDialog.h"
#include "framework/RWVisibleRect.h"
#include "game/data/DecorationReader.h"
#include "game/data/PageData.h"
#include "game/data/addCupPanData.h"
#include "game/data/addIcePageData.h"
#include "game/data/decorationPageData.h"
#include "game/decoration/DecorationLayer1.h"
#include "game/eating/AnimaLayer.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/screens/HomeLayer.h"
#include "game/widgets/KZ_Model.h"
#include "tests/game/eating/EatingFixture.h"
#include "tests/support/GLFixture.h"

using namespace engine;
using namespaceRW::RWVisibleRect;
namespace fs = std::filesystem;

namespace {

// Adds the records of a finished cupcake and shortcuts into the round to the shared fixture. The
// records are static data, so decorate() has to run before show() or showCounting(); a test that
// skips it gets the cleared records.
class EateLayerTest : public eating_testing::EatingFixture {
protected:
    /// The records of a decorated cupcake: cup 2 in the fourth hole, cream 0,
    /// a candy turned and a fruit scaled.
    static void decorate() {
        // The index counts from zero, so 3 is the fourth hole. A value of -1 there means that the
        // hole has no cup.
        addCupPanData::cupIndex[3] = 2;
        addIcePageData::saveIceIndex(0);
        // The order of the two calls matters: the candy becomes entry 0 of the decoration record
        // and the fruit entry 1, and the rebuild test looks them up by these positions.
        FillMaterialModel* candy = placePiece("dec_icon_candy", 0, 250, 640);
        candy->setRotation(30.0f);
        candy->setLocalZOrder(3);
        FillMaterialModel* fruit = placePiece("dec_icon_friut", 1, 390, 660);
        fruit->setScale(0.8f, 0.7f);
    }

    /// Shows the screen as the game does (first switch, no fade) and lets it enter.
    EateLayer* show() { return showScreen(EateLayer::create()); }
    /// Shows the screen, lets the cupcake slide in and taps the tip panel
    /// (where the cake is) and waits through ready and go.
    EateLayer* showCounting() {
        EateLayer* screen = show();
        // A null screen is passed on, so that the caller's own ASSERT_NE reports it before any tap
        // is tried.
        if (!screen) return nullptr;
        advance(1.1);
        tapCake(screen);
        // Ready and go last about 0.9 seconds each, 1.8 together. The extra 0.05 gets past the
        // start of the count-down but stays well short of its first tick, so callers still find 10
        // seconds left.
        advance(1.85);
        return screen;
    }
    void tapCake(EateLayer* screen) {
        const Vec2 at = cakeCentre(screen);
        tap(at.x, at.y);
    }
    // The bounds are in the eat sprite's own space, so they are converted to world space, which is
    // what tap() is given. Working the point out on each call keeps it right while the layer
    // moves.
    static Vec2 cakeCentre(EateLayer* screen) {
        EatSprite* eat = screen->getEatSprite();
        return eat->convertToWorldSpace(eat->getPicturesBounds().getCenter());
    }
    static int effectId(const std::string& path) {
        auto* recorder = dynamic_cast<RecordingBackend*>(AudioEngine::getInstance()->getBackend());
        // Gives the id of the first matching call; a sound played twice would still report its
        // first id. The recording backend has to be the active one, as the cast's result is used
        // directly.
        for (const AudioCall& c : recorder->getCalls())
            if (c.name == "playEffect" && c.path == path) return c.id;
        // The same value the screen's getClockSound() gives when no clock is playing.
        return -1;
    }
    // Searches the whole recorded log, so it tells that the effect was stopped at some time, not
    // when.
    static bool stopped(int id) {
        auto* recorder = dynamic_cast<RecordingBackend*>(AudioEngine::getInstance()->getBackend());
        for (const AudioCall& c : recorder->getCalls())
            if (c.name == "stopEffect" && c.id == id) return true;
        return false;
    }
    static Texture2D* digitTexture(EateLayer* screen) {
        Sprite* digit = screen->getCountDigit();
        // Null when no digit is on screen, so that a comparison with an expected picture fails
        // instead of crashing.
        return digit ? digit->getTexture() : nullptr;
    }
    // Tests compare the result by pointer. That works because the texture cache hands out one
    // shared texture for a path, so equal pointers mean the same picture.
    static Texture2D* picture(const std::string& path) { return TextureCache::getInstance()->addImage(path); }
    bool inputOn() const { return dispatcher()->isEnabled(); }
};

TEST_F(EateLayerTest, RebuildsTheCupcakeWithTheCupOutsideTheBites) {
    decorate();
    Sprite* chosen = Sprite::create("PNG/Cake production/background.jpg");
    // The extra reference keeps the sprite alive across show(), as its texture is read again near
    // the end of the test.
    chosen->retain();
    decorationPageData::bgSprite = chosen;
    EateLayer* screen = show();
    ASSERT_NE(screen, nullptr);

    ASSERT_NE(screen->getCup(), nullptr);
    EXPECT_EQ(screen->getCup()->getParent(), screen->getCakeLayer());
    EXPECT_EQ(screen->getCup()->getLocalZOrder(), 0);
    EXPECT_EQ(screen->getCup()->getPosition(), RWVisibleRect::getRealPoint(320, 460));
    EXPECT_EQ(screen->getEatSprite()->getParent(), screen->getCakeLayer());
    EXPECT_EQ(screen->getCakeLayer()->getParent(), screen->getStageLayer());
    EXPECT_EQ(screen->getCakeLayer()->getLocalZOrder(), 8);
    EXPECT_EQ(screen->getStageLayer()->getLocalZOrder(), 4);

    // Cake, cream and the two pieces are eatable; the pieces keep their place, turn, scale and order.
    const Vector<Node*>& eatable = screen->getEatSprite()->getPictures()->getChildren();
    // The cup is not among the four: it hangs on the cake layer beside the eat sprite, which is
    // what keeps bites off it. The indexes are 0 cake, 1 cream, 2 candy and 3 fruit.
    ASSERT_EQ(eatable.size(), 4u);
    Layer* cakeLayer = screen->getCakeLayer();
    // The cake sits at (158, 194) in the cup's own space. Going through world space and back into
    // the cake layer's space cancels the layer's slide-in offset, so the check holds wherever the
    // layer is at this moment.
    EXPECT_EQ(eatable.at(0)->getPosition(),
              cakeLayer->convertToNodeSpace(screen->getCup()->convertToWorldSpace(Vec2(158, 194))));
    EXPECT_EQ(eatable.at(1)->getPosition(), RWVisibleRect::getRealPoint(320, 607));
    FillMaterialModel* candy = decorationPageData::eats.at(0);
    EXPECT_EQ(eatable.at(2)->getPosition(), candy->getPosition());
    EXPECT_FLOAT_EQ(eatable.at(2)->getRotation(), 30.0f);
    EXPECT_EQ(eatable.at(2)->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(eatable.at(3)->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(eatable.at(3)->getScaleY(), 0.7f);
    // A node can have only one parent, so the absence of one shows that the eat sprite holds nodes
    // of its own and the recorded piece was never moved into it.
    EXPECT_EQ(candy->getParent(), nullptr) << "the pieces themselves stay in the record";

    // The background is the chosen one's picture; the table stands at its foot.
    ASSERT_NE(screen->getBackground(), nullptr);
    EXPECT_EQ(screen->getBackground()->getTexture(), chosen->getTexture());
    EXPECT_EQ(screen->getBackground()->getPosition(), RWVisibleRect::getCenterOfScene());
    // The layout's tips and eat-again widgets wait hidden, and so does next, without jumping.
    ASSERT_NE(screen->getTipsWidget(), nullptr);
    ASSERT_NE(screen->getEatAgainButton(), nullptr);
    ASSERT_NE(screen->getNextButton(), nullptr);
    EXPECT_FALSE(screen->getTipsWidget()->isVisible());
    EXPECT_FALSE(screen->getEatAgainButton()->isVisible());
    EXPECT_FALSE(screen->getNextButton()->isVisible());
    EXPECT_EQ(screen->getNextButton()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(screen->getToolButton(), nullptr);
}

TEST_F(EateLayerTest, AFourthHoleWithNoCupGivesNeitherCupNorCakeButTheCreamAndThePieces) {
    decorate();
    // Overrides the cup that decorate() has just set and leaves the cream and the pieces recorded.
    addCupPanData::cupIndex[3] = -1;
    EateLayer* screen = show();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getCup(), nullptr);
    EXPECT_TRUE(screen->getCakeLayer()->getChildren().size() == 1u) << "the eat sprite alone";
    const Vector<Node*>& eatable = screen->getEatSprite()->getPictures()->getChildren();
    ASSERT_EQ(eatable.size(), 3u);
    // With the cake gone everything moves down one place, so the cream is now at index 0.
    EXPECT_EQ(eatable.at(0)->getPosition(), RWVisibleRect::getRealPoint(320, 607));
    // The message counts holes from zero: its hole 3 is cupIndex[3], the fourth hole of the test's
    // name.
    EXPECT_TRUE(log.contains("EateLayer: pan hole 3 holds no cup; it is left out"));
}

TEST_F(EateLayerTest, EmptyRecordsGiveNothingOnTheDefaultBackgroundAndTheScreenCanBeLeft) {
    EateLayer* screen = show();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getCup(), nullptr);
    EXPECT_EQ(screen->getEatSprite()->getPictures()->getChildrenCount(), 0u);
    EXPECT_TRUE(log.contains("EateLayer: pan hole 3 holds no cup; it is left out"));
    ASSERT_NE(screen->getBackground(), nullptr);
    EXPECT_EQ(screen->getBackground()->getTexture(), picture("PNG/bake/background.jpg"));
    advance(1.0);
    // Leaving must work even with nothing to eat and with the round never started.
    screen->preClick();
    advance(0.6);
    EXPECT_NE(dynamic_cast<DecorationLayer1*>(runningScreen()), nullptr);
}

TEST_F(EateLayerTest, TheTipPanelTakesEveryTouchUntilTheFirstThenReadyAndGoPlayWithInputOff) {
    decorate();
    EateLayer* screen = show();
    ASSERT_NE(screen, nullptr);
    // This fails only if both are there at once: the cake layer may be visible already or the
    // panel may be up, but the panel must not stand over a visible cake before the slide-in is
    // done.
    EXPECT_FALSE(screen->getCakeLayer()->isVisible() && screen->getChildByName(EateLayer::kTipPanelName));
    advance(1.1);  // the slide-in
    EXPECT_EQ(screen->getCakeLayer()->getPosition(), Vec2(0, 0));
    Node* panel = screen->getChildByName(EateLayer::kTipPanelName);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), 50);

    // The first touch, on the cake itself, only takes the panel away.
    tapCake(screen);
    EXPECT_EQ(screen->getChildByName(EateLayer::kTipPanelName), nullptr);
    EXPECT_EQ(screen->getEatSprite()->getBiteCount(), 0u);
    // Input goes off for the whole of ready and go, so a hasty tap cannot bite before the clock
    // runs. It must come back on when the count-down starts, which is checked below.
    EXPECT_FALSE(inputOn());
    EXPECT_TRUE(audioPlayed("playEffect", "sound/ready.mp3"));
    EXPECT_NE(screen->getChildByName(EateLayer::kReadyName), nullptr);
    advance(0.9);
    EXPECT_EQ(screen->getChildByName(EateLayer::kReadyName), nullptr);
    EXPECT_NE(screen->getChildByName(EateLayer::kGoName), nullptr);
    EXPECT_TRUE(audioPlayed("playEffect", "sound/go.mp3"));
    // Counting starts when go has finished, not when it appears.
    EXPECT_FALSE(screen->isCounting());
    advance(0.9);
    EXPECT_EQ(screen->getChildByName(EateLayer::kGoName), nullptr);
    EXPECT_TRUE(inputOn());
    ASSERT_TRUE(screen->isCounting());
    // The full 10 shows at once, before any tick.
    EXPECT_EQ(screen->getTimeLeft(), 10);
    EXPECT_EQ(digitTexture(screen), picture("ui/eat/count down/count_10.png"));
    // Checked before the comparison below, because effectId() also gives -1 when nothing was
    // played and two missing sounds would otherwise compare equal.
    EXPECT_NE(screen->getClockSound(), -1);
    EXPECT_EQ(screen->getClockSound(), effectId("sound/clock.mp3"));

    // Now touches bite.
    tapCake(screen);
    EXPECT_EQ(screen->getEatSprite()->getBiteCount(), 1u);
}

TEST_F(EateLayerTest, TheCountDownTicksEverySecondAndTimeIsUpOnTheTickAfterZero) {
    EateLayer* screen = showCounting();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->isCounting());
    // Saved now because the screen sets its own copy back to -1 when the clock stops, and
    // stopped() needs the real id.
    const int clock = screen->getClockSound();
    // The screen starts at 10, so the first pass, after one second, expects 9 and the tenth
    // expects 0. Zero is still part of the round: the count-down must be running there with its
    // digit shown.
    for (int left = 9; left >= 0; --left) {
        SCOPED_TRACE(left);
        advance(1.0);
        ASSERT_TRUE(screen->isCounting());
        EXPECT_EQ(screen->getTimeLeft(), left);
        EXPECT_EQ(digitTexture(screen), picture("ui/eat/count down/count_" + std::to_string(left) + ".png"));
    }
    EXPECT_FALSE(audioPlayed("playEffect", "sound/failed.mp3"));
    // The eleventh second is the one that ends the round.
    advance(1.0);
    EXPECT_FALSE(screen->isCounting());
    EXPECT_EQ(screen->getCountDownFrame(), nullptr);
    EXPECT_EQ(screen->getChildByName(EateLayer::kCountDownName), nullptr);
    EXPECT_TRUE(stopped(clock));
    EXPECT_EQ(screen->getClockSound(), -1);
    EXPECT_TRUE(audioPlayed("playEffect", "sound/failed.mp3"));
    ASSERT_NE(screen->getChildByName(EateLayer::kFailedPanelName), nullptr);

    // The first touch only clears the failed panel; eating goes on after it.
    tapCake(screen);
    EXPECT_EQ(screen->getChildByName(EateLayer::kFailedPanelName), nullptr);
    // The touch was used up by the panel, so it must not count as a bite as well.
    EXPECT_EQ(screen->getEatSprite()->getBiteCount(), 0u);
    tapCake(screen);
    EXPECT_EQ(screen->getEatSprite()->getBiteCount(), 1u);
}

TEST_F(EateLayerTest, OnlyMoreThanNinetyPercentCounts) {
    struct Case {
        float fraction;
        bool success;
    };
    // 0.9 itself must fail and 0.90001 must pass, which pins the limit as strictly greater than
    // ninety percent.
    for (const Case& c : {Case{0.5f, false}, Case{0.9f, false}, Case{0.90001f, true}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.fraction);
        EateLayer* screen = showCounting();
        ASSERT_NE(screen, nullptr);
        // Hands the fraction in directly, so the limit is tested without having to eat an exact
        // share of the cake.
        screen->checkEaten(c.fraction);
        EXPECT_EQ(screen->isCounting(), !c.success);
        EXPECT_EQ(screen->getChildByName(EateLayer::kSuccessPanelName) != nullptr, c.success);
        // Long enough for the eat-again button to drop in after a success. In the failing cases
        // the clock only goes from 10 to 9 meanwhile, so time-up cannot disturb the result.
        advance(1.4);
        EXPECT_EQ(screen->getEatAgainButton()->isVisible(), c.success);
    }
}

TEST_F(EateLayerTest, ASuccessWhileCountingCelebratesOnceAndShowsTheButtons) {
    decorate();
    EateLayer* screen = showCounting();
    ASSERT_NE(screen, nullptr);
    const int clock = screen->getClockSound();
    // The eat sprite's own check, after a meal over the whole cupcake.
    const Rect bounds = screen->getEatSprite()->getPicturesBounds();
    // Taps on a grid 30 units apart, running up to 30 past the far edges so that the last strip is
    // covered too. Across a width of 100 the taps fall at 0, 30, 60, 90 and 120. Both loops stop
    // as soon as the round is over.
    for (float y = bounds.getMinY(); y <= bounds.getMaxY() + 30 && screen->isCounting(); y += 30)
        for (float x = bounds.getMinX(); x <= bounds.getMaxX() + 30 && screen->isCounting(); x += 30) tap(x, y);
    // Gives the eat sprite time to run its own check after the last bite. The limit of 130 frames
    // makes a check that never comes fail the test instead of hanging it.
    for (int frame = 0; frame < 130 && screen->isCounting(); ++frame) step();

    EXPECT_FALSE(screen->isCounting());
    EXPECT_TRUE(stopped(clock));
    EXPECT_EQ(screen->getClockSound(), -1);
    // Time-up ends the counting as well, so it is this panel that proves the round was won.
    EXPECT_NE(screen->getChildByName(EateLayer::kSuccessPanelName), nullptr);
    Node* particles = screen->getChildByName(EateLayer::kParticlesName);
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->getLocalZOrder(), 20);
    EXPECT_TRUE(audioPlayed("playEffect", "sound/win.mp3"));
    EXPECT_TRUE(screen->getCharacter(1)->isVisible());
    EXPECT_TRUE(screen->getCharacter(2)->isVisible());

    // The eat-again button drops in from the top; next shows once it has arrived.
    ui::Widget* again = screen->getEatAgainButton();
    const Vec2 place = RWVisibleRect::getRealPoint(320, 220);
    advance(1.4);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->getPosition(), place);
    EXPECT_TRUE(screen->getNextButton()->isVisible());

    // Later checks do nothing while the button is up; the panel and the particles go by themselves.
    screen->checkEaten(1.0f);
    advance(4.0);
    EXPECT_EQ(screen->getChildByName(EateLayer::kSuccessPanelName), nullptr);
    EXPECT_EQ(screen->getChildByName(EateLayer::kParticlesName), nullptr);
    EXPECT_TRUE(again->isVisible());
    // audioPlayed() only tells that a sound was played at least once. Counting the calls shows
    // that the second checkEaten() did not start another celebration.
    int wins = 0;
    auto* recorder = dynamic_cast<RecordingBackend*>(AudioEngine::getInstance()->getBackend());
    for (const AudioCall& c : recorder->getCalls()) wins += c.name == "playEffect" && c.path == "sound/win.mp3";
    EXPECT_EQ(wins, 1);

    // Next opens the party in a start-over wrapper and asks it for the cross-promotion.
    tapNode(screen->getNextButton());
    EXPECT_TRUE(AnimaLayer::needShowCross);
    advance(0.6);
    EXPECT_NE(dynamic_cast<AnimaLayer*>(runningScreen()), nullptr);
    // The running scene is the wrapper, while runningScreen() gives the layer shown in it, so both
    // are checked.
    EXPECT_NE(dynamic_cast<MyGameScene*>(director()->getRunningScene()), nullptr);
}

TEST_F(EateLayerTest, AfterTimeUpASuccessShowsTheButtonsOnlyAndEatAgainClearsTheLeftoverPanel) {
    EateLayer* screen = showCounting();
    ASSERT_NE(screen, nullptr);
    // Ten ticks take the count from 10 to 0 and the eleventh brings time-up.
    advance(11.0);
    ASSERT_NE(screen->getChildByName(EateLayer::kFailedPanelName), nullptr);
    // Enough is eaten, but the clock has already run out, so the buttons come without the panel,
    // particles, sound or characters of a win.
    screen->checkEaten(0.95f);
    advance(1.4);
    EXPECT_TRUE(screen->getEatAgainButton()->isVisible());
    EXPECT_TRUE(screen->getNextButton()->isVisible());
    EXPECT_EQ(screen->getChildByName(EateLayer::kSuccessPanelName), nullptr);
    EXPECT_EQ(screen->getChildByName(EateLayer::kParticlesName), nullptr);
    EXPECT_FALSE(audioPlayed("playEffect", "sound/win.mp3"));
    EXPECT_FALSE(screen->getCharacter(1)->isVisible());

    // Eat again, in front of the failed panel, is taken by the button; the panel goes with it.
    tapNode(screen->getEatAgainButton());
    EXPECT_FALSE(screen->getEatAgainButton()->isVisible());
    EXPECT_FALSE(screen->getNextButton()->isVisible());
    EXPECT_EQ(screen->getChildByName(EateLayer::kFailedPanelName), nullptr);
    ASSERT_NE(screen->getChildByName(EateLayer::kTipPanelName), nullptr);
    // The tip panel's touch starts ready and go at once.
    advance(0.3);
    tapCake(screen);
    EXPECT_EQ(screen->getChildByName(EateLayer::kTipPanelName), nullptr);
    EXPECT_NE(screen->getChildByName(EateLayer::kReadyName), nullptr);
    advance(1.85);
    EXPECT_TRUE(screen->isCounting());
}

TEST_F(EateLayerTest, EatAgainBringsTheWholeCupcakeBackAndCountsOnlyAfterTheTip) {
    decorate();
    EateLayer* screen = showCounting();
    ASSERT_NE(screen, nullptr);
    tapCake(screen);
    // Without at least one bite here, the zero expected after eat-again would prove nothing.
    ASSERT_GT(screen->getEatSprite()->getBiteCount(), 0u);
    screen->checkEaten(0.95f);
    advance(1.4);
    tapNode(screen->getEatAgainButton());
    EXPECT_EQ(screen->getEatSprite()->getBiteCount(), 0u);
    EXPECT_FALSE(screen->getEatAgainButton()->isVisible());
    EXPECT_FALSE(screen->getNextButton()->isVisible());
    ASSERT_NE(screen->getChildByName(EateLayer::kTipPanelName), nullptr);
    // Much longer than ready and go together, so a count-down that started without the touch would
    // show by now.
    advance(5.0);
    EXPECT_FALSE(screen->isCounting()) << "the count-down waits for the tip panel's touch";
    EXPECT_NE(screen->getChildByName(EateLayer::kTipPanelName), nullptr);
    // Input has to stay on here, or the panel could never be touched away.
    EXPECT_TRUE(inputOn());
}

TEST_F(EateLayerTest, LeavingDuringTheCountDownStopsTheClock) {
    EateLayer* screen = showCounting();
    ASSERT_NE(screen, nullptr);
    const int clock = screen->getClockSound();
    ASSERT_NE(clock, -1);
    screen->preClick();
    // One frame is enough: the clock must stop as the screen is left, not when the next one has
    // arrived. After this only the saved id is used, not the screen.
    step();
    EXPECT_TRUE(stopped(clock));
    advance(0.6);
    EXPECT_NE(dynamic_cast<DecorationLayer1*>(runningScreen()), nullptr);
    EXPECT_NE(dynamic_cast<MyGameScene*>(director()->getRunningScene()), nullptr);
    EXPECT_TRUE(audioPlayed("playEffect", "sound/new/next.mp3"));
}

/// The dialogs on the current scene, oldest first.
std::vector<MyDialog*> dialogs() {
    std::vector<MyDialog*> found;
    // Looks at the scene's direct children only, so a dialog nested deeper would not be found.
    for (Node* child : GameControl::getInstance()->getCurentScene()->getChildren())
        if (auto* dialog = dynamic_cast<MyDialog*>(child)) found.push_back(dialog);
    return found;
}

TEST_F(EateLayerTest, TheUnwiredButtonsHandlerSavesAFavouriteOrAsksToStartOver) {
    // Saving a favourite writes a thumbnail picture, so this test sets up drawing before the
    // screen is made.
    testing_support::GLHarness gl(640, 960);
    ASSERT_TRUE(gl.ok());
    decorate();
    EateLayer* screen = showCounting();
    ASSERT_NE(screen, nullptr);

    // The handler is called directly with its tag, as no button leads to it: 1 asks about the
    // favourite and 2 about starting over.
    screen->btnTouchEnd(nullptr, 1, nullptr);
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs()[0]->getMessage(), "Do you want to save your juice to favorite?");
    dialogs()[0]->close(MyDialog::kButtonYes);
    advance(0.5);
    const fs::path thumbnails = fs::path(storage) / "quillaby" / "fav" / "thumbnail";
    ASSERT_TRUE(fs::exists(thumbnails));
    // The distance from the first entry to the end iterator is the number of files, so exactly one
    // thumbnail must have been written.
    EXPECT_EQ(std::distance(fs::directory_iterator(thumbnails), fs::directory_iterator()), 1);
    // One dialog, not two: the question has gone and the notice has taken its place.
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs()[0]->getMessage(), "your juice has been saved to favorite");
    EXPECT_FALSE(dialogs()[0]->hasTwoButtons());
    // Saving the picture must leave the stage layer in its place under the screen, or the game
    // could not go on after it.
    EXPECT_EQ(screen->getStageLayer()->getParent(), screen);
    dialogs()[0]->close(MyDialog::kButtonOk);
    advance(0.5);

    screen->btnTouchEnd(nullptr, 2, nullptr);
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs()[0]->getMessage(), "Do you want to start over with a new game?");
    dialogs()[0]->close(MyDialog::kButtonYes);
    advance(1.2);
    EXPECT_NE(dynamic_cast<HomeLayer*>(runningScreen()), nullptr);
}

/// Drawn headless: the bites show and the paper cup stays whole. Set
/// CUPCAKE_SHOTS to a folder to keep the pictures.
TEST_F(EateLayerTest, BitesShowAndThePaperCupIsNeverBitten) {
    testing_support::GLHarness gl(640, 960);
    ASSERT_TRUE(gl.ok());
    decorate();
    EateLayer* screen = showCounting();
    ASSERT_NE(screen, nullptr);
    const std::string folder = shotsFolder();
    // Runs a frame first so that the latest bites are in the picture, then saves it and also
    // returns the pixels. The name is added straight to the folder, which therefore has to end in
    // a separator.
    auto shoot = [&](const char* name) {
        step();
        EXPECT_TRUE(gl.renderer()->saveScreenshot(folder + name));
        return gl.renderScenePixels();
    };
    testing_support::Pixels whole = shoot("eat-1-whole.png");

    // Bites over the cup's lower part (below the cake) and over the cake.
    const Vec2 cup = screen->getCup()->getPosition();
    const Vec2 cake = screen->getEatSprite()->getPictures()->getChildren().at(0)->getPosition();
    // Nine taps, from 100 left of the cup's position to 100 right of it, 25 apart and 60 below it.
    for (float x = cup.x - 100; x <= cup.x + 100; x += 25) tap(x, cup.y - 60);
    tap(cake.x - 60, cake.y);
    tap(cake.x + 60, cake.y);
    testing_support::Pixels bitten = shoot("eat-2-bitten.png");
    ASSERT_FALSE(whole.empty());
    ASSERT_FALSE(bitten.empty());

    // Picture rows count down from the top while scene y counts up from the bottom, so y is
    // flipped: y 400 is row 559 of the 960.
    const int top = 960 - 1;
    auto same = [&](float x, float y) {
        const Color4B a = whole.at(int(x), top - int(y));
        const Color4B b = bitten.at(int(x), top - int(y));
        // Compares colour only; alpha is left out.
        return a.r == b.r && a.g == b.g && a.b == b.b;
    };
    EXPECT_TRUE(same(cup.x, cup.y - 60)) << "the cup under the bites";
    EXPECT_TRUE(same(cup.x - 80, cup.y - 80));
    // The cake has to change where it was tapped. This shows that bites do reach the picture,
    // without which the two cup checks could pass for nothing.
    EXPECT_FALSE(same(cake.x - 60, cake.y)) << "the cake where it was bitten";
    EXPECT_FALSE(same(cake.x + 60, cake.y));

    screen->checkEaten(0.95f);
    advance(0.5);
    // Kept for looking at: the pixels are not compared, only the saving is checked.
    shoot("eat-3-success.png");
}

}  // namespace
