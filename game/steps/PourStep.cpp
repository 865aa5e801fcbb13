#include "game/steps/PourStep.h"

#include "game/steps/BakeStep.h"
#include "game/flow/MyGameScene.h"

PourStep* PourStep::create() { return engine::createInit<PourStep>(); }

bool PourStep::init() {
    return initStandIn("PourStep", [] { return MyGameScene::create(BakeStep::create()); });
}
