#pragma once

#include "engine/math/Color.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

class ColorLayer;

/// Fades the outgoing scene to a colour over half the duration, swaps the
/// scenes' visibility, and fades the incoming one in over the other half.
/// The colour layer sits above both scenes at z 2 under `kSceneFadeTag`;
/// the transition's exit removes it.
class TransitionFade : public TransitionScene {
public:
    static constexpr int kSceneFadeTag = 0xFADE;

    TransitionFade();
    static TransitionFade* create(float duration, Scene* incoming, const Color3B& color = Color3B::BLACK);
    virtual bool initWithDuration(float duration, Scene* incoming, const Color3B& color);
    bool initWithDuration(float duration, Scene* incoming) override;

    void onEnter() override;
    void onExit() override;

    const Color3B& getFadeColor() const { return fadeColor; }

protected:
    /// Adds the colour layer (opacity 0, incoming hidden) and runs the fade on it.
    void startFade();

    Color3B fadeColor = Color3B::BLACK;
};

}  // namespace engine
