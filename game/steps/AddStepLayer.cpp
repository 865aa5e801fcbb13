#include "game/steps/AddStepLayer.h"

#include "game/steps/AddPanStep.h"
#include "game/flow/MyGameScene.h"

AddStepLayer* AddStepLayer::create() { return engine::createInit<AddStepLayer>(); }

bool AddStepLayer::init() {
    return initStandIn("AddStepLayer", [] { return MyGameScene::create(AddPanStep::create()); });
}
