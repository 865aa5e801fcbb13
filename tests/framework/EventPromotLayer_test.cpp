/*
 * Checks an idle prompt: a layer that calls back after a stretch of game time without touches, and
 * again after each further stretch. Prompts lie in front of a screen that swallows every touch,
 * and their firings are kept as game times. The tests cover how the end of a touch sets the next
 * interval, a held finger, touches passing through, several prompts on stage, and prompts that
 * leave and come back or remove themselves.
 */
#include "framework/EventPromotLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

/// A running scene whose screen claims and swallows every touch, with idle
/// prompts added in front of it at z 900 that note when they fire (in game time).
class EventPromotLayerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        screen = Layer::create();
        auto* below = EventListenerTouchOneByOne::create();
        below->setSwallowTouches(true);
        below->onTouchBegan = [this](Touch*, Event*) {
            ++screenBegan;
            return true;
        };
        below->onTouchMoved = [this](Touch*, Event*) { ++screenMoved; };
        below->onTouchEnded = [this](Touch*, Event*) { ++screenEnded; };
        below->onTouchCancelled = [this](Touch*, Event*) { ++screenCancelled; };
        dispatcher()->addEventListenerWithSceneGraphPriority(below, screen);
        scene->addChild(screen, 0);
        runScene(scene);
    }
    double now() const { return director()->getGameTime(); }
    /// A prompt on the screen whose firings land in `firings` (seconds since it was added).
    EventPromotLayer* addPrompt(std::vector<double>& firings, float time = 0.0f) {
        EventPromotLayer* prompt = EventPromotLayer::create();
        // Zero leaves the prompt's default interval in place. The time is set before addChild(),
        // since entering the running scene starts the first interval.
        if (time > 0.0f) prompt->setTime(time);
        const double added = now();
        // The callback keeps a reference to firings, so that vector must last as long as the
        // prompt can still fire.
        prompt->setCallbakc([this, &firings, added] { firings.push_back(now() - added); });
        screen->addChild(prompt, 900);
        return prompt;
    }
    /// Runs frames until `seconds` have passed since `start`.
    void runUntil(double start, double seconds) {
        while (now() - start < seconds - 1e-9) step();
    }

    Scene* scene = nullptr;
    Layer* screen = nullptr;
    int screenBegan = 0;
    int screenMoved = 0;
    int screenEnded = 0;
    int screenCancelled = 0;
};

