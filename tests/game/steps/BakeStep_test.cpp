/*
 * Drives the baking screen from the oven choice to baked, burnt or abandoned cakes, and checks
 * what the player would see and hear. The fixture's helpers build on one another: open() shows the
 * screen with its chooser up, chooseOven() taps an oven, and startBaking() goes on to wait for the
 * slide, drop the tray and press the switch. After startBaking() the times given to advance()
 * therefore count from the switch press. The parameterized fixtures rerun one scenario over press
 * times, ovens or withheld pictures.
 */
#include "game/steps/BakeStep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"
#include "framework/EventLayer.h"
#include "framework/RWVisibleRect.h"
#include "game/data/Flavor.h"
#include "game/data/Flavor_key.h"
#include "game/data/addIcePageData.h"
#include "game/steps/AddIceStep.h"
#include "game/widgets/MoveSprite.h"
#include "game/widgets/ScaleButton.h"
#include "game/widgets/TranslatnMoveSprite.h"
#include "tests/game/steps/StepFixture.h"

using namespace engine;
using namespaceRW::RWVisibleRect;

namespace {

// Half the content size is the centre in the node's own space; converting it gives the world point
// that touches need, whatever parent the node hangs on.
Vec2 worldCentre(Node* node) {
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.5f));
}

// The tests compare this pointer with a sprite's texture to tell which picture it shows, which
// relies on the cache giving one texture per path.
Texture2D* cached(const std::string& path) { return TextureCache::getInstance()->addImage(path); }

class BakeStepTest : public steps_test::StepFixture {
protected:
    /// The screen on its first entry, with the chooser open.
    BakeStep* open() {
        BakeStep* screen = show(BakeStep::create());
        // The chooser needs this time to open; chooseOven() taps a fixed place and finds nothing
        // there before.
        advance(0.6);
        return screen;
    }
    /// Taps oven `tag` in the open chooser.
    void chooseOven(int tag) {
        // Tag 0 is the left oven; any other tag lands on the right one. The design coordinates are
        // converted to real ones before the tap.
        const Vec2 at = RWVisibleRect::getRealPoint(tag == 0 ? 180.0f : 460.0f, 480.0f);
        tap(at.x, at.y);
    }
    void dragTrayTo(BakeStep* screen, Vec2 to) {
        // The start is measured at the moment of the call, so the drag picks the tray up wherever
        // it rests.
        drag(worldCentre(screen->getTray()), to, 0.3);
    }
    /// An oven chosen, the tray in it, the switch pressed: baking has started.
    BakeStep* startBaking(int tag) {
        BakeStep* screen = open();
        chooseOven(tag);
        // The oven must have finished sliding in, because a tray dropped before that goes back to
        // its place.
        advance(1.1);
        dragTrayTo(screen, worldCentre(screen->getOven()));
        // Gives the dropped tray time to settle in the oven, which is what enables the switch.
        advance(0.4);
        pressSwitch(screen);
        return screen;
    }
    void pressSwitch(BakeStep* screen) {
        // Read from the sprite each time, since the two ovens have their switches in different
        // places.
        const Vec2 at = worldCentre(screen->getOvenSwitch());
        tap(at.x, at.y);
    }
    ui::Widget* nextOf(BakeStep* screen) {
        return ui::Helper::seekWidgetByName(screen->getUiRoot(), "public_btn_next");
    }
};

