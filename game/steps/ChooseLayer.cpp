#include "game/steps/ChooseLayer.h"

#include "game/steps/AddStepLayer.h"
#include "game/flow/MyGameScene.h"

ChooseLayer* ChooseLayer::create() { return engine::createInit<ChooseLayer>(); }

bool ChooseLayer::init() {
    return initStandIn("ChooseLayer", [] { return MyGameScene::create(AddStepLayer::create()); });
}
