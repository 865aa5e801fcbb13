#pragma once

#include <string>

#include "engine/math/Vec2.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace hosts {

/// The scene the player is shown: the running scene, or the incoming scene
/// while a transition runs. Null before the first scene.
engine::Scene* shownScene();

/// The class name of the screen the shown scene carries: its first child that
/// is a screen layer (else its first layer, else the scene's own class), e.g.
/// "LoadingLayer". "" before the first scene.
std::string shownScreenName();

/// The C++ class name of a node's dynamic type without its namespaces ("Sprite", "HomeLayer").
std::string className(const engine::Node& node);

/// The front-most node named `name` in the shown scene whose whole chain of
/// parents is visible; null when there is none.
engine::Node* findVisibleNode(const std::string& name);

/// The centre of a node's content in world space (design points, y up).
engine::Vec2 worldCentre(const engine::Node& node);

}  // namespace hosts
