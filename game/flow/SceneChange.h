#pragma once

#include <functional>

#include "engine/scene/TransitionFade.h"

/// The game's fade between two scenes: the engine's fade through a colour,
/// reporting once through `finishCallback` when the new scene has been handed over.
class SceneChange : public engine::TransitionFade {
public:
    static SceneChange* create(float duration, engine::Scene* scene, const engine::Color3B& color);
    static SceneChange* create(float duration, engine::Scene* scene);

    /// Set by the creator; runs once, right after the hand-over request.
    std::function<void()> finishCallback;

protected:
    void setNewScene(float dt) override;
};
