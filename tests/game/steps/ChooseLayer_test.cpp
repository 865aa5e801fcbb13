/*
 * Checks the flavour carousel: its nine pages, the entrance that rolls to the first one, choosing
 * by tapping the centred page, and moving on to the mixing screen. show() returns while the
 * entrance still has input switched off; ready() waits until taps count again. A page's index is
 * the flavour it sets. Each test starts from flavour 1, so choosing page 0 makes a visible change.
 */
#include "game/steps/ChooseLayer.h"

#include <gtest/gtest.h>

#include "android/JavaClassNames.h"
#include "android/desktop/DesktopJavaSide.h"
#include "android/jni/JavaMethodRegistry.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Widget.h"
#include "framework/RWVisibleRect.h"
#include "game/data/Flavor.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/steps/AddStepLayer.h"
#include "game/widgets/EventSprite.h"
#include "game/widgets/PageControl.h"
#include "tests/game/steps/StepTestSupport.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

class ChooseLayerTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The chosen flavour lives in a singleton and is set afresh here; a value other than 0
        // shows whether a tap really wrote it.
        Flavor::getInstance()->setFlavor(1);
    }
    ChooseLayer* show() {
        ChooseLayer* screen = ChooseLayer::create();
        if (!screen) return nullptr;
        // The scene has to be handed over before change(), which switches to it.
        GameControl::getInstance()->setNextScene(MyGameScene::create(screen));
        GameControl::getInstance()->change(false, false);
        // These two frames already belong to the entrance, so a test that times it has to count
        // them.
        step(2);
        return screen;
    }
    /// Shown and past its entrance.
    ChooseLayer* ready() {
        ChooseLayer* screen = show();
        // Longer than the roughly 2.05 s for which the entrance blocks input.
        if (screen) advance(2.2);
        return screen;
    }
    static EventSprite* page(ChooseLayer* screen, int i) { return screen->getCarousel()->getItems().at(i); }
    bool inputOn() const { return Director::getInstance()->getEventDispatcher()->isEnabled(); }
    // Counts the calls recorded so far, so a test compares the number before and after rather than
    // expecting a fixed one.
    int bannerCalls() const {
        return static_cast<int>(
            android::JavaMethodRegistry::getInstance().callsOf(android::java::kAdsClass, "setBannerAdVisible").size());
    }
};

TEST_F(ChooseLayerTest, BuildsNinePagesWithTheirSecondPicturesAndHidesNextAndTheTip) {
    ChooseLayer* screen = ChooseLayer::create();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getCarousel(), nullptr);
    EXPECT_EQ(screen->getCarousel()->getLocalZOrder(), 2);
    EXPECT_EQ(screen->getCarousel()->getPosition(), namespaceRW::RWVisibleRect::getRealPoint(320, 480));
    ASSERT_EQ(screen->getCarousel()->getItems().size(), 9u);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // The page's own sprite is the first picture; its single child is the second.
        ASSERT_EQ(page(screen, i)->getChildrenCount(), 1u);
        Node* label = page(screen, i)->getChildren().at(0);
        EXPECT_EQ(label->getLocalZOrder(), 2);
        EXPECT_FLOAT_EQ(label->getScale(), 0.5f);
        EXPECT_FLOAT_EQ(label->getPosition().x, page(screen, i)->getContentSize().width * 0.5f);
    }
    EXPECT_TRUE(log.contains("path=="));
    ASSERT_NE(screen->getNextButton(), nullptr);
    // Nothing has been chosen yet, and next may only show once something has.
    EXPECT_FALSE(screen->getNextButton()->isVisible());
    ASSERT_NE(screen->getSelectionParticle(), nullptr);
    EXPECT_EQ(screen->getSelectionParticle()->getPositionType(), ParticleSystem::PositionType::GROUPED);
}

