/*
 * Exercises the pouring screen by feeding it accelerometer readings and watching the bowl, the
 * stream, the cups and the sound. showArrived() brings the bowl over the first cup; hold() and
 * holdUntil() then play the player's hand, one reading per frame. A reading x means x * 90
 * degrees, with the pouring angle between 0.5494 and 0.5495 g; below it everything pauses. A cup's
 * rectangle leaves getCupRects() when the bowl turns to that cup, so the tests use the list's size
 * to follow progress.
 */
#include "game/steps/PourStep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"
#include "game/data/BlendToolData.h"
#include "game/data/Flavor.h"
#include "game/data/addCupPanData.h"
#include "game/steps/BakeStep.h"
#include "game/widgets/AccelSprite.h"
#include "game/widgets/KZ_Model.h"
#include "game/widgets/ScaleButton.h"
#include "tests/game/steps/StepTestSupport.h"

using namespace engine;

namespace {

std::string cupPicture(int design) { return "PNG/loading/Paper cups/paper-cups_" + std::to_string(design) + ".png"; }

class PourStepTest : public step_testing::PanPourFixture {
protected:
    void SetUp() override {
        PanPourFixture::SetUp();
        // Hole 5 holds design 6, so a screen that used the hole's index instead of the record
        // would show the wrong cup. The record is static and some tests change it, so it is set
        // again here.
        addCupPanData::cupIndex = {0, 1, 2, 3, 4, 6};
        BlendToolData::toolIndex = 0;
        Flavor::getInstance()->setFlavor(0);
    }

    /// The screen, entered, with the bowl arrived and waiting for the tilt.
    PourStep* showArrived() {
        PourStep* screen = show(PourStep::create());
        // The bowl needs this long to arrive; readings sent earlier would meet a bowl that isn't
        // waiting yet.
        if (screen) advance(1.1);
        return screen;
    }
    /// The device held at `x` for `seconds` (a reading every frame, as a sensor sends them).
    void hold(double x, double seconds) {
        // Rounded, not cut off: the division can come out a hair below a whole number, which would
        // lose a frame.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kStep)); ++frame) tilt(x);
    }
    /// Held at `x` until `done` holds (at most 20 s).
    template <class Done>
    void holdUntil(double x, Done done) {
        // The condition is tested before each reading, so none is sent after it holds. 1200 frames
        // are 20 s; if it never holds, the checks that follow have to notice.
        for (int frame = 0; frame < 1200 && !done(); ++frame) tilt(x);
    }
    // The hint is a child of the running scene, not of the screen, so it is looked up there by
    // tag.
    Node* tiltHint(int tag) { return director()->getRunningScene()->getChildByTag(tag); }
    static Vec2 centre(const Rect& r) { return {r.getMidX(), r.getMidY()}; }
    RecordingBackend* recorder() {
        return dynamic_cast<RecordingBackend*>(AudioEngine::getInstance()->getBackend());
    }
    // Counts the cups together with the layers of batter poured into them, so it grows by two for
    // each filled cup.
    int plateChildren(PourStep* screen) { return static_cast<int>(screen->getPlate()->getChildrenCount()); }
    ui::Widget* widget(PourStep* screen, const char* name) {
        return ui::Helper::seekWidgetByName(screen->getUiRoot(), name);
    }
};

TEST_F(PourStepTest, TheTrayAndTheBowlComeInAndTheHintWaitsForTheTilt) {
    PourStep* screen = show(PourStep::create());
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->getCharacter(0)->isVisible());
    EXPECT_FALSE(widget(screen, "icon_bar")->isVisible());
    EXPECT_FALSE(widget(screen, "public_btn_next")->isVisible());
    EXPECT_FALSE(screen->getToolButton()->isVisible());
    EXPECT_TRUE(dispatcher()->isAccelerometerEnabled());
    EXPECT_DOUBLE_EQ(dispatcher()->getAccelerometerInterval(), 0.1);
    EXPECT_TRUE(audioPlayed("playEffect", "sound/swish.mp3"));