// Makes three drops: too early, in the wrong place, and on the arrived oven. Only the third may
// change the tray's parent.
TEST_F(BakeStepTest, TheTrayGoesBackUntilItIsDroppedOnTheArrivedOven) {
    BakeStep* screen = open();
    chooseOven(0);
    advance(0.5);
    // The oven is still sliding in: no drop rectangle yet.
    dragTrayTo(screen, RWVisibleRect::getRealPoint(320.0f, 400.0f));
    // Leaves time for the refused tray to travel back before its parent is checked.
    advance(0.3);
    EXPECT_EQ(screen->getTray()->getParent(), screen);
    EXPECT_FALSE(screen->getOvenSwitch()->isEnable());

    // With the 0.5 s and 0.3 s before it, this makes 1.4 s since the choice, more than the 1.1 s
    // startBaking() allows for the slide.
    advance(0.6);
    const Vec2 home = screen->getTray()->getPosition();
    EXPECT_EQ(home, RWVisibleRect::getRealPoint(323.5f, 220.0f));
    EXPECT_EQ(screen->getOven()->getPosition(), RWVisibleRect::getRealPoint(320.0f, 400.0f));
    // This point is 280 below the oven's centre at (320, 400), so the drop misses although the
    // oven has arrived.
    dragTrayTo(screen, RWVisibleRect::getRealPoint(320.0f, 120.0f));
    advance(0.3);
    EXPECT_EQ(screen->getTray()->getParent(), screen);
    EXPECT_EQ(screen->getTray()->getPosition(), home);

    dragTrayTo(screen, worldCentre(screen->getOven()));
    advance(0.4);
    // Becoming the oven's child is the sign of an accepted drop; after a refused one the tray
    // still belongs to the screen.
    EXPECT_EQ(screen->getTray()->getParent(), screen->getOven());
    EXPECT_FALSE(screen->getToolButton()->isVisible());
    EXPECT_TRUE(screen->getOvenSwitch()->isEnable());
    EXPECT_TRUE(screen->getFinger()->isVisible());
    EXPECT_TRUE(audioPlayed("playEffect", "sound/new/add.mp3"));
    ASSERT_EQ(screen->getOvenParts().size(), 3u);
    EXPECT_EQ(screen->getOvenParts()[0], screen->getOvenLight());
    // The oven sprite turns transparent while its three parts are up. It must be opaque again once
    // the parts are removed, which the switch-off test checks.
    EXPECT_EQ(screen->getOven()->getOpacity(), 0);
    EXPECT_EQ(screen->getTrayBatter().size(), 6u);
}

/// How many of the tray's children show paper cup `design`.
int cupsOfDesign(MoveSprite* tray, int design) {
    Texture2D* cup = cached("PNG/loading/Paper cups/paper-cups_" + std::to_string(design) + ".png");
    int n = 0;
    for (Node* child : tray->getChildren()) {
        // Children that are not sprites give null here, and the && below then adds 0 for them.
        auto* sprite = dynamic_cast<Sprite*>(child);
        n += sprite && sprite->getTexture() == cup;
    }
    return n;
}

TEST_F(BakeStepTest, TheTrayCarriesTheSixRecordedCupsAndLeavesOutAHoleWithNoCup) {
    BakeStep* screen = open();
    chooseOven(0);
    step();
    for (int design = 0; design < 6; ++design) EXPECT_EQ(cupsOfDesign(screen->getTray(), design), 1) << design;
    // Six cups and six portions of batter, so two children for each filled hole.
    EXPECT_EQ(screen->getTray()->getChildrenCount(), 12u);

    // An empty hole has neither cup nor batter, so no cake either; a record with no holes bakes nothing.
    struct Case {
        std::vector<int> cups;
        size_t shown;
    };
    // In the first record holes 1 and 4 are empty, leaving 4 cups and 8 children on the tray. The
    // second record has no holes, so the tray stays bare.
    for (const Case& c : {Case{{0, -1, 2, 3, -1, 5}, 4}, Case{{}, 0}}) {
        SCOPED_TRACE(c.cups.size());
        addCupPanData::cupIndex = c.cups;
        // Cleared so that a message from the previous case can't satisfy this one.
        log.clear();
        BakeStep* other = BakeStep::create();
        ASSERT_NE(other, nullptr);
        // This screen was never put on show, so the chooser's callback is called by hand with tag
        // 0; the tray is filled as soon as it returns.
        other->touchKnifeEnd(nullptr, 0, nullptr);
        EXPECT_EQ(other->getTray()->getChildrenCount(), 2 * c.shown);
        EXPECT_EQ(other->getTrayBatter().size(), c.shown);
        EXPECT_EQ(cupsOfDesign(other->getTray(), 0), c.shown ? 1 : 0);
        EXPECT_EQ(cupsOfDesign(other->getTray(), 1), 0);
        EXPECT_TRUE(log.contains("BakeStep: pan hole 4 holds no cup; it is left out"));
        // Hole 3 holds cup 3 in the first record, so its message may appear only for the empty
        // one. Hole 4 is without a cup in both.
        EXPECT_EQ(log.contains("BakeStep: pan hole 3 holds no cup"), c.shown == 0);
    }
}

