/*
 * Plays the fixture's hero skeleton through fixed engine steps and checks its node tree, events,
 * poses, displays, bounds and opacity. A test first calls makeHero, which starts a scene and puts
 * the armature in it, because an armature outside a running scene does not animate. Without a
 * blend, play applies the movement's first keys at once, and run then moves the play head half a
 * frame per step, so six steps reach frame 3. Tests that compare events install their callback
 * before play, which sends START itself, and the shared step counter stamps what follows.
 */
#include "engine/armature/Armature.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/armature/Skin.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "tests/engine/armature/ArmatureFixture.h"

using namespace engine;
using testing_support::ArmatureFixture;

namespace {

// Inside this namespace the name Event means this record: it hides the engine's own Event, which
// the using directive brings in from further out.
struct Event {
    MovementEventType type;
    std::string movement;
    // The fixture's counter when the callback ran; 0 marks an event sent before the first step.
    int step;
};

// GoogleTest builds a new fixture object per test, so the counter and the event list start empty
// for each parameterised case as well.
class ArmatureTest : public ArmatureFixture {
protected:
    /// A hero armature at (100, 200) in a running scene.
    Armature* makeHero() {
        scene = Scene::create();
        runScene(scene);
        Armature* a = Armature::create("hero");
        // ASSERT_NE cannot be used in a function that returns a value. The failure is recorded
        // here, null is returned, and the calling test stops on its own ASSERT_NE.
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setPosition(100.0f, 200.0f);
        scene->addChild(a);
        return a;
    }
    /// Records every event with the number of steps run since `record` began.
    void record(Armature* a) {
        // The closure reads the counter when an event fires, not when it is installed. Setting it
        // replaces the callback that was there before.
        a->getAnimation()->setMovementEventCallFunc([this](Armature*, MovementEventType t, const std::string& id) {
            events.push_back({t, id, steps});
        });
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the step runs, so an event fired during the first step is stamped 1
            // and the end of a 12-frame movement is stamped 24.
            ++steps;
            step();
        }
    }

    Scene* scene = nullptr;
    std::vector<Event> events;
    int steps = 0;
};

TEST_F(ArmatureTest, BuildsTheSkeletonAsNodes) {
    Armature* a = makeHero();
    ASSERT_NE(a, nullptr);
    Bone* body = a->getBone("body");
    Bone* arm = a->getBone("arm");
    Bone* hand = a->getBone("hand");
    ASSERT_TRUE(body && arm && hand && a->getBone("face") && a->getBone("btn"));
    // A bone without a parent in the data hangs directly under the armature; the others hang under
    // their parent bone, which is how they inherit its movement.
    EXPECT_EQ(body->getParent(), a);
    EXPECT_EQ(arm->getParent(), body);
    EXPECT_EQ(hand->getParentBone(), arm);
    EXPECT_EQ(a->getBone("btn")->getParent(), a);
    std::vector<Bone*> kids = body->getChildBones();
    // Direct children only: face and arm. The hand belongs to the arm and is not counted.
    ASSERT_EQ(kids.size(), 2u);
    EXPECT_TRUE(body->isRunning() && hand->isRunning());
    auto* skin = dynamic_cast<Skin*>(arm->getDisplayRenderNode());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->getParent(), arm);
    EXPECT_EQ(skin->getContentSize().width, 10.0f);
    // The empty display counts as an entry too, so its index can be selected like that of a
    // picture.
    EXPECT_EQ(arm->getDisplayCount(), 2u);
    // The skin's world transform is where it is drawn: its left edge's middle sits on the arm's origin.
    Vec2 world = skin->convertToWorldSpace(Vec2{0.0f, 5.0f});
    // Armature x 100 plus the arm's offset of 30. Neither body nor arm adds any y, so the height
    // stays at 200.
    EXPECT_NEAR(world.x, 100.0f + 30.0f, 1e-3f);
    EXPECT_NEAR(world.y, 200.0f, 1e-3f);
    EXPECT_EQ(a->getAnimation()->getMovementCount(), 6u);
}

TEST_F(ArmatureTest, AnUnknownNameGivesNullAndOneLogLine) {
    log.clear();
    EXPECT_EQ(Armature::create("villain"), nullptr);
    EXPECT_EQ(log.count("villain"), 1);
}

