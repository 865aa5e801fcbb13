#include "game/steps/AddStepLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/actions/ActionManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/input/Acceleration.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "framework/EventLayer.h"
#include "framework/RWVisibleRect.h"
#include "game/data/BlendToolData.h"
#include "game/steps/AddPanStep.h"
#include "game/widgets/AccelSprite.h"
#include "game/widgets/KZ_Model.h"
#include "tests/game/steps/AddStepTestSupport.h"
#include "tests/game/steps/StepTestSupport.h"

using namespace engine;

namespace {

constexpr int kChocolate = 0;  // flour, powder, eggs, sugar, butter
constexpr int kKeyLime = 1;    // flour, sugar, eggs, juice
constexpr int kVanilla = 2;    // flour, powder, butter, eggs, sugar, vanilla

class AddStepLayerTest : public step_tests::AddStepFixture {
protected:
    /// Times (s after `from`) at which the screen got new children, over `seconds`.
    std::vector<double> arrivals(double seconds) {
        std::vector<double> times;
        size_t count = screen->getChildrenCount();
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 1; i <= frames; ++i) {
            step();
            if (screen->getChildrenCount() > count) times.push_back((i - 1) / 60.0);
            count = screen->getChildrenCount();
        }
        return times;
    }
    template <class T>
    std::vector<T*> childrenOf() const {
        std::vector<T*> out;
        for (Node* child : screen->getChildren()) {
            if (auto* t = dynamic_cast<T*>(child)) out.push_back(t);
        }
        return out;
    }
    AccelSprite* container() const {
        auto all = childrenOf<AccelSprite>();
        return all.empty() ? nullptr : all.back();
    }
    /// Holds the blender's on-button for `seconds`.
    void hold(double seconds) {
        const Vec2 at = onButtonCentre();
        touchDown(0, at.x, at.y);
        advance(seconds);
        touchUp(0, at.x, at.y);
    }
    bool nextShown() const { return screen->getNextButton() && screen->getNextButton()->isVisible(); }
};

class AddStepLayerEveryFlavour : public AddStepLayerTest, public testing::WithParamInterface<int> {};