    // Front row then back row, each left to right, with the designs of the pan's holes.
    const std::vector<int> designs = {0, 1, 2, 3, 4, 6};
    // The front row is at y 113.5 and the back row at 183.5, where the cups stand closer together:
    // 169 apart instead of 174.
    const std::vector<Vec2> points = {{126, 113.5f}, {300, 113.5f}, {474, 113.5f},
                                      {126, 183.5f}, {295, 183.5f}, {464, 183.5f}};
    // Asserted, not just expected, because the loop below indexes both lists up to 5.
    ASSERT_EQ(plateChildren(screen), 6);
    ASSERT_EQ(screen->getCupRects().size(), 6u);
    // Lets the tray come to rest, so its world positions can be compared with the cup rectangles.
    advance(1.1);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        Node* cup = screen->getPlate()->getChildren().at(i);
        EXPECT_TRUE(shows(cup, cupPicture(designs[i])));
        EXPECT_EQ(cup->getPosition(), points[i]);
        // Cup positions are relative to the plate while the rectangles are in world space, so the
        // points are converted first.
        EXPECT_EQ(centre(screen->getCupRects()[i]), screen->getPlate()->convertToWorldSpace(points[i]));
    }
    AccelSprite* bowl = screen->getBowl();
    // The bowl waits 90 to the left of and 230 above the centre of the first cup.
    EXPECT_EQ(bowl->getPosition(), centre(screen->getCupRects()[0]) + Vec2(-90, 230));
    EXPECT_FLOAT_EQ(bowl->getRotation(), PourStep::kRestAngle);
    EXPECT_TRUE(bowl->isAccelEnable());
    // The hint that belongs to AccelSprite must stay away, as this screen shows its own under
    // another tag.
    EXPECT_EQ(tiltHint(AccelSprite::kTiltHintTag), nullptr);
    ASSERT_NE(tiltHint(PourStep::kTiltHintTag), nullptr);
    EXPECT_TRUE(widget(screen, "choose-cup_tips")->isVisible());
}

TEST_F(PourStepTest, BelowFortyNineAndAHalfDegreesNothingPours) {
    // 0.5494 g is 49.446°: just short of the pouring angle.
    for (double x : {0.0, -0.5, 0.3, 0.5, 0.5494}) {
        SCOPED_TRACE(x);
        PourStep* screen = showArrived();
        ASSERT_NE(screen, nullptr);
        hold(x, 3.0);
        EXPECT_FALSE(screen->isPouring());
        EXPECT_EQ(screen->getStream(), nullptr);
        EXPECT_EQ(screen->getCupRects().size(), 6u);
        // Readings below zero count as level: -0.5 gives 0 degrees, not -45.
        const float angle = static_cast<float>(std::max(0.0, x * 90.0));
        // The bowl's rotation is the angle less 56.45, never above 0. At 0.5 that is 45 - 56.45 =
        // -11.45.
        EXPECT_NEAR(screen->getBowl()->getRotation(), std::min(angle - 56.45f, 0.0f), 1e-3f);
        EXPECT_NE(tiltHint(PourStep::kTiltHintTag), nullptr);
        EXPECT_FALSE(audioPlayed("playEffect", "sound/pour.mp3"));
    }
}

TEST_F(PourStepTest, FromTheTiltAngleOnItPoursWithTheBowlTurnedLessBelowFiftySixDegrees) {
    for (double x : {0.5495, 0.6, 0.6271, 0.7, 1.0}) {
        SCOPED_TRACE(x);
        PourStep* screen = showArrived();
        ASSERT_NE(screen, nullptr);
        // Past the bowl's 0.2 s move, so the readings alone turn it.
        hold(x, 0.5);
        EXPECT_TRUE(screen->isPouring());
        ASSERT_NE(screen->getStream(), nullptr);
        EXPECT_TRUE(screen->getStream()->isVisible());
        // The first cup has been taken off the list, though its filling goes on.
        EXPECT_EQ(screen->getCupRects().size(), 5u);
        // At 0.6 the bowl stands at 54 - 56.45 = -2.45 degrees and already pours; at 0.7 the angle
        // is 63 and the rotation stops at 0.
        EXPECT_NEAR(screen->getBowl()->getRotation(), std::min(static_cast<float>(x * 90.0) - 56.45f, 0.0f), 1e-3f);
        EXPECT_EQ(tiltHint(PourStep::kTiltHintTag), nullptr);
        EXPECT_NE(screen->getPourSoundId(), -1);
        EXPECT_TRUE(recorder()->isEffectPlaying(screen->getPourSoundId()));
    }
}

