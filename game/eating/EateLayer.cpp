#include "game/eating/EateLayer.h"

#include "game/eating/AnimaLayer.h"
#include "game/flow/MyGameScene.h"

EateLayer* EateLayer::create() { return engine::createInit<EateLayer>(); }

bool EateLayer::init() {
    return initStandIn("EateLayer", [] { return MyGameScene::create(AnimaLayer::create()); });
}
