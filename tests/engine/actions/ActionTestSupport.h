#pragma once

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace actions_test {

/// A running scene to put nodes on; frames come from the engine fixture
/// (Director::mainLoop at 1/60 s).
class ActionFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = engine::Scene::create();
        runScene(scene);
    }

    /// A node on the running scene, at `position`.
    engine::Node* addNode(engine::Vec2 position = {}) {
        engine::Node* n = engine::Node::create();
        n->setPosition(position);
        scene->addChild(n);
        return n;
    }

    engine::ActionManager* manager() const { return director()->getActionManager(); }

    engine::Scene* scene = nullptr;
};

}  // namespace actions_test
