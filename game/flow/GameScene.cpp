/*
 * Holds its step container both as a child and through a reference of its own, which keeps
 * curentLayer valid until it is replaced.
 */
#include "game/flow/GameScene.h"

#include "engine/base/Log.h"
#include "game/flow/OporationLayer.h"

GameScene* GameScene::create() { return engine::createInit<GameScene>(); }

GameScene::~GameScene() {
    engine::log("delete gameScene");
    engine::safeRelease(curentLayer);
}

void GameScene::setOper(OporationLayer* layer) {
    if (!layer || layer == curentLayer) return;
    engine::safeRelease(curentLayer);
    layer->retain();
    curentLayer = layer;
    addChild(layer, 0);
}
