/*
 * Checks how a host looks into the running scene: which screen is shown, which visible node of a
 * name is in front, and where its centre lies in world points. Each test builds a small scene,
 * runs it through the fixture and compares the answers. The test screens derive from the game's
 * screen base class, which sets them apart from the plain layer added beside them.
 */
#include "hosts/common/SceneQuery.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "game/screens/BaseStepLayer.h"
#include "tests/support/EngineFixture.h"

namespace {

// The name expected back is the bare class name, without a trace of the unnamed namespace around
// it.
class FirstTestScreen : public BaseStepLayer {
public:
    static FirstTestScreen* create() { return engine::createInit<FirstTestScreen>(); }
};

class SecondTestScreen : public BaseStepLayer {
public:
    static SecondTestScreen* create() { return engine::createInit<SecondTestScreen>(); }
};

engine::Scene* sceneWith(engine::Node* screen) {
    engine::Scene* scene = engine::Scene::create();
    // A plain layer in front of the screen must not be taken for it.
    scene->addChild(engine::Layer::create(), -1);
    scene->addChild(screen);
    return scene;
}

class SceneQueryTest : public testing_support::EngineFixture {};

TEST_F(SceneQueryTest, NamesTheScreenLayerOfTheRunningScene) {
    // Before a scene runs, the answer is an empty name and not an error.
    EXPECT_EQ(hosts::shownScreenName(), "");
    runScene(sceneWith(FirstTestScreen::create()));
    EXPECT_EQ(hosts::shownScreenName(), "FirstTestScreen");
}

TEST_F(SceneQueryTest, DuringAFadeNamesTheIncomingScreen) {
    runScene(sceneWith(FirstTestScreen::create()));
    runScene(engine::TransitionFade::create(0.5f, sceneWith(SecondTestScreen::create())));
    // While the fade runs, the transition itself is the running scene, so the name has to come
    // from the scene inside it. Without this check the test could pass after the fade was already
    // over.
    ASSERT_NE(dynamic_cast<engine::TransitionScene*>(director()->getRunningScene()), nullptr);
    EXPECT_EQ(hosts::shownScreenName(), "SecondTestScreen");
    // One second outlasts the 0.5 s fade, and the incoming scene then runs on its own.
    advance(1.0);
    EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(director()->getRunningScene()), nullptr);
    EXPECT_EQ(hosts::shownScreenName(), "SecondTestScreen");
}

TEST_F(SceneQueryTest, FindsTheFrontMostVisibleNodeOfAName) {
    FirstTestScreen* screen = FirstTestScreen::create();
    engine::Node* back = engine::Node::create();
    back->setName("btn");
    back->setContentSize({10.0f, 10.0f});
    back->setPosition(100.0f, 100.0f);
    // This parent gets the highest order, 9, but is invisible. The node inside is not hidden
    // itself, so the search has to respect the visibility of parents.
    engine::Node* hiddenParent = engine::Node::create();
    hiddenParent->setVisible(false);
    engine::Node* hidden = engine::Node::create();
    hidden->setName("btn");
    hiddenParent->addChild(hidden);
    engine::Node* dialog = engine::Node::create();
    dialog->setPosition(300.0f, 400.0f);
    engine::Node* front = engine::Node::create();
    front->setName("btn");
    front->setContentSize({40.0f, 20.0f});
    front->setPosition(10.0f, 10.0f);
    dialog->addChild(front);
    screen->addChild(back, 1);
    screen->addChild(dialog, 5);
    // Orders 1, 5 and 9 belong to the screen's children. The node in the dialog wins through its
    // parent's order of 5, having none of its own.
    screen->addChild(hiddenParent, 9);
    runScene(sceneWith(screen));

    EXPECT_EQ(hosts::findVisibleNode("btn"), front);
    // The dialog's (300, 400), the node's (10, 10) and half its size, (20, 10), add up to (330,
    // 420).
    engine::Vec2 centre = hosts::worldCentre(*front);
    EXPECT_FLOAT_EQ(centre.x, 330.0f);
    EXPECT_FLOAT_EQ(centre.y, 420.0f);

    // Hiding the dialog hides the node in it, so the search falls back to the one behind. With
    // that hidden too, the answer is null, as for an unknown name.
    dialog->setVisible(false);
    EXPECT_EQ(hosts::findVisibleNode("btn"), back);
    back->setVisible(false);
    EXPECT_EQ(hosts::findVisibleNode("btn"), nullptr);
    EXPECT_EQ(hosts::findVisibleNode("nothing"), nullptr);
}

}  // namespace