TEST_F(BakeStepTest, ChangingTheOvenSwapsItsLookAndSparkleButNotItsPlace) {
    BakeStep* screen = open();
    chooseOven(0);
    advance(1.2);
    Sprite* oven = screen->getOven();
    const Vec2 place = oven->getPosition();
    // Kept from the first oven, to be compared after each change.
    const Rect drop = screen->getTray()->getRect();
    EXPECT_EQ(screen->getOvenParticle(), nullptr);

    struct Change {
        int tag;
        const char* oven;
        const char* switchOn;
        Vec2 switchAt;
        bool sparkle;
    };
    // Going 1, 0, 1 makes the sparkle appear, vanish and appear again, so both adding and removing
    // it are covered.
    const Change changes[] = {
        {1, "PNG/bake/locked oven/microwave-oven2_1.png", "PNG/bake/locked oven/on.png", Vec2(355, 299), true},
        {0, "PNG/bake/microwave-oven_1.png", "PNG/bake/on.png", Vec2(436, 197), false},
        {1, "PNG/bake/locked oven/microwave-oven2_1.png", "PNG/bake/locked oven/on.png", Vec2(355, 299), true},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.oven);
        screen->showKnifeLayer();
        advance(0.6);
        chooseOven(c.tag);
        advance(0.6);
        EXPECT_EQ(screen->getOvenType(), c.tag);
        EXPECT_EQ(oven->getTexture(), cached(c.oven));
        EXPECT_EQ(screen->getOvenSwitch()->getTexture(), cached(c.switchOn));
        EXPECT_EQ(screen->getOvenSwitch()->getPosition(), c.switchAt);
        EXPECT_EQ(oven->getPosition(), place);
        // The drop rectangle stays the one of the oven that came in.
        EXPECT_EQ(screen->getTray()->getRect().origin, drop.origin);
        ParticleSystem* sparkle = screen->getOvenParticle();
        // A missing sparkle and one hanging on another node both count as false, which is what
        // oven 0 expects.
        EXPECT_EQ(sparkle && sparkle->getParent() == oven, c.sparkle);
    }
}

TEST_F(BakeStepTest, TheBakedCakesShowAtTheEndOfTheSecondStage) {
    BakeStep* screen = startBaking(0);
    // Heights are taken before the cakes are done, because the baked picture is placed relative to
    // them.
    std::vector<float> batterY;
    for (Sprite* batter : screen->getTrayBatter()) batterY.push_back(batter->getPositionY());
    // Stops 0.1 s before the end of the second stage; the 0.2 s further down ends 0.1 s after it,
    // so the change is pinned between the two.
    advance(BakeStep::kStageSeconds * 2 - 0.1);
    EXPECT_FALSE(screen->isCakeReady());
    // One face has come with the first stage; the second arrives together with the cakes.
    EXPECT_EQ(screen->getFaceIcons().size(), 1u);
    EXPECT_FALSE(screen->getOvenSwitch()->isEnable());
    advance(0.2);
    EXPECT_TRUE(screen->isCakeReady());
    EXPECT_TRUE(screen->getOvenSwitch()->isEnable());
    EXPECT_EQ(screen->getFaceIcons().size(), 2u);
    Texture2D* baked = cached(Flavor::getInstance()->getStringByTag(Flavor_key::bakeEndCake));
    ASSERT_EQ(screen->getTrayBatter().size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(screen->getTrayBatter()[i]->getTexture(), baked);
        // A baked cake stands 8 higher than the batter it replaces.
        EXPECT_FLOAT_EQ(screen->getTrayBatter()[i]->getPositionY(), batterY[i] + 8.0f);
    }
    EXPECT_TRUE(audioPlayed("playEffect", "sound/good.mp3"));
}

/// Pressing the switch again `seconds` after switching on.
struct PressCase {
    double seconds;
    // True if the press ends the baking, false if it must be ignored.
    bool succeeds;
};

class BakeStepPress : public BakeStepTest, public testing::WithParamInterface<PressCase> {};

