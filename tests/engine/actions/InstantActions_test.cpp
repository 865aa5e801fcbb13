/*
 * Checks actions that take effect in a single step, mostly by running them on a node and advancing
 * frames by hand. A table covers the kinds that change a plain node, with a check that must fail
 * before the first step and hold after it. The other tests cover a callback that destroys its own
 * action, instant actions between timed ones in a sequence, and sprite flips.
 */
#include "engine/actions/ActionInstant.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Sprite.h"
#include "tests/engine/actions/ActionTestSupport.h"

using namespace engine;

namespace {

struct Instant {
    const char* name;
    std::function<ActionInstant*()> make;
    // Must leave the node in a state where applied is false, or the check before the step fails.
    // Show therefore starts from a hidden node.
    std::function<void(Node*)> setUp;
    std::function<bool(Node*)> applied;
};

const Instant kInstants[] = {
    {"Show", [] { return Show::create(); }, [](Node* n) { n->setVisible(false); },
     [](Node* n) { return n->isVisible(); }},
    {"Hide", [] { return Hide::create(); }, [](Node*) {}, [](Node* n) { return !n->isVisible(); }},
    {"ToggleVisibility", [] { return ToggleVisibility::create(); }, [](Node*) {},
     [](Node* n) { return !n->isVisible(); }},
    {"Place", [] { return Place::create({12.0f, -3.0f}); }, [](Node*) {},
     [](Node* n) { return n->getPosition() == Vec2(12.0f, -3.0f); }},
    {"RemoveSelf", [] { return RemoveSelf::create(); }, [](Node*) {},
     [](Node* n) { return n->getParent() == nullptr; }},
};

using InstantActionsTest = actions_test::ActionFixture;

TEST_F(InstantActionsTest, EachKindActsAtItsFirstStepAndIsDone) {
    for (const Instant& k : kInstants) {
        SCOPED_TRACE(k.name);
        Node* n = addNode();
        // RemoveSelf takes the node from its parent, and this reference keeps it alive for the
        // checks that follow.
        n->retain();
        k.setUp(n);
        n->runAction(k.make());
        EXPECT_FALSE(k.applied(n));
        step();
        EXPECT_TRUE(k.applied(n));
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        n->removeFromParent();
        n->release();
    }
}

TEST_F(InstantActionsTest, ACallFuncSurvivesDestroyingWhatOwnsIt) {
    // The only reference to the action is its holder's, and the callback drops
    // the holder: the call must go on with its captures intact.
    struct Holder : Ref {
        CallFunc* action = nullptr;
        ~Holder() override { safeRelease(action); }
    };
    auto* holder = new Holder;
    auto token = std::make_shared<int>(7);
    int seen = 0;
    holder->action = CallFunc::create([holder, token, &seen] {
        holder->release();
        // Read after the holder has gone. If the callback's captures died with the action, token
        // would already be destroyed here.
        seen = *token;
    });
    holder->action->retain();
    step();  // the pool lets go of its reference
    // With any other reference left, the release inside the callback would not destroy the action
    // and the test would prove nothing.
    ASSERT_EQ(holder->action->getReferenceCount(), 1u);
    holder->action->execute();
    EXPECT_EQ(seen, 7);
}

TEST_F(InstantActionsTest, ToggleTwiceAndPlaceInsideASequence) {
    Node* n = addNode();
    n->runAction(Sequence::create(ToggleVisibility::create(), DelayTime::create(0.1f), ToggleVisibility::create(),
                                  Place::create({5.0f, 5.0f})));
    step();
    EXPECT_FALSE(n->isVisible());
    // The delay of 0.1 s is six frames and the first step already counted as one, so five more end
    // it and run the second toggle and the place in the same frame.
    step(5);
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->getPosition(), Vec2(5.0f, 5.0f));
}

TEST_F(InstantActionsTest, FlipsASpriteAndOnlyLogsForAPlainNode) {
    Sprite* sprite = Sprite::create();
    scene->addChild(sprite);
    Node* plain = addNode();
    sprite->runAction(Sequence::create(FlipX::create(true), FlipY::create(true), DelayTime::create(0.1f),
                                       FlipX::create(true)->reverse()));
    plain->runAction(FlipY::create(true));
    step();
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_TRUE(sprite->isFlippedY());
    // Flipping must not be done through a negative scale.
    EXPECT_EQ(sprite->getScaleX(), 1.0f);
    EXPECT_EQ(log.count("not a sprite"), 1);
    step(6);
    // The reverse of FlipX(true) clears the flip, while FlipY stays because nothing in the
    // sequence undoes it.
    EXPECT_FALSE(sprite->isFlippedX());
    EXPECT_TRUE(sprite->isFlippedY());
}

}  // namespace
