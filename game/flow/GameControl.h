#pragma once

#include <string>

#include "framework/SingleTon.h"

namespace engine {
class Texture2D;
}
class BaseScene;
class BaseStepLayer;
class OporationLayer;

/// The one scene switcher: it holds the current, the queued and (on request)
/// the previous scene wrapper, each with a reference of its own, runs faded
/// switches through a 0.5 s fade through black and refuses a switch while one runs.
class GameControl : public SingleTon<GameControl> {
public:
    /// Keeps its references: the controller lives until the process ends.
    ~GameControl();
    /// Drops the three references and the switch flag (tests start afresh with it).
    void reset();

    /// Queues a wrapper; refused (logged) for null, the current or the queued
    /// one, and for a wrapper that holds no screen.
    void setNextScene(BaseScene* scene);
    /// Installs the queued wrapper, keeping the outgoing one when asked.
    void change(bool keepPrevious, bool withFade);
    /// Returns to the kept previous wrapper.
    void gotoPreScene(bool withFade);

    BaseScene* getCurentScene() const { return curentScene; }
    BaseScene* getNextScene() const { return nextScene; }
    BaseScene* getPreScene() const { return preScene; }
    bool isChanging() const { return changing; }

    /// The step container's operations; they find no container while a scene
    /// wrapper runs (always, in this game) and then do nothing.
    OporationLayer* isOperateLayer();
    void endStep(BaseStepLayer* step);
    void setOperateBg(const std::string& path);
    void setOperateBg(engine::Texture2D* texture);

private:
    /// Installs `target` (the wrapper itself or a fade to it) as the engine's scene.
    void install(BaseScene* wrapper, bool withFade, bool firstScene);

    BaseScene* curentScene = nullptr;
    BaseScene* preScene = nullptr;
    BaseScene* nextScene = nullptr;
    bool changing = false;
};
