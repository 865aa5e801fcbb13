/*
 * Shows a plain pink screen with a centred title, built on the common screen base and its back-key
 * hook.
 */
#include "game/photo/ContorlLayer.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "framework/RWVisibleRect.h"

ContorlLayer* ContorlLayer::create() { return engine::createInit<ContorlLayer>(); }

bool ContorlLayer::init() {
    if (!BaseStepLayer::init()) return false;
    addChild(engine::ColorLayer::create(engine::Color4B(255, 214, 230, 255), 9999, 9999), 0);
    // A label that cannot be made leaves the pink screen untitled, and init still succeeds.
    if (engine::Label* title = engine::Label::create("Photo corner", "trellisUi/DejaVuSans.ttf", 48)) {
        title->setColor(engine::Color3B(120, 60, 90));
        title->setPosition(namespaceRW::RWVisibleRect::getCenterOfScene());
        addChild(title, 1);
    }
    return true;
}
