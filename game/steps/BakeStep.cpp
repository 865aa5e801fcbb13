#include "game/steps/BakeStep.h"

#include "game/steps/AddIceStep.h"
#include "game/flow/MyGameScene.h"

BakeStep* BakeStep::create() { return engine::createInit<BakeStep>(); }

bool BakeStep::init() {
    return initStandIn("BakeStep", [] { return MyGameScene::create(AddIceStep::create()); });
}
