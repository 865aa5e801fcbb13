#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

/// The base of every screen: a background picture and the back-key hook,
/// registered from the end of the enter transition to the start of the exit one.
class BaseStepLayer : public engine::Layer {
public:
    /// A screen destroyed without leaving the stage takes its back handler with it.
    ~BaseStepLayer() override;

    /// The back key; true when the press was consumed. The base declines.
    virtual bool onBack();
    virtual void stepEnd();
    virtual void onResume();
    virtual void onPause();
    virtual void onDestroy();
    /// A 16-bit background of its own from `path` at the scene's centre, z 0;
    /// false (and nothing added) when it cannot be loaded.
    virtual bool initBgSprite(const std::string& path);

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    engine::Sprite* getBackground() const { return background; }

protected:
    engine::Sprite* background = nullptr;
};
