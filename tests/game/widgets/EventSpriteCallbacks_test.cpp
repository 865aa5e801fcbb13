/*
 * Records the callbacks of one touch widget as strings such as "began:1" and compares the sequence
 * after simulated touches. Missing callbacks change what is reported: without a began callback the
 * touch is accepted, and without an ended callback a release inside stays silent while one outside
 * is a cancel. The later tests cover the move lock, the tag passed to a callback, and callbacks
 * that replace themselves during a call.
 */
#include "game/widgets/EventSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GLFixture.h"

using namespace engine;

namespace {

/// A 100 x 100 widget, transparent except for a small middle square, centred at (200, 200).
class EventSpriteCallbacksTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Scene* scene = Scene::create();
        runScene(scene);
        widget = EventSprite::createWithTex(testing_support::makeTexture(100, 100, [](int x, int y) {
            // Pixels 40 to 59 in both directions are opaque. The widget covers 150 to 250 in the
            // world, so (155, 245) lies 5 units inside a corner, on a transparent pixel.
            const bool middle = x >= 40 && x < 60 && y >= 40 && y < 60;
            return middle ? Color4B(255, 255, 255, 255) : Color4B(0, 0, 0, 0);
        }));
        widget->setPosition(200, 200);
        scene->addChild(widget);
        step();
    }
    void recordAll() {
        widget->beganCallback = [this](EventSprite*, int tag, Touch*) {
            phases.push_back("began:" + std::to_string(tag));
            return true;
        };
        widget->movedCallback = [this](EventSprite*, int tag, Touch*) { phases.push_back("moved:" + std::to_string(tag)); };
        widget->endedCallback = [this](EventSprite*, int tag, Touch*) { phases.push_back("ended:" + std::to_string(tag)); };
        widget->cancelCallback = [this](EventSprite*, int tag, Touch*) {
            phases.push_back("cancel:" + std::to_string(tag));
        };
    }
    EventSprite* widget = nullptr;
    std::vector<std::string> phases;
};

TEST_F(EventSpriteCallbacksTest, WhatIsReportedDependsOnWhichCallbacksAreSet) {
    struct Case {
        const char* name;
        bool withBegan;
        bool withEnded;
        Vec2 release;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"no began callback accepts", false, true, {200, 200}, {"ended:-1"}},
        {"a transparent corner is inside", true, true, {155, 245}, {"began:-1", "ended:-1"}},
        {"ending inside without an ended callback reports nothing", true, false, {200, 200}, {"began:-1"}},
        {"ending outside without an ended callback is a cancel", true, false, {400, 400}, {"began:-1", "cancel:-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets all four again, since the pass before may have cleared one; the tag in the expected
        // strings is -1 because this test never sets one.
        recordAll();
        if (!c.withBegan) widget->beganCallback = nullptr;
        if (!c.withEnded) widget->endedCallback = nullptr;
        phases.clear();
        touchDown(0, 155, 245);
        touchUp(0, c.release.x, c.release.y);
        EXPECT_EQ(phases, c.expected);
    }
}

TEST_F(EventSpriteCallbacksTest, MovesAreReportedInsideAndUnlockedWithTheTagAtCallTime) {
    recordAll();
    widget->setTag(1);
    touchDown(0, 200, 200);
    widget->setTag(2);
    touchMove(0, 210, 210);
    touchMove(0, 400, 400);  // outside: not reported
    touchMove(0, 220, 220);
    widget->setLockMove(true);
    touchMove(0, 230, 230);  // locked: not reported
    widget->setTag(3);
    touchUp(0, 230, 230);
    EXPECT_FALSE(widget->isLockMove()) << "the end clears the lock";
    EXPECT_EQ(phases, (std::vector<std::string>{"began:1", "moved:2", "moved:2", "ended:3"}));

    phases.clear();
    touchDown(0, 200, 200);
    // A lock left by a cancelled touch would silence the moves of the next one, so cancel has to
    // clear it as well.
    widget->setLockMove(true);
    touchCancel(0);
    EXPECT_FALSE(widget->isLockMove());
    EXPECT_EQ(phases, (std::vector<std::string>{"began:3", "cancel:3"}));
}

TEST_F(EventSpriteCallbacksTest, ACallbackMayReplaceItselfWhileItRuns) {
    std::vector<std::string> seen;
    const std::string first = "the first handler's own state, long enough to live on the heap";
    // The assignment inside overwrites the callable that is running, so the widget must keep that
    // callable alive until it returns; otherwise the read of `first` would touch a destroyed
    // capture.
    widget->endedCallback = [this, &seen, first](EventSprite*, int, Touch*) {
        widget->endedCallback = [&seen](EventSprite*, int, Touch*) { seen.push_back("second"); };
        seen.push_back(first);  // still its own captures after the replacement
    };
    // Cleared during the first tap, so the second tap runs with no began callback and is accepted
    // by default.
    widget->beganCallback = [this](EventSprite*, int, Touch*) {
        widget->beganCallback = nullptr;
        return true;
    };
    tap(200, 200);
    tap(200, 200);
    EXPECT_EQ(seen, (std::vector<std::string>{first, "second"}));
}

}  // namespace