TEST_F(PourStepTest, LevellingPausesEverythingAndTiltingAgainGoesOnAtTheSameFrameAndPlace) {
    PourStep* screen = showArrived();
    ASSERT_NE(screen, nullptr);
    hold(0.7, 0.8);
    Sprite* stream = screen->getStream();
    ASSERT_NE(stream, nullptr);
    ASSERT_TRUE(stream->isVisible());
    // Kept because the screen's own id goes back to -1 on a pause, and this loop must be shown to
    // have stopped.
    const int soundId = screen->getPourSoundId();

    // Stops at the first frame without pouring, so the values read next are those of the pause
    // itself.
    holdUntil(0.0, [&] { return !screen->isPouring(); });
    const SpriteFrame* frame = stream->getSpriteFrame();
    const Vec2 place = stream->getPosition();
    const Vec2 bowlPlace = screen->getBowl()->getPosition();
    const int layers = plateChildren(screen);
    EXPECT_FALSE(stream->isVisible());
    // The stream's actions are paused, not removed, which is what lets it resume at the same frame
    // and place.
    EXPECT_TRUE(director()->getActionManager()->isTargetPaused(stream));
    EXPECT_EQ(screen->getPourSoundId(), -1);
    EXPECT_FALSE(recorder()->isEffectPlaying(soundId));
    // Two seconds are long enough for pouring that hadn't paused to show in the cup or the stream.
    hold(0.0, 2.0);
    EXPECT_EQ(stream->getSpriteFrame(), frame);
    EXPECT_EQ(plateChildren(screen), layers);
    EXPECT_EQ(screen->getBowl()->getPosition(), bowlPlace);
    EXPECT_FLOAT_EQ(screen->getBowl()->getRotation(), PourStep::kRestAngle);

    holdUntil(0.7, [&] { return screen->isPouring(); });
    EXPECT_TRUE(stream->isVisible());
    EXPECT_EQ(stream->getPosition(), place);
    EXPECT_EQ(stream->getSpriteFrame(), frame);
    EXPECT_FALSE(director()->getActionManager()->isTargetPaused(stream));
    // The id is read again, because the earlier one belongs to the loop that was stopped.
    EXPECT_TRUE(recorder()->isEffectPlaying(screen->getPourSoundId()));
    // The cup goes on from where it stopped: its full layer comes in well under a whole cup's time.
    hold(0.7, 0.7);
    // The six cups plus two layers in the first: the one from before the pause and the full one.
    EXPECT_EQ(plateChildren(screen), 6 + 2);
}

TEST_F(PourStepTest, APauseWhileTheBowlMovesShowsTheStreamOnlyOnceTheBowlHasArrived) {
    PourStep* screen = showArrived();
    ASSERT_NE(screen, nullptr);
    // Four rectangles left means the bowl has just turned to the second cup and is on its way
    // there, with the stream hidden.
    holdUntil(0.7, [&] { return screen->getCupRects().size() == 4u; });
    Sprite* stream = screen->getStream();
    ASSERT_NE(stream, nullptr);
    EXPECT_FALSE(stream->isVisible());
    tilt(0.0);
    hold(0.0, 0.5);
    tilt(0.7);
    // Tilting again resumes the bowl's move, not the pour, so the stream has to stay hidden for
    // the rest of the way.
    EXPECT_FALSE(stream->isVisible());
    hold(0.7, 0.3);
    EXPECT_TRUE(stream->isVisible());
    // The stream stands 80 above the second cup, whose place on the plate is (300, 113.5).
    EXPECT_EQ(stream->getPosition(), screen->getPlate()->convertToWorldSpace(Vec2(300, 113.5f)) + Vec2(0, 80));
}