TEST_P(BakeStepPress, OnlyAPressInTheReadyWindowSwitchesOff) {
    BakeStep* screen = startBaking(0);
    advance(GetParam().seconds);
    pressSwitch(screen);
    if (!GetParam().succeeds) {
        // An id of -1 means that no baking loop is held, so an ignored press must leave another
        // value here.
        EXPECT_NE(screen->getBakeSoundId(), -1);
        EXPECT_TRUE(loopPlaying("sound/baking.mp3"));
        EXPECT_TRUE(screen->getBarStencil()->getNumberOfRunningActions() > 0);
        // What follows describes a finished bake and doesn't apply to an ignored press.
        return;
    }
    EXPECT_EQ(screen->getBakeSoundId(), -1);
    EXPECT_FALSE(loopPlaying("sound/baking.mp3"));
    EXPECT_TRUE(audioPlayed("playEffect", "sound/close oven.mp3"));
    EXPECT_EQ(screen->getOvenSwitch()->getTexture(), cached("PNG/bake/on.png"));
    EXPECT_TRUE(screen->getOvenParts().empty());
    EXPECT_EQ(screen->getOvenLight(), nullptr);
    EXPECT_EQ(screen->getOven()->getOpacity(), 255);
    const float barX = screen->getBarStencil()->getPositionX();
    // The next button comes between 0.4 s and 0.6 s after the press, so it is checked on both
    // sides.
    advance(0.4);
    EXPECT_FALSE(nextOf(screen)->isVisible());
    advance(0.2);
    EXPECT_TRUE(nextOf(screen)->isVisible());
    EXPECT_TRUE(audioPlayed("playEffect", "sound/win.mp3"));
    // Runs past the burning time: a press at 5.5 s plus 0.4, 0.2 and 3.0 s makes 9.1 s, while an
    // unattended bake has burnt by 8.1 s.
    advance(3.0);
    // Frozen: the bar stays, no third face, no burn.
    EXPECT_EQ(screen->getBarStencil()->getPositionX(), barX);
    EXPECT_EQ(screen->getFaceIcons().size(), 2u);
    EXPECT_FALSE(audioPlayed("playEffect", "sound/bakingfaild.mp3"));
    EXPECT_EQ(runningScreen(), screen);
}

// 1.0 and 4.0 s come before the cakes are ready; 5.5 and 7.9 s lie between ready and burnt.
INSTANTIATE_TEST_SUITE_P(Times, BakeStepPress,
                         testing::Values(PressCase{1.0, false}, PressCase{4.0, false}, PressCase{5.5, true},
                                         PressCase{7.9, true}),
                         [](const testing::TestParamInfo<PressCase>& info) {
                             // Test names can't hold a decimal point, so 5.5 s becomes
                             // "At55Tenths".
                             return "At" + std::to_string(static_cast<int>(info.param.seconds * 10)) + "Tenths";
                         });

class BakeStepBurn : public BakeStepTest, public testing::WithParamInterface<int> {};

TEST_P(BakeStepBurn, NoPressBurnsAndRestartsWithTheSameOvenWithoutAFade) {
    const int tag = GetParam();
    BakeStep* screen = startBaking(tag);
    advance(8.1);
    EXPECT_TRUE(audioPlayed("playEffect", "sound/bakingfaild.mp3"));
    EXPECT_EQ(screen->getBakeSoundId(), -1);
    EXPECT_FALSE(loopPlaying("sound/baking.mp3"));
    for (Sprite* batter : screen->getTrayBatter()) EXPECT_FALSE(batter->isVisible());
    // Each oven keeps its baking light in a different member, so the one to check depends on the
    // tag.
    Sprite* light = tag == 0 ? screen->getOvenLight() : screen->getBlinkLight();
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->isVisible());
    EXPECT_FALSE(screen->getOvenSwitch()->isEnable());

    // The restart is pinned between 5.3 s and 5.6 s after this check, about 13.4 to 13.7 s after
    // the switch press.
    advance(5.3);
    EXPECT_EQ(runningScreen(), screen);
    advance(0.3);
    auto* fresh = dynamic_cast<BakeStep*>(runningScreen());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, screen);
    // A fade would leave a transition running in place of the plain scene at this moment.
    EXPECT_EQ(dynamic_cast<TransitionScene*>(director()->getRunningScene()), nullptr);
    EXPECT_EQ(fresh->getOvenType(), tag);
    ASSERT_NE(fresh->getTray(), nullptr);
    advance(1.0);
    // The chooser never opened, and the tool button still changes the oven.
    EXPECT_TRUE(fresh->getToolChooser() == nullptr || !fresh->getToolChooser()->isVisible());
    EXPECT_TRUE(fresh->getToolButton()->isVisible());
    EXPECT_FALSE(fresh->isToolChooserBusy());
    EXPECT_TRUE(dispatcher()->isEnabled());
    fresh->showKnifeLayer();
    advance(0.6);
    // 1 - tag is the other oven, so the change shows for both parameters.
    chooseOven(1 - tag);
    advance(0.6);
    EXPECT_EQ(fresh->getOvenType(), 1 - tag);
}

INSTANTIATE_TEST_SUITE_P(Ovens, BakeStepBurn, testing::Values(0, 1));

