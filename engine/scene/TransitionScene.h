#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace engine {

/// The base of scene transitions. On entry it switches the whole input
/// dispatch off, starts the outgoing scene's exit transition and enters the
/// incoming scene. `finish()` asks for the hand-over: at the next frame's swap
/// the incoming scene becomes the running scene, input comes back on, the
/// outgoing scene exits and the incoming scene's enter-finished hooks run.
/// Both scenes are drawn, outgoing first, with the transition's children above.
class TransitionScene : public Scene {
public:
    TransitionScene();
    static TransitionScene* create(float duration, Scene* incoming);
    /// Fails for a null incoming scene or one that is already running.
    virtual bool initWithDuration(float duration, Scene* incoming);
    ~TransitionScene() override;

    /// Shows the incoming scene and hides the outgoing one, both reset to the
    /// origin, scale 1 and rotation 0, then schedules `setNewScene` (interval 0).
    virtual void finish();
    void hideOutShowIn();
    Scene* getInScene() const { return inScene; }
    Scene* getOutScene() const { return outScene; }
    float getDuration() const { return duration; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;
    void forEachInDrawOrder(const std::function<void(Node*)>& fn) override;

protected:
    /// The hand-over request (runs one frame after `finish`).
    virtual void setNewScene(float dt);

    static constexpr const char* kSetNewSceneKey = "TransitionScene::setNewScene";
    Scene* inScene = nullptr;
    Scene* outScene = nullptr;
    float duration = 0.0f;
};

}  // namespace engine
