/*
 * Sizes a container to the win size and lets its position place the lower-left corner instead of
 * the anchor.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"

namespace engine {

Layer::Layer() = default;

Layer* Layer::create() { return createInit<Layer>(); }

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace engine
