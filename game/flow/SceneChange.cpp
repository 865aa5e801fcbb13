/*
 * Builds an autoreleased fade, black unless a colour is given, that runs a stored callback right
 * after the engine's own hand-over step.
 */
#include "game/flow/SceneChange.h"

SceneChange* SceneChange::create(float duration, engine::Scene* scene, const engine::Color3B& color) {
    auto* change = new SceneChange();
    if (change->initWithDuration(duration, scene, color)) {
        change->autorelease();
        return change;
    }
    delete change;
    return nullptr;
}

SceneChange* SceneChange::create(float duration, engine::Scene* scene) {
    return create(duration, scene, engine::Color3B::BLACK);
}

void SceneChange::setNewScene(float dt) {
    TransitionFade::setNewScene(dt);
    if (finishCallback) {
        // Running a copy lets the callback reassign or clear finishCallback without destroying the
        // function being executed.
        std::function<void()> callback = finishCallback;
        callback();
    }
}