struct PlayCase {
    const char* name;
    const char* movement;
    // Third argument of play: −1 keeps the movement's own setting, 0 plays it once, and a positive
    // value makes it loop.
    int loop;
    int frames;
    /// (event, step) in order; START is sent by play itself, at step 0.
    std::vector<std::pair<MovementEventType, int>> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its output
// instead of the raw bytes of the struct.
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class ArmaturePlay : public ArmatureTest, public ::testing::WithParamInterface<PlayCase> {};

// At 30 fps and 1/60 s steps a 12-frame movement takes 24 steps and a 6-frame one 12.
TEST_P(ArmaturePlay, ReportsEventsOnTheirFrames) {
    const PlayCase& c = GetParam();
    Armature* a = makeHero();
    ASSERT_NE(a, nullptr);
    record(a);
    a->getAnimation()->play(c.movement, 0, c.loop);
    run(c.frames);
    // Fatal, because the loop below indexes both lists by the same i. The cases also run past
    // their last expected event, so a surplus event shows up here as a wrong size.
    ASSERT_EQ(events.size(), c.expected.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].type, c.expected[i].first) << "event " << i;
        EXPECT_EQ(events[i].step, c.expected[i].second) << "event " << i;
        EXPECT_EQ(events[i].movement, c.movement);
    }
}

using E = MovementEventType;
// Steps are twice the frames: "wave" wraps at 24, 48 and 72, and 73 steps leave one to spare. In
// the last case loop 2 is not a repeat count, since "once" still reports a third LOOP_COMPLETE at
// step 36.
const PlayCase kPlayCases[] = {
    {"LoopingOwnSetting", "wave", -1, 73,
     {{E::START, 0}, {E::LOOP_COMPLETE, 24}, {E::LOOP_COMPLETE, 48}, {E::LOOP_COMPLETE, 72}}},
    {"OnceOwnSetting", "once", -1, 60, {{E::START, 0}, {E::COMPLETE, 12}}},
    {"LoopZeroPlaysALoopingMovementOnce", "wave", 0, 60, {{E::START, 0}, {E::COMPLETE, 24}}},
    {"LoopTwoLoopsAOnceMovement", "once", 2, 36,
     {{E::START, 0}, {E::LOOP_COMPLETE, 12}, {E::LOOP_COMPLETE, 24}, {E::LOOP_COMPLETE, 36}}},
};
INSTANTIATE_TEST_SUITE_P(Armature, ArmaturePlay, ::testing::ValuesIn(kPlayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArmatureTest, AMovementPlayedOnceHoldsItsLastPose) {
    Armature* a = makeHero();
    ASSERT_NE(a, nullptr);
    Bone* body = a->getBone("body");
    // Keys are offsets from the bone's rest pose, so the checks compare against the position it
    // had before playing.
    const float y0 = body->getPositionY();
    a->getAnimation()->play("once");
    EXPECT_TRUE(a->getAnimation()->isPlaying());
    run(6);  // frame 3 of 6: half way up
    EXPECT_NEAR(body->getPositionY() - y0, 6.0f, 1e-3f);
    run(30);
    EXPECT_NEAR(body->getPositionY() - y0, 12.0f, 1e-3f);
    EXPECT_FALSE(a->getAnimation()->isPlaying());
    // Running out keeps the movement's name, unlike stop, which clears it.
    EXPECT_EQ(a->getAnimation()->getCurrentMovementID(), "once");
}

TEST_F(ArmatureTest, KeyFramesInterpolateAndLoopSeamlessly) {
    Armature* a = makeHero();
    ASSERT_NE(a, nullptr);
    Bone* arm = a->getBone("arm");
    a->getAnimation()->play("wave");
    run(6);  // frame 3: half way to 90
    EXPECT_NEAR(arm->getRotation(), 45.0f, 1e-3f);
    run(6);  // frame 6
    EXPECT_NEAR(arm->getRotation(), 90.0f, 1e-3f);
    // 42 steps in all are frame 21, which is frame 9 after the wrap: half way down from 90 at
    // frame 6 to 0 at frame 12.
    run(24 + 6);  // a loop later, frame 9
    EXPECT_NEAR(arm->getRotation(), 45.0f, 1e-3f);
}

TEST_F(ArmatureTest, AnimatesOnlyWhileRunning) {
    Armature* a = makeHero();
    ASSERT_NE(a, nullptr);
    // The scene's reference goes away with removeFromParent; without this one the armature would
    // be destroyed while the test still uses it.
    a->retain();
    record(a);
    a->getAnimation()->play("wave", 0);
    a->removeFromParent();
    run(30);
    EXPECT_EQ(events.size(), 1u);  // START only
    EXPECT_NEAR(a->getBone("arm")->getRotation(), 0.0f, 1e-3f);
    scene->addChild(a);
    a->release();
    // Exactly one loop's worth of steps. A LOOP_COMPLETE by now shows that the play head waited at
    // frame 0 while the armature was off the stage.
    run(24);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].type, MovementEventType::LOOP_COMPLETE);
}