TEST_F(PourStepTest, TheCupsFillInPourOrderAsTheBowlEmptiesAndTheLastOneNeedsNoTilt) {
    PourStep* screen = showArrived();
    ASSERT_NE(screen, nullptr);
    std::vector<Vec2> order;
    // Copied before any pouring, as the list loses a rectangle with each cup.
    for (const Rect& r : screen->getCupRects()) order.push_back(centre(r) + Vec2(0, 80));
    std::vector<Vec2> streamAt;
    std::vector<int> frames;
    bool shown = false;
    int pourId = -1;
    // Tilted while cups are left to start; level from the moment the last one has started.
    for (int frame = 0; frame < 1200 && !widget(screen, "public_btn_next")->isVisible(); ++frame) {
        if (screen->getCupRects().empty()) {
            EXPECT_FALSE(screen->getBowl()->isAccelEnable());
        }
        // The last cup must fill without help, so the device is held level once no rectangle is
        // left.
        tilt(screen->getCupRects().empty() ? 0.0 : 0.7);
        // Keeps the latest real id; the screen's own is -1 again by the time the loop is checked
        // at the end.
        if (screen->getPourSoundId() != -1) pourId = screen->getPourSoundId();
        Sprite* stream = screen->getStream();
        const bool now = stream && stream->isVisible();
        // Records only the frame on which the stream appears, giving one entry per cup however
        // long it pours.
        if (now && !shown) {
            streamAt.push_back(stream->getPosition());
            frames.push_back(screen->getBowlBatterFrame());
        }
        shown = now;
    }
    EXPECT_EQ(streamAt, order);
    // The batter in the bowl goes one picture further with each cup, and after the sixth it is
    // hidden and back at 0.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(screen->getBowlBatterFrame(), 0);
    EXPECT_FALSE(screen->getBowlBatter()->isVisible());
    // Six cups, each with its first layer and its full layer.
    EXPECT_EQ(plateChildren(screen), 18);

    // The end: the bowl leaves, next shows, the loop is stopped, and nobody cheers.
    advance(0.7);
    // The bowl leaves to the left, past the screen's edge at x 0.
    EXPECT_LT(screen->getBowl()->getPositionX(), 0.0f);
    EXPECT_TRUE(widget(screen, "public_btn_next")->isVisible());
    EXPECT_TRUE(audioPlayed("playEffect", "sound/win.mp3"));
    EXPECT_EQ(screen->getPourSoundId(), -1);
    // Makes sure an id was caught; otherwise the next check would ask about a sound that never
    // existed.
    EXPECT_NE(pourId, -1);
    EXPECT_FALSE(recorder()->isEffectPlaying(pourId));
    EXPECT_FALSE(log.contains("index =="));
    EXPECT_FALSE(screen->getCharacter(0)->isVisible());
    EXPECT_FALSE(screen->getCharacter(1)->isVisible());
    EXPECT_FALSE(screen->getCharacter(2)->isVisible());

    const Vec2 next = worldCentre(widget(screen, "public_btn_next"));
    tap(next.x, next.y);
    advance(1.5);
    EXPECT_NE(dynamic_cast<BakeStep*>(runningScreen()), nullptr);
    // The pouring screen has gone and switched the accelerometer off.
    EXPECT_TRUE(log.contains("release scene"));
    EXPECT_FALSE(dispatcher()->isAccelerometerEnabled());
}

