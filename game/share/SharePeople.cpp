#include "game/share/SharePeople.h"

#include "engine/scene/Label.h"
#include "framework/RWVisibleRect.h"

SharePeople* SharePeople::create() { return engine::createInit<SharePeople>(); }

bool SharePeople::init() {
    if (!EventLayer::init()) return false;
    if (engine::Label* label = engine::Label::create("SharePeople", "trellisUi/DejaVuSans.ttf", 40)) {
        label->setPosition(namespaceRW::RWVisibleRect::getCenterOfScene());
        addChild(label, 1);
    }
    endedCallback = [](EventLayer* layer, int, engine::Touch*) { layer->removeFromParent(); };
    return true;
}