TEST_F(ArmatureTest, ACallbackCanReplaceItselfFromInside) {
    Armature* a = makeHero();
    ASSERT_NE(a, nullptr);
    int firstCalls = 0;
    std::vector<Event> second;
    ArmatureAnimation* anim = a->getAnimation();
    anim->setMovementEventCallFunc([&](Armature* arm, MovementEventType t, const std::string&) {
        // Skips the START that play sends for "wave", so the swap happens at the first wrap, step
        // 24.
        if (t != MovementEventType::LOOP_COMPLETE) return;
        ++firstCalls;
        // Destroys this closure's stored original while it runs.
        arm->getAnimation()->setMovementEventCallFunc(
            [&](Armature*, MovementEventType t2, const std::string& id) { second.push_back({t2, id, steps}); });
        // Played after the new callback is in place, so the START of "once" goes to the second
        // closure at step 24 and its COMPLETE follows 12 steps later, at 36.
        arm->getAnimation()->play("once", 0);
    });
    anim->play("wave", 0);
    run(24 + 12 + 24);
    EXPECT_EQ(firstCalls, 1);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].type, MovementEventType::START);
    EXPECT_EQ(second[0].movement, "once");
    EXPECT_EQ(second[0].step, 24);
    EXPECT_EQ(second[1].type, MovementEventType::COMPLETE);
    EXPECT_EQ(second[1].step, 36);
}

TEST_F(ArmatureTest, ACallbackCanClearItselfOrRemoveItsArmature) {
    Armature* a = makeHero();
    ASSERT_NE(a, nullptr);
    int calls = 0;
    a->getAnimation()->setMovementEventCallFunc([&](Armature* arm, MovementEventType t, const std::string&) {
        if (t != MovementEventType::LOOP_COMPLETE) return;
        ++calls;
        arm->getAnimation()->setMovementEventCallFunc(nullptr);
    });
    a->getAnimation()->play("wave", 0);
    // Three loops pass, but the callback cleared itself in the first, so the count stays at 1. The
    // movement itself goes on looping.
    run(24 * 3);
    EXPECT_EQ(calls, 1);

    // Removing (and so destroying) the armature from its own callback is safe.
    a->getAnimation()->setMovementEventCallFunc([&](Armature* arm, MovementEventType t, const std::string&) {
        if (t == MovementEventType::LOOP_COMPLETE) arm->removeFromParent();
    });
    run(24);
    // The scene held the armature, so a must not be used from here on. The steps below check that
    // the engine runs on without it.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    run(30);
}

TEST_F(ArmatureTest, AHiddenDisplayStaysHiddenThroughOtherMovements) {
    Armature* a = makeHero();
    ASSERT_NE(a, nullptr);
    Bone* arm = a->getBone("arm");
    // Kept to show that hiding does not discard the node: the same skin comes back when display 0
    // is chosen again.
    Node* skin = arm->getDisplayRenderNode();
    const Rect before = a->getBoundingBox();
    arm->changeDisplayWithIndex(-1, true);
    EXPECT_EQ(arm->getDisplayRenderNode(), nullptr);
    EXPECT_EQ(skin->getParent(), nullptr);
    EXPECT_EQ(arm->getDisplayIndex(), -1);
    // The arm's picture reached x 40 (armature space); the hand still reaches 42.
    EXPECT_LT(a->getBoundingBox().size.width, before.size.width + 0.001f);
    // "wave" is the hard case, as it keys the arm itself, though without a display index; the
    // other two key only the body.
    for (const char* movement : {"blink", "wave", "once"}) {
        a->getAnimation()->play(movement, 0);
        run(30);
        EXPECT_EQ(arm->getDisplayIndex(), -1) << movement;
        EXPECT_EQ(arm->getDisplayRenderNode(), nullptr) << movement;
    }
    arm->changeDisplayWithIndex(0, true);
    EXPECT_EQ(arm->getDisplayRenderNode(), skin);
    EXPECT_EQ(skin->getParent(), arm);
}

