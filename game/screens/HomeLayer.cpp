#include "game/screens/HomeLayer.h"

#include "engine/ui/LayoutReader.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/photo/ContorlLayer.h"

bool HomeLayer::needShowCross = false;

HomeLayer* HomeLayer::create() { return engine::createInit<HomeLayer>(); }

bool HomeLayer::init() {
    if (!ByBaseStep::init()) return false;
    uiRoot = engine::ui::LayoutReader::widgetFromJsonFile("trellisUi/home.json");
    if (uiRoot) addChild(uiRoot, 1);
    return true;
}

void HomeLayer::touchEnd(engine::ui::Widget* widget) {
    if (widget->getName() != "home_btn_play") return;
    GameControl::getInstance()->setNextScene(MyGameScene::create(ContorlLayer::create()));
    GameControl::getInstance()->change(false, true);
}
