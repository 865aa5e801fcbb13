#include "game/photo/ContorlLayer.h"

#include "game/flow/MyGameScene.h"
#include "game/steps/ChooseLayer.h"

ContorlLayer* ContorlLayer::create() { return engine::createInit<ContorlLayer>(); }

bool ContorlLayer::init() {
    return initStandIn("Photo corner", [] { return MyGameScene::create(ChooseLayer::create()); });
}