TEST_F(ArmatureTest, DisplayKeysSwitchWhenThePlayHeadReachesThem) {
    Armature* a = makeHero();
    ASSERT_NE(a, nullptr);
    Bone* arm = a->getBone("arm");
    a->getAnimation()->play("swap", 0);
    EXPECT_EQ(arm->getDisplayIndex(), 1);
    EXPECT_EQ(arm->getDisplayRenderNode(), nullptr);  // display 1 is the empty one
    // One step short of the key at frame 6: a display switches on its key and is not brought
    // forward.
    run(11);  // frame 5.5
    EXPECT_EQ(arm->getDisplayIndex(), 1);
    run(1);  // frame 6
    EXPECT_EQ(arm->getDisplayIndex(), 0);
    EXPECT_NE(arm->getDisplayRenderNode(), nullptr);
    run(12);  // the wrap passes frame 0 again
    EXPECT_EQ(arm->getDisplayIndex(), 1);
}

TEST_F(ArmatureTest, AReplacedSkinFramePersistsThroughMovements) {
    Armature* a = makeHero();
    ASSERT_NE(a, nullptr);
    writePng("head.png", 16, 24);
    SpriteFrame* head = SpriteFrame::createWithTexture(TextureCache::getInstance()->addImage("head.png"));
    ASSERT_NE(head, nullptr);
    auto* face = dynamic_cast<Skin*>(a->getBone("face")->getDisplayRenderNode());
    ASSERT_NE(face, nullptr);
    face->setSpriteFrame(head);
    // None of these keys the face. Forty steps take the 12-frame movements past their wrap, where
    // frame 0 is applied again.
    for (const char* movement : {"wave", "once", "swap", "blink"}) {
        a->getAnimation()->play(movement);
        run(40);
        EXPECT_EQ(a->getBone("face")->getDisplayRenderNode(), face);
        EXPECT_EQ(face->getSpriteFrame(), head) << movement;
    }
    EXPECT_EQ(face->getContentSize().height, 24.0f);
}

TEST_F(ArmatureTest, ABonesTagAndUserScaleComposeWithTheAnimation) {
    Armature* a = makeHero();
    ASSERT_NE(a, nullptr);
    Bone* btn = a->getBone("btn");
    btn->setTag(987);
    btn->setScale(1.5f);
    EXPECT_FLOAT_EQ(btn->getScaleX(), 1.5f);
    a->getAnimation()->play("wave", 0);  // keys btn at twice its size
    run(10);
    // The getter returns the user's factor times the animated one: 1.5 × 2 = 3. Setting the user's
    // factor to 1 below gives 2 at once.
    EXPECT_FLOAT_EQ(btn->getScaleX(), 3.0f);
    EXPECT_FLOAT_EQ(btn->getScaleY(), 3.0f);
    btn->setScale(1.0f);
    EXPECT_FLOAT_EQ(btn->getScaleX(), 2.0f);
    // More steps must leave 2 unchanged; a key multiplied into the stored scale at each step would
    // make it grow.
    run(10);
    EXPECT_FLOAT_EQ(btn->getScaleX(), 2.0f);
    EXPECT_EQ(btn->getTag(), 987);
}

