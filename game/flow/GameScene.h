#pragma once

#include "engine/scene/Scene.h"

class OporationLayer;

/// A scene holding one step container (no screen of the game makes one).
class GameScene : public engine::Scene {
public:
    static GameScene* create();
    ~GameScene() override;

    /// Retains and adds the container at z 0; the old one is released but stays a child.
    void setOper(OporationLayer* layer);
    OporationLayer* getCurentLayer() const { return curentLayer; }

private:
    OporationLayer* curentLayer = nullptr;
};