TEST_P(AddStepLayerEveryFlavour, MixesToTheEndWithTheBlender) {
    ASSERT_NE(show(GetParam()), nullptr);
    const int n = static_cast<int>(screen->getStepOrder().size());
    ASSERT_GE(n, 2);
    addEverything();
    ASSERT_EQ(screen->getAddedCount(), n);
    EXPECT_TRUE(screen->getWaitingItems().empty());
    // The chooser has opened by itself; the bowl shows the unstirred batter only.
    ASSERT_NE(screen->getToolChooser(), nullptr);
    EXPECT_TRUE(screen->getToolChooser()->isVisible());
    EXPECT_EQ(screen->getBatterLayers().size(), 4u);
    EXPECT_EQ(screen->getContentLayer()->getChildrenCount(), 4u);
    EXPECT_FALSE(nextShown());

    chooseTool(1);
    ASSERT_NE(screen->getOnButton(), nullptr);
    hold(3.7);
    EXPECT_TRUE(nextShown());
    EXPECT_TRUE(audioPlayed("playEffect", "sound/win.mp3"));
    EXPECT_TRUE(inputOn());
    ASSERT_EQ(screen->getBatterLayers().size(), 2u);
    for (Node* layer : screen->getBatterLayers()) EXPECT_NE(dynamic_cast<ClippingNode*>(layer), nullptr);
    EXPECT_FALSE(log.contains("no picture"));

    screen->nextClick();
    advance(1.2);
    EXPECT_NE(dynamic_cast<AddPanStep*>(runningScreen()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Flavours, AddStepLayerEveryFlavour, testing::Range(0, 9));

TEST_F(AddStepLayerTest, TheBowlSlidesInOnceAndSetsTheDropTarget) {
    ASSERT_NE(show(kChocolate), nullptr);
    untilBowlArrives();
    ASSERT_NE(screen->getBowl(), nullptr);
    EXPECT_EQ(screen->getBowl()->getPosition(), Vec2(320, 337));
    EXPECT_EQ(screen->getBowl()->getLocalZOrder(), 5);
    EXPECT_EQ(screen->getBowlFront()->getLocalZOrder(), 10);
    EXPECT_EQ(screen->getContentLayer()->getLocalZOrder(), 6);
    EXPECT_EQ(screen->getBowlPosition(), Vec2(320, 337));
    Rect box = screen->getBowl()->getBoundingBox();
    box.origin.y += 100.0f;
    EXPECT_EQ(screen->getDropTarget(), box);
    EXPECT_TRUE(Director::getInstance()->getEventDispatcher()->isAccelerometerEnabled());
    EXPECT_DOUBLE_EQ(Director::getInstance()->getEventDispatcher()->getAccelerometerInterval(), 0.1);

    // A second finished enter brings no second bowl.
    Sprite* bowl = screen->getBowl();
    const size_t children = screen->getChildrenCount();
    screen->onExitTransitionDidStart();
    EXPECT_FALSE(Director::getInstance()->getEventDispatcher()->isAccelerometerEnabled());
    screen->onEnterTransitionDidFinish();
    EXPECT_EQ(screen->getBowl(), bowl);
    EXPECT_EQ(screen->getChildrenCount(), children);
}

TEST_F(AddStepLayerTest, SubStepsStartInTwoHalvesTwentySixHundredthsApart) {
    struct Case {
        int flavour;
        std::vector<double> first;
        std::vector<double> second;
    };
    // Sugar brings its bowl and its spoon at once: one arrival.
    const Case cases[] = {{kVanilla, {0.0, 0.26, 0.52}, {0.78, 1.04, 1.30}}, {kChocolate, {0.0, 0.26}, {0.52, 0.78, 1.04}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flavour);
        ASSERT_NE(show(c.flavour), nullptr);
        untilBowlArrives();
        std::vector<double> first = arrivals(2.0);
        ASSERT_EQ(first.size(), c.first.size());
        for (size_t i = 0; i < first.size(); ++i) EXPECT_NEAR(first[i], c.first[i], 1.5 / 60.0) << i;
        // The reports of the first half, in any order: the second half follows the last one.
        for (size_t i = 0; i + 1 < c.first.size(); ++i) screen->addOnceEnd();
        EXPECT_TRUE(arrivals(1.0).empty());
        screen->addOnceEnd();
        std::vector<double> second = arrivals(2.0);
        ASSERT_EQ(second.size(), c.second.size());
        for (size_t i = 0; i < second.size(); ++i) EXPECT_NEAR(second[i], c.second[i], 1.5 / 60.0) << i;
        GameControl::getInstance()->reset();
        step(2);
    }
}

TEST_F(AddStepLayerTest, TheJumpPromptResetsEveryWaitingPieceAndLeavesTheOneUnderAFinger) {
    ASSERT_NE(show(kChocolate), nullptr);
    untilBowlArrives();
    advance(1.5);
    ASSERT_EQ(screen->getWaitingItems().size(), 2u);
    // Only one piece jumps, 2 s after the prompt started.
    auto jumping = [&] {
        int n = 0;
        for (Node* piece : screen->getWaitingItems()) n += piece->getActionByTag(AddStepLayer::kJumpPromptTag) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(jumping(), 1);
    for (size_t i = 0; i < 2; ++i) {
        Node* piece = screen->getWaitingItems().at(i);
        piece->setRotation(12.0f);
        piece->setScale(1.4f);
        piece->setPosition(piece->getPosition() + Vec2(5, 5));
    }
    screen->runPromot();
    EXPECT_EQ(jumping(), 1);
    for (size_t i = 0; i < 2; ++i) {
        Node* piece = screen->getWaitingItems().at(i);
        EXPECT_EQ(piece->getPosition(), screen->getWaitingHomes()[i]);
        EXPECT_FLOAT_EQ(piece->getScale(), 1.0f);
        EXPECT_FLOAT_EQ(piece->getRotation(), 0.0f);
    }

    // The flour under a finger: a prompt (here, another piece's report) leaves it where it is.
    Node* flour = screen->getWaitingItems().at(0);
    touchDown(0, 520.5f, 433.0f);
    EXPECT_EQ(jumping(), 0);
    touchMove(0, 480.0f, 420.0f);
    touchMove(0, 440.0f, 400.0f);
    const Vec2 dragged = flour->getPosition();
    ASSERT_NE(dragged, screen->getWaitingHomes()[0]);
    for (int i = 0; i < 5; ++i) screen->runPromot();
    EXPECT_EQ(flour->getPosition(), dragged);
    EXPECT_EQ(flour->getActionByTag(AddStepLayer::kJumpPromptTag), nullptr);

    // Let go outside the bowl: home in 0.2 s, and the prompt resumes 0.2 s later.
    touchUp(0, 600.0f, 150.0f);
    advance(0.3);
    EXPECT_EQ(flour->getPosition(), screen->getWaitingHomes()[0]);
    EXPECT_EQ(jumping(), 1);

    // A new touch drops the pending restart that an earlier release left.
    touchDown(0, 520.5f, 433.0f);
    touchUp(0, 600.0f, 150.0f);
    advance(0.1);
    touchDown(0, 520.5f, 433.0f);
    touchMove(0, 470.0f, 420.0f);
    const Vec2 held = flour->getPosition();
    advance(0.5);
    EXPECT_EQ(flour->getPosition(), held);
    EXPECT_EQ(jumping(), 0);
    touchUp(0, 600.0f, 150.0f);
}

TEST_F(AddStepLayerTest, TheJumpPromptDrawsOnlyAmongFreePiecesAndResumesAfterADrop) {
    ASSERT_NE(show(kChocolate), nullptr);
    untilBowlArrives();
    advance(1.5);
    ASSERT_EQ(screen->getWaitingItems().size(), 2u);
    Node* flour = screen->getWaitingItems().at(0);
    Node* plate = screen->getWaitingItems().at(1);
    const Vec2 plateHome = screen->getWaitingHomes()[1];
    const int period = static_cast<int>(2.8 * 60.0 + 0.5);
    // True when the plate leaves its home within one prompt period.
    auto plateJumps = [&] {
        for (int i = 0; i < period; ++i) {
            step();
            if (plate->getPosition() != plateHome) return true;
        }
        return false;
    };

    // The flour held: every prompt, whatever the draw, makes the plate jump.
    touchDown(0, 520.5f, 433.0f);
    touchMove(0, 480.0f, 420.0f);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        screen->runPromot();
        EXPECT_EQ(flour->getActionByTag(AddStepLayer::kJumpPromptTag), nullptr);
        EXPECT_TRUE(plateJumps());
    }

    touchUp(0, 600.0f, 150.0f);
    advance(0.5);

    // The flour dropped into the bowl: the plate, stopped when the flour was taken, jumps again.
    touchDown(0, 520.5f, 433.0f);
    EXPECT_EQ(plate->getActionByTag(AddStepLayer::kJumpPromptTag), nullptr);
    touchMove(0, kBowlX, kBowlY);
    touchUp(0, kBowlX, kBowlY);
    ASSERT_EQ(screen->getWaitingItems().size(), 1u);
    EXPECT_TRUE(plateJumps());

    // The plate, alone and held: nothing is free and nothing jumps; let go, it jumps again.
    touchDown(0, 514.5f, 212.5f);
    touchMove(0, 520.0f, 150.0f);
    screen->runPromot();
    EXPECT_EQ(plate->getActionByTag(AddStepLayer::kJumpPromptTag), nullptr);
    touchUp(0, 600.0f, 100.0f);
    advance(0.2);
    EXPECT_TRUE(plateJumps());
}

TEST_F(AddStepLayerTest, ASpoonfulPouredLeavesTheSpoonFreeToJump) {
    ASSERT_NE(show(kKeyLime), nullptr);
    untilBowlArrives();
    advance(1.6);
    MoveSprite* spoon = screen->getSpoon();
    ASSERT_NE(spoon, nullptr);
    ASSERT_EQ(screen->getWaitingItems().size(), 2u);
    // Through the sugar bowl on to the mixing bowl: the spoon pours and drops the finger.
    drag(Vec2(86.0f, 296.5f), Vec2(280.0f, 460.0f), 0.6);
    advance(1.2);
    ASSERT_TRUE(spoon->isEnable());
    auto jumping = [&] {
        int n = 0;
        for (Node* piece : screen->getWaitingItems()) n += piece->getActionByTag(AddStepLayer::kJumpPromptTag) ? 1 : 0;
        return n;
    };
    // No finger is down: every prompt makes one piece jump, the spoon included when drawn.
    for (int round = 0; round < 6; ++round) {
        screen->runPromot();
        EXPECT_EQ(jumping(), 1) << round;
    }
}

TEST_F(AddStepLayerTest, AContainerPoursBelowMinus44DegreesOnly) {
    ASSERT_NE(show(kChocolate), nullptr);
    untilBowlArrives();
    advance(1.5);
    AccelSprite* flour = dynamic_cast<AccelSprite*>(screen->getWaitingItems().at(0));
    ASSERT_NE(flour, nullptr);
    toBowl(Vec2(520.5f, 433.0f));
    EXPECT_TRUE(screen->getWaitingItems().size() == 1u);
    advance(0.35);
    EXPECT_EQ(flour->getPosition(), Vec2(478, 537));
    EXPECT_EQ(flour->getLocalZOrder(), 4);
    EXPECT_TRUE(flour->isAccelEnable());

    // A tilt to the right turns nothing; exactly −44 does not pour.
    tilt(0.5);
    EXPECT_FLOAT_EQ(flour->getRotation(), 0.0f);
    Acceleration reading;
    flour->setRotation(-44.0f);
    flour->tiltCallback(flour, &reading);
    EXPECT_TRUE(flour->isAccelEnable());
    flour->setRotation(-44.01f);
    flour->tiltCallback(flour, &reading);
    EXPECT_FALSE(flour->isAccelEnable());
    EXPECT_FLOAT_EQ(flour->getRotation(), -61.0f);
    EXPECT_TRUE(audioPlayed("playEffect", "sound/add_powder.mp3"));
    const int before = screen->getAddedCount();
    advance(0.9);
    EXPECT_EQ(screen->getAddedCount(), before);
    advance(0.2);
    EXPECT_EQ(screen->getAddedCount(), before + 1);
    EXPECT_EQ(flour->getLocalZOrder(), 100);
}

TEST_F(AddStepLayerTest, EachEggCracksItsYolkAtItsOwnPlaceAndTheThirdEndsTheSubStep) {
    ASSERT_NE(show(kKeyLime), nullptr);
    untilBowlArrives();
    advance(1.6);
    play("showFlour");
    play("showSugar");
    advance(2.0);
    const int before = screen->getAddedCount();
    ASSERT_EQ(before, 2);
    const Vec2 bowl = screen->getBowlPosition();
    // Dropped in the order egg 2, egg 1, egg 0.
    const Vec2 yolks[3] = {bowl + Vec2(-40, 10 + 75), bowl + Vec2(35, 15 + 75), bowl + Vec2(0, 75)};
    const Vec2 eggs[3] = {{147, 273}, {87, 273}, {117, 248}};
    for (int i = 0; i < 3; ++i) {
        // Held off its centre: the anchor goes under the finger.
        touchDown(0, eggs[i].x, eggs[i].y + 15.0f);
        touchMove(0, 230.0f, 360.0f);
        touchMove(0, kBowlX, kBowlY);
        const size_t loose = childrenOf<MoveSprite>().size();
        // The dragged egg is raised to the top of its dish.
        Vec2 held;
        for (Node* item : screen->getWaitingItems()) {
            for (Node* n : item->getChildren()) {
                if (n->getLocalZOrder() == MoveSprite::kTopZOrder) held = worldCentre(n);
            }
        }
        ASSERT_NE(held, Vec2(0, 0)) << i;
        touchUp(0, kBowlX, kBowlY);
        // Out of the dish onto the screen, where it was (less the first frame of its move to the bowl).
        std::vector<MoveSprite*> after = childrenOf<MoveSprite>();
        ASSERT_EQ(after.size(), loose + 1) << i;
        MoveSprite* egg = after.back();
        EXPECT_EQ(egg->getLocalZOrder(), 100);
        EXPECT_LT((worldCentre(egg) - held).length(), 5.0f) << i;
        EXPECT_FLOAT_EQ(egg->getRotation(), 0.0f);
        advance(1.25);
        // The yolk lands 1.2 s after its drop, at the offset of the egg's tag.
        bool found = false;
        for (Node* n : screen->getContentLayer()->getChildren()) {
            found = found || (n->getPosition() - yolks[i]).length() < 0.01f;
        }
        EXPECT_TRUE(found) << i;
        EXPECT_EQ(screen->getAddedCount(), i < 2 ? before : before + 1) << i;
    }
}

TEST_F(AddStepLayerTest, TheSugarTakesTwoSpoonfulsScoopedFromItsBowl) {
    ASSERT_NE(show(kKeyLime), nullptr);
    untilBowlArrives();
    advance(1.6);
    MoveSprite* spoon = screen->getSpoon();
    ASSERT_NE(spoon, nullptr);
    Texture2D* empty = spoon->getTexture();
    // An empty spoon over the bowl does nothing; it goes home when let go.
    touchDown(0, 86.0f, 296.5f);
    touchMove(0, 86.0f, 380.0f);  // away from the sugar bowl, never through it
    touchMove(0, 290.0f, 470.0f);
    touchUp(0, 290.0f, 470.0f);
    advance(0.5);
    EXPECT_EQ(spoon->getTexture(), empty);
    EXPECT_EQ(screen->getAddedCount(), 0);
    EXPECT_EQ(spoon->getPosition(), spoon->getOrnPos());

    // One drag through the sugar bowl to the mixing bowl pours; the same finger, still down, is dropped.
    touchDown(0, 86.0f, 296.5f);
    touchMove(0, 88.0f, 297.0f);  // the spoon's bowl dips into the sugar
    for (int i = 1; i <= 12; ++i) touchMove(0, 86.0f + 16.0f * i, 296.5f + 14.0f * i);
    EXPECT_FALSE(spoon->isEnable());
    advance(1.0);
    ASSERT_TRUE(spoon->isEnable());
    const Vec2 home = spoon->getPosition();
    touchMove(0, 300.0f, 500.0f);
    touchMove(0, 320.0f, 520.0f);
    EXPECT_EQ(spoon->getPosition(), home);
    touchUp(0, 320.0f, 520.0f);
    EXPECT_EQ(screen->getAddedCount(), 0);

    // A full spoon let go before the bowl keeps its sugar.
    touchDown(0, 86.0f, 296.5f);
    touchMove(0, 90.0f, 300.0f);
    touchUp(0, 90.0f, 300.0f);
    advance(0.4);
    EXPECT_NE(spoon->getTexture(), empty);
    drag(Vec2(86.0f, 296.5f), Vec2(280.0f, 460.0f), 0.6);
    advance(1.2);
    EXPECT_EQ(screen->getAddedCount(), 1);
    EXPECT_EQ(screen->getSugarPile()->getTexture(),
              TextureCache::getInstance()->addImage("PNG/Cake production/ingredients/sugar_3.png"));
    EXPECT_EQ(spoon->getTexture(), empty);
}

TEST_F(AddStepLayerTest, StirringTakesThreeStagesOfHoldsThatAddUpThenBurstsAfterMore) {
    ASSERT_NE(show(kChocolate), nullptr);
    addEverything();
    chooseTool(1);
    EXPECT_EQ(BlendToolData::toolIndex, 1);
    EXPECT_EQ(screen->getChosenTool(), 1);
    // The blender moves the bowl and the batter 70 to the right.
    EXPECT_EQ(screen->getBowl()->getPosition(), Vec2(390, 337));
    EXPECT_EQ(screen->getBowlPosition(), Vec2(390, 337));
    for (Node* layer : screen->getBatterLayers()) EXPECT_EQ(layer->getPosition(), Vec2(390, 377));
    ASSERT_NE(screen->getFingerHint(), nullptr);

    // Short holds add up: 1.0 + 1.0 + 1.7 s.
    hold(1.0);
    EXPECT_FALSE(nextShown());
    EXPECT_TRUE(screen->getFingerHint()->isVisible());
    const Vec2 at = onButtonCentre();
    touchDown(0, at.x, at.y);
    EXPECT_FALSE(screen->getFingerHint()->isVisible());
    EXPECT_TRUE(screen->isStirring());
    advance(1.0);
    touchUp(0, at.x, at.y);
    EXPECT_FALSE(screen->isStirring());
    EXPECT_EQ(screen->getStirLoopId(), -1);
    hold(1.7);
    EXPECT_TRUE(nextShown());
    EXPECT_EQ(screen->getFingerHint(), nullptr);
    for (Node* layer : screen->getBatterLayers()) EXPECT_NE(dynamic_cast<ClippingNode*>(layer), nullptr);

    // Releasing in the tail keeps next; 2.4 s more stirring bursts the batter.
    advance(3.0);
    EXPECT_TRUE(nextShown());
    hold(2.5);
    EXPECT_FALSE(nextShown());
    EXPECT_FALSE(inputOn());
    advance(0.75);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(screen->getBatterLayers().size(), 4u);
    EXPECT_EQ(screen->getProgressStencil()->getPosition(), Vec2(-159, 800));
    EXPECT_TRUE(log.contains("path==particle/bone_Chocolate.png"));

    // Every completed stir celebrates again; the one-shot emitters go when they are done.
    hold(3.7);
    EXPECT_TRUE(nextShown());
    advance(8.0);
    EXPECT_TRUE(childrenOf<ParticleSystem>().empty());
}

TEST_F(AddStepLayerTest, TheHandMixerDropsIntoTheBowlAndStirsWhileHeld) {
    ASSERT_NE(show(kKeyLime), nullptr);
    addEverything();
    chooseTool(0);
    EXPECT_EQ(BlendToolData::toolIndex, 0);
    MoveSprite* tool = screen->getHandTool();
    ASSERT_NE(tool, nullptr);
    EXPECT_FLOAT_EQ(tool->getRotation(), 30.0f);
    EXPECT_EQ(screen->getBowlPosition(), Vec2(320, 337));

    // Released before the bowl: back home, tilted, with a still impeller.
    touchDown(0, 560.0f, 560.0f);
    touchMove(0, 600.0f, 600.0f);
    EXPECT_EQ(screen->getImpeller()->getNumberOfRunningActions(), 1u);
    touchUp(0, 600.0f, 600.0f);
    advance(0.3);
    EXPECT_FLOAT_EQ(tool->getRotation(), 30.0f);
    EXPECT_EQ(tool->getPosition(), tool->getOrnPos());
    EXPECT_EQ(screen->getImpeller()->getNumberOfRunningActions(), 0u);

    const Vec2 at = worldCentre(tool);
    touchDown(0, at.x, at.y);
    // One long move towards the bowl: the tool drops at once, 150 above the bowl, under the finger.
    Vec2 finger(340.0f, 490.0f);
    touchMove(0, finger.x, finger.y);
    ASSERT_EQ(tool->getParent(), screen->getContentLayer());
    EXPECT_EQ(tool->getMoveType(), kMoveKeepInside);
    EXPECT_EQ(tool->getPosition(), screen->getBowlPosition() + Vec2(0, 150));
    // Never more than one spin on the impeller, however often it is restarted.
    for (int i = 1; i <= 4; ++i) touchMove(0, finger.x + 2.0f * i, finger.y);
    EXPECT_TRUE(screen->isStirring());
    EXPECT_EQ(screen->getImpeller()->getNumberOfRunningActions(), 1u);
    // Held still, it goes on stirring.
    advance(3.7);
    EXPECT_TRUE(nextShown());
    touchUp(0, finger.x + 8.0f, finger.y);
    EXPECT_FALSE(screen->isStirring());
}

TEST_F(AddStepLayerTest, LeavingStopsTheAccelerometerAndTheStirSound) {
    ASSERT_NE(show(kChocolate), nullptr);
    addEverything();
    chooseTool(1);
    const Vec2 at = onButtonCentre();
    touchDown(0, at.x, at.y);
    const int loop = screen->getStirLoopId();
    EXPECT_GE(loop, 0);
    auto stops = [loop] {
        auto* recorder = dynamic_cast<RecordingBackend*>(AudioEngine::getInstance()->getBackend());
        int n = 0;
        for (const AudioCall& c : recorder->getCalls()) n += c.name == "stopEffect" && c.id == loop;
        return n;
    };
    screen->onExitTransitionDidStart();
    EXPECT_FALSE(Director::getInstance()->getEventDispatcher()->isAccelerometerEnabled());
    EXPECT_EQ(stops(), 1);
    EXPECT_EQ(screen->getStirLoopId(), -1);
    // A later release stops nothing twice.
    touchUp(0, at.x, at.y);
    EXPECT_EQ(stops(), 1);
}

TEST_F(AddStepLayerTest, TheCelebrationBringsBothSideCharactersFromTheRight) {
    ASSERT_NE(show(kChocolate), nullptr);
    untilBowlArrives();
    screen->endAllStep();
    advance(1.0);
    const Vec2 centre = namespaceRW::RWVisibleRect::getCenterOfScene();
    std::vector<Vec2> places;
    for (int i = 1; i <= 2; ++i) {
        KZ_Model* side = screen->getCharacter(i);
        ASSERT_NE(side, nullptr);
        EXPECT_TRUE(side->isVisible());
        EXPECT_FLOAT_EQ(side->getScaleX(), 0.6f);
        EXPECT_FLOAT_EQ(side->getScaleY(), 0.6f);
        places.push_back(side->getPosition() - centre);
    }
    std::sort(places.begin(), places.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    EXPECT_EQ(places[0], Vec2(140, 50));
    EXPECT_EQ(places[1], Vec2(210, 80));
    EXPECT_TRUE(nextShown());
    EXPECT_TRUE(audioPlayed("playEffect", "sound/win.mp3"));
}

/// Catalogue faults: a list of one name and a list with an unknown name still reach the tools.
TEST_F(AddStepLayerTest, ShortListsAndUnknownNamesNeverStallTheScreen) {
    const std::string folder = writable + "assets";
    step_tests::useAssetsWithout(folder, {});
    const std::string plist = folder + "/plist/flavorPlist.plist";
    std::ifstream in(plist);
    std::stringstream text;
    text << in.rdbuf();
    std::string catalogue = text.str();
    const std::regex chocolate(R"(<key>Chocolate</key>\s*<dict>\s*<key>showAdd</key>\s*<array>[^]*?</array>)");
    const std::regex keyLime(R"(<key>KeyLime</key>\s*<dict>\s*<key>showAdd</key>\s*<array>[^]*?</array>)");
    catalogue = std::regex_replace(catalogue, chocolate,
                                   "<key>Chocolate</key><dict><key>showAdd</key><array><string>showPowder</string></array>");
    catalogue = std::regex_replace(
        catalogue, keyLime,
        "<key>KeyLime</key><dict><key>showAdd</key><array><string>showPowder</string><string>showCake</string>"
        "<string>showButter</string></array>");
    std::filesystem::remove(plist);
    std::ofstream(plist) << catalogue;
    Flavor::destroyInstance();

    ASSERT_NE(show(kChocolate), nullptr);
    ASSERT_EQ(screen->getStepOrder(), std::vector<std::string>{"showPowder"});
    addEverything();
    EXPECT_EQ(screen->getAddedCount(), 1);
    EXPECT_TRUE(screen->getToolChooser() && screen->getToolChooser()->isVisible());

    GameControl::getInstance()->reset();
    step(2);
    ASSERT_NE(show(kKeyLime), nullptr);
    untilBowlArrives();
    advance(1.6);
    play("showPowder");
    EXPECT_TRUE(log.contains("AddStepLayer: unknown ingredient step showCake; skipped"));
    advance(1.5);
    play("showButter");
    advance(0.8);
    EXPECT_EQ(screen->getAddedCount(), 3);
    EXPECT_TRUE(screen->getToolChooser() && screen->getToolChooser()->isVisible());
}

/// Missing pictures and particle files: each is named in the log, and the
/// flavour is still mixed to the end.
TEST_F(AddStepLayerTest, MissingPicturesAndParticlesAreLoggedAndTheScreenStillEnds) {
    const std::set<std::string> missing = {"particle/addEndParticle.plist", "particle/happy.plist",
                                           "PNG/Cake production/ingredients/egg1.png",
                                           "PNG/Cake production/bowl/sugar.png",
                                           "PNG/Cake production/flavor/Chocolate/down_2.png",
                                           "PNG/Cake production/stir/Under the/Stir before.png"};
    step_tests::useAssetsWithout(writable + "assets", missing);
    ASSERT_NE(show(kChocolate), nullptr);
    addEverything();
    EXPECT_EQ(screen->getAddedCount(), 5);
    chooseTool(1);
    hold(3.7);
    EXPECT_TRUE(nextShown());
    for (const std::string& file : missing) {
        EXPECT_TRUE(log.contains(file)) << file;
    }
    EXPECT_TRUE(log.contains("AddStepLayer: no picture PNG/Cake production/ingredients/egg1.png; the ingredient is skipped"));
}

TEST_F(AddStepLayerTest, WithoutItsTableTheScreenIsNotMade) {
    step_tests::useAssetsWithout(writable + "assets", {"PNG/Cake production/table.png"});
    EXPECT_EQ(AddStepLayer::create(), nullptr);
    EXPECT_TRUE(log.contains("PNG/Cake production/table.png"));
    step();
}

}  // namespace