TEST_F(ArmatureTest, BoundingBoxIsTheUnionOfVisibleDisplaysInTheParentsSpace) {
    Armature* a = makeHero();
    ASSERT_NE(a, nullptr);
    // Armature space: body (−20, −10)…(20, 10), arm (30, −5)…(40, 5), hand (38, −2)…(42, 2),
    // btn (−3, 37)…(3, 43): the box is (−20, −10) 62 × 53, and the origin sits at the position.
    EXPECT_FLOAT_EQ(a->getContentSize().width, 62.0f);
    EXPECT_FLOAT_EQ(a->getContentSize().height, 53.0f);
    // The anchor is the share of the box that lies left of and below the origin: 20 of 62 and 10
    // of 53.
    EXPECT_FLOAT_EQ(a->getAnchorPoint().x, 20.0f / 62.0f);
    EXPECT_FLOAT_EQ(a->getAnchorPoint().y, 10.0f / 53.0f);
    Rect box = a->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 80.0f, 1e-3f);
    EXPECT_NEAR(box.getMinY(), 190.0f, 1e-3f);
    EXPECT_NEAR(box.getMaxX(), 142.0f, 1e-3f);
    EXPECT_NEAR(box.getMaxY(), 243.0f, 1e-3f);
    // A body bone at the armature origin is at the node's position in the world.
    Vec2 origin = a->getBone("body")->convertToWorldSpace(Vec2::ZERO);
    EXPECT_NEAR(origin.x, 100.0f, 1e-3f);
    EXPECT_NEAR(origin.y, 200.0f, 1e-3f);

    // Mirrored and scaled, the box follows in the parent's space.
    a->setScale(-2.0f, 2.0f);
    box = a->getBoundingBox();
    // Armature x from −20 to 42 times −2 gives 40 down to −84, so the edges swap: 16 on the left
    // and 140 on the right. The top is 43 × 2 = 86 above the position.
    EXPECT_NEAR(box.getMinX(), 100.0f - 84.0f, 1e-3f);
    EXPECT_NEAR(box.getMaxX(), 140.0f, 1e-3f);
    EXPECT_NEAR(box.getMaxY(), 200.0f + 86.0f, 1e-3f);

    // Hidden parts leave the box: the btn gave the top, arm and hand the right.
    a->setScale(1.0f);
    a->getBone("btn")->changeDisplayWithIndex(-1, true);
    a->getBone("arm")->setVisible(false);
    box = a->getBoundingBox();
    // What is left is the body, 10 high and 20 wide from the origin. Hiding the arm as a node
    // takes the hand out with it.
    EXPECT_NEAR(box.getMaxY(), 210.0f, 1e-3f);
    EXPECT_NEAR(box.getMaxX(), 120.0f, 1e-3f);
}

TEST_F(ArmatureTest, ABlendTweensFromTheCurrentPose) {
    Armature* a = makeHero();
    ASSERT_NE(a, nullptr);
    Bone* body = a->getBone("body");
    const float x0 = body->getPositionX();
    a->getAnimation()->play("blend");  // durationTo 4 frames = 8 steps to +20
    run(4);
    EXPECT_NEAR(body->getPositionX() - x0, 10.0f, 1e-3f);
    run(4);
    EXPECT_NEAR(body->getPositionX() - x0, 20.0f, 1e-3f);
    // An explicit 0 starts at once.
    a->getAnimation()->play("once", 0);
    // No step has run: play puts the body on the first key of "once", which has no x offset.
    EXPECT_NEAR(body->getPositionX() - x0, 0.0f, 1e-3f);
}

TEST_F(ArmatureTest, StopPauseAndResume) {
    Armature* a = makeHero();
    ASSERT_NE(a, nullptr);
    Bone* arm = a->getBone("arm");
    ArmatureAnimation* anim = a->getAnimation();
    anim->play("wave", 0);
    run(6);
    anim->pause();
    EXPECT_FALSE(anim->isPlaying());
    run(6);
    EXPECT_NEAR(arm->getRotation(), 45.0f, 1e-3f);
    // Continues from frame 3, where pause held it; six more steps reach the key at frame 6.
    anim->resume();
    run(6);
    EXPECT_NEAR(arm->getRotation(), 90.0f, 1e-3f);
    anim->stop();
    run(6);
    EXPECT_NEAR(arm->getRotation(), 90.0f, 1e-3f);
    // stop leaves the bones in their last pose and clears the movement's name.
    EXPECT_EQ(anim->getCurrentMovementID(), "");
    anim->setSpeedScale(2.0f);
    anim->playWithIndex(0, 0);
    run(3);  // twice as fast: frame 3
    EXPECT_NEAR(arm->getRotation(), 45.0f, 1e-3f);
    // An unknown movement changes nothing.
    log.clear();
    anim->play("moonwalk");
    anim->playWithIndex(9);
    EXPECT_EQ(log.count("moonwalk"), 1);
    EXPECT_EQ(log.count("number 9"), 1);
    EXPECT_EQ(anim->getCurrentMovementID(), "wave");
}

