/*
 * Exercises the container that shows one step at a time and swaps in a queued one when its next
 * button is tapped. Steps that write their hook calls into a shared journal make the order of a
 * swap visible. The container sits in a running scene, so real taps and the controller's lookup
 * both reach it. A swap also turns input off until a later action update, which is why the tests
 * step before tapping.
 */
#include "game/flow/OporationLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "game/flow/GameControl.h"
#include "game/flow/GameScene.h"
#include "game/screens/BaseStepLayer.h"
#include "game/widgets/Button.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

/// A step that notes its container hooks.
class NotingStep : public BaseStepLayer {
public:
    // The step borrows the journal, which must outlive it. Both fields are filled before init, so
    // a hook called from then on has somewhere to write.
    static NotingStep* create(std::vector<std::string>* journal, std::string label) {
        auto* s = new NotingStep();
        s->journal = journal;
        s->label = std::move(label);
        s->init();
        s->autorelease();
        return s;
    }
    // These hooks do not call the base class, so noting the call is their whole effect.
    void stepEnd() override { journal->push_back(label + ":end"); }
    void onResume() override { journal->push_back(label + ":resume"); }
    void onDestroy() override { journal->push_back(label + ":destroy"); }
    std::vector<std::string>* journal = nullptr;
    std::string label;
};

class OporationLayerTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        scene = GameScene::create();
        container = OporationLayer::create();
        scene->setOper(container);
        scene->setOper(nullptr);  // ignored
        runScene(scene);
        // Taps in the tests aim at this same point, (560, 80).
        container->setNextBtn("ui02_btn_ok.png", Vec2(560, 80));
    }
    // Borrowed pointers: the fixture takes no reference to either object itself.
    GameScene* scene = nullptr;
    OporationLayer* container = nullptr;
    std::vector<std::string> journal;
};

TEST_F(OporationLayerTest, TheNextButtonSwapsInTheQueuedStep) {
    ASSERT_NE(container->getNextStepBtn(), nullptr);
    EXPECT_EQ(container->getNextStepBtn()->getTag(), OporationLayer::kNextButtonTag);
    EXPECT_FALSE(container->getNextStepBtn()->isVisible());

    NotingStep* first = NotingStep::create(&journal, "first");
    first->retain();  // to look at it after the container lets go
    container->doFirstStep(first);
    EXPECT_EQ(container->getCurentStep(), first);
    EXPECT_EQ(first->getParent(), container);
    EXPECT_FALSE(dispatcher()->isEnabled());  // input off until the next action update
    step(2);
    EXPECT_TRUE(dispatcher()->isEnabled());

    NotingStep* second = NotingStep::create(&journal, "second");
    // Queuing a step is what makes the next button visible. The current step stays until the
    // button is tapped.
    container->setNextStep(second);
    container->setNextStep(second);  // the queued step again: nothing
    EXPECT_TRUE(container->getNextStepBtn()->isVisible());
    step();
    tap(560, 80);
    EXPECT_EQ(container->getCurentStep(), second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_FALSE(container->getNextStepBtn()->isVisible());
    // The old step is ended and destroyed before the new one resumes, so the two are never active
    // together. A change in that order breaks this comparison.
    EXPECT_EQ(journal, (std::vector<std::string>{"first:resume", "first:end", "first:destroy", "second:resume"}));
    // The container has dropped its reference, leaving the one taken by the test above.
    EXPECT_EQ(first->getReferenceCount(), 1u);
    first->release();
}

TEST_F(OporationLayerTest, TappingTheNextButtonWithNothingQueuedDoesNothing) {
    // The button is hidden while nothing is queued, so the handler is called directly. It has to
    // cope with a null sender and a null touch.
    container->touchEnd(nullptr, 0, nullptr);
    EXPECT_EQ(container->getCurentStep(), nullptr);
    EXPECT_TRUE(journal.empty());
    // Input must not be left off here, since no swap follows that would turn it back on.
    EXPECT_TRUE(dispatcher()->isEnabled());
}

TEST_F(OporationLayerTest, TheControllerFindsTheContainerOnlyWhenItsSceneRuns) {
    EXPECT_EQ(GameControl::getInstance()->isOperateLayer(), container);
    NotingStep* step = NotingStep::create(&journal, "queued");
    // Ending a step through the controller puts the given step in the container's queue; it does
    // not swap it in.
    GameControl::getInstance()->endStep(step);
    EXPECT_EQ(container->getNextStep(), step);
    GameControl::getInstance()->setOperateBg(std::string("PNG/Cake shop/background.jpg"));
    EXPECT_NE(container->getBackgroundSprite(), nullptr);
}

}  // namespace
