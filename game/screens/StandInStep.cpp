/*
 * Builds a plain page in code and keeps a function that makes the following scene, calling it only
 * when next is pressed, so that scene is not built along with the page.
 */
#include "game/screens/StandInStep.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "framework/RWVisibleRect.h"
#include "game/flow/GameControl.h"

using namespace engine;

bool StandInStep::initStandIn(const std::string& title, std::function<BaseScene*()> next) {
    if (!ByBaseStep::init()) return false;
    nextScene = std::move(next);
    addChild(ColorLayer::create(Color4B(230, 240, 255, 255), 9999, 9999), 0);
    if (Label* label = Label::create(title, "trellisUi/DejaVuSans.ttf", 44)) {
        label->setColor(Color3B(60, 80, 140));
        label->setPosition(namespaceRW::RWVisibleRect::getCenterOfScene());
        addChild(label, 1);
    }
    uiRoot = ui::Widget::create();
    addChild(uiRoot, 2);
    if (nextScene) {
        ui::Button* next = ui::Button::create("trellisUi/studio_ui/public/public_btn_next.png");
        next->setName("public_btn_next");
        next->setPosition(namespaceRW::RWVisibleRect::getRealPoint(540, 120));
        uiRoot->addChild(next);
        nextButton = next;
    }
    return true;
}

// The new scene is queued before the base handles the click. If the function returns null, nothing
// is queued here but the base still runs; without a function the click does nothing.
void StandInStep::nextClick() {
    if (!nextScene) return;
    if (BaseScene* scene = nextScene()) GameControl::getInstance()->setNextScene(scene);
    ByBaseStep::nextClick();
}