TEST_F(EventPromotLayerTest, FiresAfterEachIdleIntervalChosenByHowTheLastTouchWent) {
    enum class Touch { NONE, FINISHED, CANCELLED };
    struct Case {
        const char* name;
        float time;          // 0: not set
        Touch touchAtThree;  // a touch going down 3 s after entry
        std::vector<double> expected;  // after entry, or after the frame that ended the touch
    };
    // In the third row the interval is set to 8 s and a touch ends about 3 s after entry. The
    // finished touch re-arms with 5 s, so the prompt fires near 8 and 13 s, which is 5 and 10 s
    // after the touch; the next, near 18 s, lies beyond the 15.5 s run. A cancelled touch keeps
    // the 8 s, so it fires once, near 11 s.
    const Case cases[] = {
        {"untouched, default interval", 0.0f, Touch::NONE, {5.0, 10.0, 15.0}},
        {"untouched, interval set before entry", 6.0f, Touch::NONE, {6.0, 12.0}},
        {"a finished touch re-arms with 5 s", 8.0f, Touch::FINISHED, {5.0, 10.0}},
        {"a cancelled touch re-arms with the set time", 8.0f, Touch::CANCELLED, {8.0}},
        {"a cancelled touch re-arms with the default", 0.0f, Touch::CANCELLED, {5.0, 10.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> firings;
        EventPromotLayer* prompt = addPrompt(firings, c.time);
        const double start = now();
        double reference = 0.0;
        runUntil(start, 3.0);
        if (c.touchAtThree != Touch::NONE) {
            touchDown(0, 320.0f, 480.0f);
            if (c.touchAtThree == Touch::FINISHED) touchUp(0, 320.0f, 480.0f);
            else touchCancel(0);
            // Read after the touch has ended, because the expected times count from there and not
            // from the touch down.
            reference = now() - start;
        }
        runUntil(start, 15.5);
        // An exact count catches a firing too many as well as one missing, and it guards the
        // indexing below.
        ASSERT_EQ(firings.size(), c.expected.size());
        for (size_t i = 0; i < firings.size(); ++i) {
            // Within a couple of frames: which frame an interval starts and ends in is the scheduler's business.
            EXPECT_NEAR(firings[i] - reference, c.expected[i], 2.5 * kStep) << i;
        }
        // The next case needs a stage without this prompt, whose callback also refers to a vector
        // that ends with this pass.
        prompt->removeFromParent();
    }
}

TEST_F(EventPromotLayerTest, AFingerHeldDownIsNeverIdle) {
    std::vector<double> firings;
    EventPromotLayer* prompt = addPrompt(firings);
    touchDown(0, 100.0f, 100.0f);
    // 12 × 60 moves stand for 12 s at 60 frames a second, more than two default intervals of 5 s.
    for (int i = 0; i < 12 * 60; ++i) touchMove(0, 100.0f, 100.0f + float(i % 7));
    EXPECT_TRUE(firings.empty());
    // Zero means that no interval is armed; lifting the finger arms the default one.
    EXPECT_EQ(prompt->getArmedInterval(), 0.0f);
    touchUp(0, 100.0f, 100.0f);
    EXPECT_EQ(prompt->getArmedInterval(), EventPromotLayer::kDefaultTime);
}

TEST_F(EventPromotLayerTest, NeverStealsATouchFromWhatIsBehindIt) {
    std::vector<double> firings;
    addPrompt(firings);
    tap(320.0f, 480.0f);
    drag({100.0f, 100.0f}, {200.0f, 300.0f}, 0.2);
    touchDown(0, 50.0f, 50.0f);
    touchCancel(0);
    // The tap, the drag and the cancelled press make three begins; the first two end and the third
    // is cancelled.
    EXPECT_EQ(screenBegan, 3);
    EXPECT_GT(screenMoved, 0);
    EXPECT_EQ(screenEnded, 2);
    EXPECT_EQ(screenCancelled, 1);
}

TEST_F(EventPromotLayerTest, OnlyTheMostRecentPromptOnStageFires) {
    std::vector<double> lineUp;
    std::vector<double> overlay;
    EventPromotLayer* first = addPrompt(lineUp, 6.0f);
    EventPromotLayer* second = addPrompt(overlay);
    EXPECT_FALSE(first->isFrontPrompt());
    EXPECT_TRUE(second->isFrontPrompt());
    // Long enough for the second prompt to fire at about 5 and 10 s, and for the first, if it were
    // not held back, at 6 and 12 s.
    advance(12.5);
    EXPECT_TRUE(lineUp.empty());
    EXPECT_EQ(overlay.size(), 2u);

    // The overlay closes: the line-up's prompt speaks again at its own pace.
    second->removeFromParent();
    EXPECT_TRUE(first->isFrontPrompt());
    advance(6.0);
    EXPECT_EQ(lineUp.size(), 1u);
    EXPECT_EQ(overlay.size(), 2u);
}

TEST_F(EventPromotLayerTest, EnteringAgainStartsAFreshInterval) {
    std::vector<double> firings;
    EventPromotLayer* prompt = addPrompt(firings);
    // Keeps the prompt alive while it has no parent.
    prompt->retain();
    advance(4.0);
    prompt->removeFromParent();
    advance(4.0);
    screen->addChild(prompt, 900);
    const double back = now();
    // If the 4 s before the removal were carried over, the prompt would fire 1 s after its return,
    // well within this span.
    advance(4.5);
    EXPECT_TRUE(firings.empty());
    runUntil(back, 5.0 + kStep);
    EXPECT_EQ(firings.size(), 1u);
    prompt->release();
}

TEST_F(EventPromotLayerTest, ACallbackMayRemoveItsOwnPrompt) {
    EventPromotLayer* prompt = EventPromotLayer::create();
    int fired = 0;
    prompt->setCallbakc([&] {
        ++fired;
        prompt->removeFromParent();
    });
    // Keeps the prompt alive past its own removal, so that its parent and count can be read. A
    // final count of 1 shows that nothing else still holds it.
    prompt->retain();
    screen->addChild(prompt, 900);
    // A prompt left armed would fire again at about 10 s, so 11 s is enough to show that removal
    // stops it.
    advance(11.0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(prompt->getParent(), nullptr);
    EXPECT_EQ(prompt->getReferenceCount(), 1u);
    prompt->release();
}

}  // namespace
