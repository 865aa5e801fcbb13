/*
 * Drives a fade between scenes frame by frame and checks who is running, who is visible and
 * whether input is on at each stage. Journal scenes write every enter and exit hook with its frame
 * number into a vector owned by the fixture, so the order and the timing of the hand-over are
 * compared in one go. Scene changes show only after a step of the main loop.
 */
#include "engine/scene/TransitionFade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/ColorLayer.h"

using namespace engine;

namespace {

/// A scene that writes its hooks, with the frame number, into a journal.
class JournalScene : public Scene {
public:
    static JournalScene* create(std::vector<std::string>* journal, std::string label) {
        auto* s = new JournalScene();
        // The journal and label must be in place before the scene enters, because the hooks write
        // through the pointer without checking it.
        s->journal = journal;
        s->label = std::move(label);
        s->init();
        s->autorelease();
        return s;
    }
    void onEnter() override {
        Scene::onEnter();
        note("enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        note("enterFinished");
    }
    void onExitTransitionDidStart() override {
        // Exit hooks write before calling the base and enter hooks after it, so each note is made
        // while the base class still counts the scene as entered.
        note("exitStart");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Scene::onExit();
    }
    void note(const char* what) {
        // Gives entries such as "in:enter@1".
        journal->push_back(label + ":" + what + "@" + std::to_string(Director::getInstance()->getTotalFrames()));
    }
    std::vector<std::string>* journal = nullptr;
    std::string label;
};

class TransitionFadeTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so a scene torn down with the director can
    // still write to the journal.
    void TearDown() override { Director::destroyInstance(); }
    void step(int frames = 1) {
        // A fixed step turns frames into time: 15 frames are 0.25 s.
        for (int i = 0; i < frames; ++i) d->mainLoop(1.0f / 60.0f);
    }
    Director* d = Director::getInstance();
    std::vector<std::string> journal;
};

TEST_F(TransitionFadeTest, HandsOverAfterHalfASecondWithInputOffMeanwhile) {
    JournalScene* out = JournalScene::create(&journal, "out");
    d->runWithScene(out);
    step();  // frame 0: out enters
    JournalScene* in = JournalScene::create(&journal, "in");
    TransitionFade* fade = TransitionFade::create(0.5f, in);
    ASSERT_NE(fade, nullptr);
    d->replaceScene(fade);
    step();  // frame 1: the transition enters
    EXPECT_FALSE(d->getEventDispatcher()->isEnabled());
    EXPECT_FALSE(in->isVisible());
    ASSERT_NE(fade->getChildByTag(TransitionFade::kSceneFadeTag), nullptr);

    // 0.25 s in: fully black, the scenes swap visibility.
    step(15);
    EXPECT_EQ(fade->getChildByTag(TransitionFade::kSceneFadeTag)->getOpacity(), 255);
    EXPECT_TRUE(in->isVisible());
    EXPECT_FALSE(out->isVisible());

    // 0.5 s in: finish schedules the hand-over, which happens one frame later.
    step(15);
    EXPECT_EQ(d->getRunningScene(), fade);
    EXPECT_FALSE(d->getEventDispatcher()->isEnabled());
    step();
    EXPECT_EQ(d->getRunningScene(), in);
    step();
    EXPECT_EQ(d->getRunningScene(), in);
    EXPECT_TRUE(d->getEventDispatcher()->isEnabled());
    // The steps of 15 cover frames 2..16 and 17..31, so the hand-over falls in frame 32. The
    // incoming scene already entered with the transition in frame 1; only its finished hook waits
    // for the end.
    EXPECT_EQ(journal, (std::vector<std::string>{"out:enter@0", "out:enterFinished@0", "out:exitStart@1",
                                                 "in:enter@1", "out:exit@32", "in:enterFinished@32"}));
}

TEST_F(TransitionFadeTest, FadingInFromNothingWorks) {
    JournalScene* in = JournalScene::create(&journal, "in");
    d->runWithScene(TransitionFade::create(0.5f, in));
    step(40);
    EXPECT_EQ(d->getRunningScene(), in);
    EXPECT_TRUE(in->isRunning());
    EXPECT_EQ(journal.back(), "in:enterFinished@31");  // entered in frame 0, handed over 31 frames later
}

TEST_F(TransitionFadeTest, RefusesAnIncomingSceneThatIsAlreadyRunning) {
    Scene* s = Scene::create();
    d->runWithScene(s);
    // The scene has to be stepped once so that it is really running when the fade is asked for.
    step();
    EXPECT_EQ(TransitionFade::create(0.5f, s), nullptr);
    EXPECT_EQ(TransitionFade::create(0.5f, nullptr), nullptr);
}

}  // namespace
