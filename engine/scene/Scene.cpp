/*
 * Sets up a scene as a window-sized node, placed by its lower-left corner but pivoting about its
 * middle.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene::Scene() = default;

Scene* Scene::create() { return createInit<Scene>(); }

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace engine