TEST_F(PourStepTest, TheElectricBlenderGivesTheSteelBowl) {
    struct Case {
        int tool;
        const char* bowl;
        const char* front;
    };
    const Case cases[] = {{0, "PNG/loading/bowl1_2.png", "PNG/loading/bowl1_1.png"},
                          {1, "PNG/loading/bowl2_2.png", "PNG/loading/bowl2_1.png"},
                          {2, "PNG/loading/bowl1_2.png", "PNG/loading/bowl1_1.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // Set before the screen is created, since the bowl's pictures are chosen while it is being
        // built.
        BlendToolData::toolIndex = c.tool;
        PourStep* screen = show(PourStep::create());
        ASSERT_NE(screen, nullptr);
        AccelSprite* bowl = screen->getBowl();
        EXPECT_TRUE(shows(bowl, c.bowl));
        bool front = false;
        for (Node* child : bowl->getChildren()) {
            // The front picture is a child of the bowl at order 3, so both the picture and its
            // order have to match.
            front = front || (shows(child, c.front) && child->getLocalZOrder() == 3);
        }
        EXPECT_TRUE(front);
    }
}

TEST_F(PourStepTest, AGlitchyReadingIsClampedAndNeverTurnsTheBowlWildly) {
    struct Case {
        double x;
        bool pours;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Not-a-number and readings far below zero count as level. 5.0 and infinity are limited to 1,
    // which is 90 degrees, so they pour.
    const Case cases[] = {{nan, false}, {-3.0, false}, {-inf, false}, {5.0, true}, {inf, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        PourStep* screen = showArrived();
        ASSERT_NE(screen, nullptr);
        hold(c.x, 0.5);
        EXPECT_EQ(screen->isPouring(), c.pours);
        const float rotation = screen->getBowl()->getRotation();
        EXPECT_TRUE(std::isfinite(rotation));
        // 90 - 56.45 would turn the bowl past upright, so its rotation ends at 0; the level cases
        // stay at the rest angle.
        EXPECT_FLOAT_EQ(rotation, c.pours ? 0.0f : PourStep::kRestAngle);
    }
    EXPECT_TRUE(log.contains("======= rote = 90.000000"));
    EXPECT_FALSE(log.contains("nan"));
}

TEST_F(PourStepTest, AHoleWithoutAValidCupIsLeftOut) {
    // Two kinds of bad entry: -1 stands for an empty hole, and 99 is a design without a picture.
    // Four cups remain.
    addCupPanData::cupIndex = {0, -1, 2, 99, 4, 5};
    PourStep* screen = showArrived();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(plateChildren(screen), 4);
    EXPECT_EQ(screen->getCupRects().size(), 4u);
    EXPECT_TRUE(log.contains("pan hole 1 holds no cup"));
    EXPECT_TRUE(log.contains("paper-cups_99.png"));
    // The empty hole is skipped before a file name is made from it, whereas 99 is only found out
    // when its picture fails to load.
    EXPECT_FALSE(log.contains("paper-cups_-1"));
    holdUntil(0.7, [&] { return screen->getCupRects().empty(); });
    // With the list empty the last cup is already pouring, and it finishes with the device level.
    hold(0.0, 2.0);
    // Four cups with two layers each: 4 + 8 = 12 children.
    EXPECT_EQ(plateChildren(screen), 4 + 8);
    EXPECT_TRUE(widget(screen, "public_btn_next")->isVisible());
}

TEST_F(PourStepTest, WithoutAnyCupTheStepEndsAtOnceAndCanBeLeft) {
    addCupPanData::cupIndex.clear();
    PourStep* screen = showArrived();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getBowl(), nullptr);
    EXPECT_TRUE(log.contains("no cups to pour into"));
    EXPECT_TRUE(widget(screen, "public_btn_next")->isVisible());
    // There is no bowl to turn, so these readings must pass without effect and leave the way out
    // open.
    hold(0.7, 0.5);
    const Vec2 next = worldCentre(widget(screen, "public_btn_next"));
    tap(next.x, next.y);
    advance(1.5);
    EXPECT_NE(dynamic_cast<BakeStep*>(runningScreen()), nullptr);
}

TEST_F(PourStepTest, AMissingBackgroundTrayOrBowlFailsTheScreenNamingTheFile) {
    // SetUp() selects tool 0, so the bowl1 pictures are the ones this screen needs.
    for (const char* missing : {"PNG/loading/background.png", "PNG/loading/plate.png", "PNG/loading/bowl1_2.png",
                                "PNG/loading/bowl1_1.png"}) {
        SCOPED_TRACE(missing);
        hideAssets({missing});
        // Cleared in each round, so the file name found afterwards comes from this attempt.
        log.clear();
        EXPECT_EQ(PourStep::create(), nullptr);
        EXPECT_TRUE(log.contains(missing));
    }
}

}  // namespace