TEST_F(ChooseLayerTest, TheFirstEntryRollsBackToTheFirstFlavourWithInputOffFor205Seconds) {
    ChooseLayer* screen = show();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(inputOn());
    EXPECT_TRUE(audioPlayed("playBackgroundMusic", "sound/sunny-advert.mp3"));
    // Taps on the centred page during the roll (at 0.9 s) and after it (at 1.5 s) are dropped.
    advance(0.9);
    tap(320, 480);
    // The two frames run by show() are taken off, so the clock stands at 1.5 s: 0.9 + 0.6.
    advance(0.6 - 2 * kStep);
    EXPECT_EQ(screen->getCarousel()->getCurrentPage(), page(screen, 0));
    tap(320, 480);
    // Stops shortly before the lock ends; the 0.15 s after the checks carries the clock past 2.05
    // s, so the unlocking is pinned between the two.
    advance(1.95 - 1.5 - 2 * kStep);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(screen->getCarousel()->getCurrentPage(), page(screen, 0));
    advance(0.15);
    EXPECT_TRUE(inputOn());
    // Gives a tap that was merely delayed, not dropped, time to show its effect before the checks.
    advance(0.5);
    EXPECT_TRUE(audioPlayed("playEffect", "sound/swish.mp3"));
    EXPECT_FALSE(screen->getNextButton()->isVisible());
    EXPECT_FALSE(audioPlayed("playEffect", "sound/choose.mp3"));
    EXPECT_EQ(Flavor::getInstance()->getFlavor(), 1);
    // Past the entrance the same tap chooses.
    tap(320, 480);
    EXPECT_EQ(Flavor::getInstance()->getFlavor(), 0);
    EXPECT_TRUE(audioPlayed("playEffect", "sound/choose.mp3"));
    EXPECT_TRUE(screen->getNextButton()->isVisible());

    // A second entry: music and banner again, no roll and no lock.
    const int banners = bannerCalls();
    // Leaves and re-enters the same screen by calling its scene hooks directly, since the entrance
    // must run on the first entry only.
    screen->onExitTransitionDidStart();
    screen->onEnterTransitionDidFinish();
    EXPECT_TRUE(inputOn());
    // Compared with the count from before, so exactly one new banner call is allowed.
    EXPECT_EQ(bannerCalls(), banners + 1);
}

TEST_F(ChooseLayerTest, ATapOnTheCentredPageChoosesItAndASidePageIsOnlyCentred) {
    ChooseLayer* screen = ready();
    ASSERT_NE(screen, nullptr);
    tap(320, 480);
    EXPECT_EQ(Flavor::getInstance()->getFlavor(), 0);
    EXPECT_TRUE(screen->getNextButton()->isVisible());
    EXPECT_TRUE(audioPlayed("playEffect", "sound/choose.mp3"));
    EXPECT_EQ(screen->getSelectionParticle()->getParent(), page(screen, 0));
    EXPECT_EQ(screen->getSelectionParticle()->getLocalZOrder(), 4);
    // The chosen page jumps, which shows up as a running action on it.
    EXPECT_GT(page(screen, 0)->getNumberOfRunningActions(), 0u);

    // Page 1 stands to the right of the centre, its left part on screen: a tap there only centres it.
    tap(610, 480);
    // Time for the tapped side page to slide to the centre. The flavour and the sparkle must stay
    // with page 0 until a second tap.
    advance(0.3);
    EXPECT_EQ(screen->getCarousel()->getCurrentPage(), page(screen, 1));
    EXPECT_EQ(Flavor::getInstance()->getFlavor(), 0);
    EXPECT_EQ(screen->getSelectionParticle()->getParent(), page(screen, 0));

    // Chosen now: the first page stops jumping, the sparkle moves, next stays.
    tap(320, 480);
    EXPECT_EQ(Flavor::getInstance()->getFlavor(), 1);
    EXPECT_EQ(page(screen, 0)->getNumberOfRunningActions(), 0u);
    EXPECT_GT(page(screen, 1)->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(screen->getSelectionParticle()->getParent(), page(screen, 1));
    EXPECT_TRUE(screen->getNextButton()->isVisible());
}

TEST_F(ChooseLayerTest, TheSparkleHidesDuringASwipeAndShowsWhenAPageSettles) {
    ChooseLayer* screen = ready();
    ASSERT_NE(screen, nullptr);
    // A page is chosen first, because the sparkle follows the choice and is needed for the swipe.
    tap(320, 480);
    ParticleSystem* sparkle = screen->getSelectionParticle();
    touchDown(0, 320, 480);
    touchMove(0, 300, 480);
    // The finger is now 70 left of where it went down, and the sparkle must already be hidden
    // before it lifts.
    touchMove(0, 250, 480);
    EXPECT_FALSE(sparkle->isVisible());
    touchUp(0, 250, 480);
    advance(0.3);
    EXPECT_TRUE(sparkle->isVisible());
    // A swipe moves pages but chooses none, so the sparkle comes back on the page chosen earlier.
    EXPECT_EQ(sparkle->getParent(), page(screen, 0));
}

TEST_F(ChooseLayerTest, NextOpensTheMixingScreen) {
    ChooseLayer* screen = ready();
    ASSERT_NE(screen, nullptr);
    tap(320, 480);
    screen->nextClick();
    // Covers the change of scene, so that the running screen is the new one when it is read.
    advance(1.2);
    Node* shown = runningScreen();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(dynamic_cast<AddStepLayer*>(shown), nullptr);
}

TEST_F(ChooseLayerTest, WithoutItsBackgroundTheScreenIsNotMade) {
    // Takes away the background alone, so the failed creation can be put down to that one file.
    step_tests::useAssetsWithout(writable + "assets", {"PNG/Cake choice/background.jpg"});
    EXPECT_EQ(ChooseLayer::create(), nullptr);
    step();
}

}  // namespace
