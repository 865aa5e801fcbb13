#include "game/decoration/DecorationLayer1.h"

#include "game/eating/EateLayer.h"
#include "game/flow/MyGameScene.h"

DecorationLayer1* DecorationLayer1::create() { return engine::createInit<DecorationLayer1>(); }

bool DecorationLayer1::init() {
    return initStandIn("DecorationLayer1", [] { return MyGameScene::create(EateLayer::create()); });
}
