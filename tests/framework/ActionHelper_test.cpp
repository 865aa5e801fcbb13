/*
 * Checks how ActionHelper slides a node in and out of the view and swaps one node for another with
 * a fade. The tests start an action on the fixture's piece, move the engine's clock on by hand,
 * and compare position, opacity or the done callback before and after the moment of arrival. A
 * start point is in force as soon as show returns, before any frame has run.
 */
#include "framework/ActionHelper.h"

#include <gtest/gtest.h>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class ActionHelperTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        runScene(scene);
        piece = Node::create();
        piece->setContentSize(Size(100, 50));
        piece->setAnchorPoint(Vec2(0.5f, 0.5f));
        scene->addChild(piece);
    }
    Scene* scene = nullptr;
    Node* piece = nullptr;
};

TEST_F(ActionHelperTest, ShowStartsJustOutsideEachEdgeAndArrivesThenCallsDone) {
    struct Case {
        int direction;
        Vec2 start;
    };
    // The default view is 640 x 960 from the origin; the piece is 100 x 50, centred.
    const Case cases[] = {{ActionHelper::kShowTop, {300, 985}},
                          {ActionHelper::kShowBottom, {300, -25}},
                          {ActionHelper::kShowLeft, {-50, 400}},
                          {ActionHelper::kShowRight, {690, 400}}};
    // Each start lies half the piece beyond its edge: top 960 + 25 = 985, bottom 0 - 25 = -25,
    // left 0 - 50 = -50, right 640 + 50 = 690. The other coordinate is already that of the target.
    for (const Case& c : cases) {
        int done = 0;
        ActionHelper::show(piece, Vec2(300, 400), c.direction, [&] { ++done; }, 1.0f, 0.8f);
        EXPECT_EQ(piece->getPosition(), c.start) << c.direction;
        advance(0.5);
        EXPECT_EQ(done, 0);
        advance(0.5);
        EXPECT_EQ(piece->getPosition(), Vec2(300, 400)) << c.direction;
        EXPECT_EQ(done, 1);
    }
}

TEST_F(ActionHelperTest, ShowBringsTheNodeBackToItsOwnPosition) {
    piece->setPosition(300, 400);
    // The target handed over is the node's own position, which show replaces with the start point
    // at once, so the target has to survive that move.
    ActionHelper::show(piece, piece->getPosition(), ActionHelper::kShowRight, nullptr, 1.0f, 0.8f);
    EXPECT_EQ(piece->getPosition(), Vec2(690, 400));
    advance(1.0);
    EXPECT_EQ(piece->getPosition(), Vec2(300, 400));
}

TEST_F(ActionHelperTest, HideLeavesBeyondTheEdgeInSixTenthsOfASecond) {
    piece->setPosition(300, 400);
    bool done = false;
    ActionHelper::hide(piece, ActionHelper::kShowRight, [&] { done = true; });
    advance(0.5);
    EXPECT_FALSE(done);
    advance(0.1);
    EXPECT_TRUE(done);
    EXPECT_EQ(piece->getPosition(), Vec2(690, 400));
}

TEST_F(ActionHelperTest, ChangeFadeHandsThePlaceToTheNewNode) {
    piece->setPosition(120, 130);
    piece->setLocalZOrder(7);
    Node* fresh = Node::create();
    piece->retain();  // to look at it after it is removed
    ActionHelper::changeFade(piece, fresh);
    EXPECT_EQ(fresh->getParent(), scene);
    EXPECT_EQ(fresh->getPosition(), Vec2(120, 130));
    EXPECT_EQ(fresh->getLocalZOrder(), 7);
    EXPECT_EQ(fresh->getOpacity(), 0);
    advance(0.5);
    EXPECT_EQ(fresh->getOpacity(), 255);
    step();
    EXPECT_EQ(piece->getParent(), nullptr);
    // The one reference left is the retain above, so neither the scene nor the fade still holds
    // the old node.
    EXPECT_EQ(piece->getReferenceCount(), 1u);
    piece->release();
}

}  // namespace