TEST_F(BakeStepTest, TheSecondOvensLightBlinksEveryThirdOfASecondWhileBaking) {
    BakeStep* screen = startBaking(1);
    // Chosen first, the sparkle came in with the oven and moves with it.
    ASSERT_NE(screen->getOvenParticle(), nullptr);
    EXPECT_EQ(screen->getOvenParticle()->getPositionType(), ParticleSystem::PositionType::GROUPED);
    Sprite* light = screen->getBlinkLight();
    ASSERT_NE(light, nullptr);
    // One frame is run before the first sample, so the light's blinking has begun when counting
    // starts.
    step();
    int changes = 0;
    int shown = 0;
    bool was = light->isVisible();
    // 36 frames make 0.6 s, and 0.15 s is 9 of them: shown for 2 * 9 = 18 frames, with 4 switches
    // between shown and hidden.
    for (int frame = 0; frame < 36; ++frame) {
        step();
        changes += light->isVisible() != was;
        shown += light->isVisible();
        was = light->isVisible();
    }
    // 0.6 s: two rounds of shown 0.15 s, hidden 0.15 s.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(shown, 18);
    // Added to the 0.6 s already watched, this puts the press at about 6.1 s, where switching off
    // succeeds.
    advance(5.5);
    pressSwitch(screen);
    EXPECT_EQ(screen->getBlinkLight(), nullptr);
}

TEST_F(BakeStepTest, AScreenLeftWhileBakingTakesItsLoopWithIt) {
    startBaking(1);
    advance(1.0);
    // Without this the final check would also pass if the loop had never started.
    ASSERT_TRUE(loopPlaying("sound/baking.mp3"));
    // The screen that follows hasn't begun baking, so a loop still heard afterwards could only
    // belong to the one left.
    leaveFor(BakeStep::create());
    EXPECT_FALSE(loopPlaying("sound/baking.mp3"));
}

TEST_F(BakeStepTest, NextClearsTheSavedBagAndOpensTheIcing) {
    TranslatnMoveSprite* bag = TranslatnMoveSprite::createWithNocache("PNG/decoration/piping-bag_1.png");
    ASSERT_NE(bag, nullptr);
    // The saved tool is static data that outlives a screen, so a bag is planted here to prove that
    // leaving clears it.
    addIcePageData::saveAddTool(bag);
    BakeStep* screen = startBaking(0);
    advance(6.0);
    pressSwitch(screen);
    // Longer than the 0.6 s within which the next button appears after a good press.
    advance(0.8);
    screen->nextClick();
    EXPECT_EQ(addIcePageData::getAddTool(), nullptr);
    advance(1.2);
    EXPECT_NE(dynamic_cast<AddIceStep*>(runningScreen()), nullptr);
}

class BakeStepWithout : public BakeStepTest, public testing::WithParamInterface<const char*> {};

TEST_P(BakeStepWithout, TheScreenIsNotMadeAndTheLogNamesTheFile) {
    useAssetsWithout({GetParam()});
    EXPECT_EQ(BakeStep::create(), nullptr);
    EXPECT_TRUE(log.contains(GetParam()));
    // Runs a frame after the failed creation, to show that the game loop goes on without the
    // screen.
    step();
}

INSTANTIATE_TEST_SUITE_P(Pictures, BakeStepWithout, testing::Values("PNG/bake/background.jpg", "PNG/bake/table.png"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // The paths contain slashes and dots, which test names don't allow,
                             // so the names are picked by index.
                             return info.index == 0 ? std::string("Background") : std::string("Table");
                         });

// Covers missing pictures that must not stop the screen, unlike the background and the table:
// baking, burning and the restart still run through.
TEST_F(BakeStepTest, MissingOvenPicturesStillLetTheStepBeLeft) {
    useAssetsWithout({"PNG/bake/microwave-oven_2.png", "PNG/bake/icrowave-oven_2.png", "particle/smoke.plist",
                      "PNG/bake/splash.png"});
    BakeStep* screen = startBaking(0);
    EXPECT_TRUE(log.contains("PNG/bake/microwave-oven_2.png"));
    // The burn at 8.1 s plus 5.6 s for the restart, the same times as in the burn test.
    advance(8.1 + 5.6);
    EXPECT_TRUE(log.contains("PNG/bake/icrowave-oven_2.png"));
    auto* fresh = dynamic_cast<BakeStep*>(runningScreen());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, screen);
    EXPECT_TRUE(dispatcher()->isEnabled());
}

}  // namespace
