#include "game/steps/AddPanStep.h"

#include "game/steps/PourStep.h"
#include "game/flow/MyGameScene.h"

AddPanStep* AddPanStep::create() { return engine::createInit<AddPanStep>(); }

bool AddPanStep::init() {
    return initStandIn("AddPanStep", [] { return MyGameScene::create(PourStep::create()); });
}
