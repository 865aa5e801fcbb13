#include "game/steps/AddIceStep.h"

#include "game/decoration/DecorationLayer1.h"
#include "game/flow/BaseScene.h"

AddIceStep* AddIceStep::create() { return engine::createInit<AddIceStep>(); }

bool AddIceStep::init() {
    return initStandIn("AddIceStep", [] { return BaseScene::create(DecorationLayer1::create()); });
}