TEST_F(ArmatureTest, ABoneRemovedByTheGameIsNoDanglingPart) {
    Armature* a = makeHero();
    ASSERT_NE(a, nullptr);
    Bone* arm = a->getBone("arm");
    arm->removeFromParent();
    a->getAnimation()->play("wave", 0);
    run(30);
    // The armature keeps its own hold on a bone taken out of the node tree, so the lookup still
    // finds it and "wave" can go on keying it.
    EXPECT_EQ(a->getBone("arm"), arm);
    EXPECT_EQ(arm->getArmature(), a);
    const Rect box = a->getBoundingBox();
    EXPECT_NEAR(box.getMaxX(), 120.0f, 1e-3f);  // the arm and hand left the box with it
}

TEST_F(ArmatureTest, ADisplayCanBeReplacedOrAdded) {
    Armature* a = makeHero();
    ASSERT_NE(a, nullptr);
    Bone* arm = a->getBone("arm");
    Node* old = arm->getDisplayRenderNode();
    // The replacement below may drop the last reference to the old node, which is still asked for
    // its parent afterwards.
    old->retain();
    Skin* bigger = Skin::create("parts/body.png");
    arm->addDisplay(bigger, 0);  // the shown entry: the new node shows at once
    EXPECT_EQ(arm->getDisplayRenderNode(), bigger);
    EXPECT_EQ(old->getParent(), nullptr);
    old->release();
    Skin* extra = Skin::create("parts/hand.png");
    arm->addDisplay(extra, -1);  // appended
    EXPECT_EQ(arm->getDisplayCount(), 3u);
    arm->changeDisplayWithIndex(2, false);
    EXPECT_EQ(arm->getDisplayRenderNode(), extra);
    // A display the game took off the bone itself is put back when shown again.
    extra->removeFromParent();
    // Empties entry 2 while it is the one shown, so the bone displays nothing until another index
    // is chosen.
    arm->addDisplay(nullptr, 2);
    EXPECT_EQ(arm->getDisplayRenderNode(), nullptr);
    arm->changeDisplayWithIndex(0, false);
    EXPECT_EQ(arm->getDisplayRenderNode(), bigger);
    EXPECT_EQ(bigger->getParent(), arm);
}

TEST_F(ArmatureTest, OpacityKeysFadeTheBoneWithItsChildrenAndTheArmatureFadesAll) {
    Armature* a = makeHero();
    ASSERT_NE(a, nullptr);
    Node* bodySkin = a->getBone("body")->getDisplayRenderNode();
    Node* handSkin = a->getBone("hand")->getDisplayRenderNode();
    Node* btnSkin = a->getBone("btn")->getDisplayRenderNode();
    a->getAnimation()->play("fade", 0);
    EXPECT_EQ(bodySkin->getDisplayedOpacity(), 0);
    run(12);  // frame 6 of 12
    // Half of 255 is 127.5; the tolerance of 1 accepts rounding either way.
    EXPECT_NEAR(bodySkin->getDisplayedOpacity(), 128, 1);
    EXPECT_NEAR(handSkin->getDisplayedOpacity(), 128, 1);
    EXPECT_EQ(btnSkin->getDisplayedOpacity(), 255);  // not under the body
    run(12);
    EXPECT_EQ(handSkin->getDisplayedOpacity(), 255);
    a->setOpacity(51);
    // Opacities multiply down the tree: the body is back at 255, so the armature's 51 arrives
    // unchanged at the hand, and at the btn, which is not under the body.
    EXPECT_EQ(handSkin->getDisplayedOpacity(), 51);
    EXPECT_EQ(btnSkin->getDisplayedOpacity(), 51);
}

}  // namespace
