#include "game/share/SharePeople2.h"

#include "engine/scene/Label.h"
#include "framework/RWVisibleRect.h"

SharePeople2* SharePeople2::create() { return engine::createInit<SharePeople2>(); }

bool SharePeople2::init() {
    if (!EventLayer::init()) return false;
    if (engine::Label* label = engine::Label::create("SharePeople2", "trellisUi/DejaVuSans.ttf", 40)) {
        label->setPosition(namespaceRW::RWVisibleRect::getCenterOfScene());
        addChild(label, 1);
    }
    endedCallback = [](EventLayer* layer, int, engine::Touch*) { layer->removeFromParent(); };
    return true;
}
