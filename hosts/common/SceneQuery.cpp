/*
 * Answers questions about what is on screen by walking the live scene graph from the director's
 * running scene. The other scene lookups start from shownScene, so they look at the incoming
 * screen during a transition. Nothing is cached, and the returned nodes still belong to the scene.
 */
#include "hosts/common/SceneQuery.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "game/screens/BaseStepLayer.h"

namespace hosts {

engine::Scene* shownScene() {
    engine::Director* director = engine::Director::getInstanceIfAlive();
    if (!director) return nullptr;
    engine::Scene* scene = director->getRunningScene();
    // A transition may wrap another transition's result; follow to the real screen.
    while (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) {
        scene = transition->getInScene();
    }
    return scene;
}

// typeid on the reference yields the dynamic type. The demangled text is allocated with malloc,
// hence std::free; if demangling fails the mangled name is used.
std::string className(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    // Screens are named by their class alone, whatever namespace holds them.
    if (name.find('<') == std::string::npos) {
        // "hosts::(anonymous namespace)::StandInScreen" becomes "StandInScreen". Template names
        // stay whole, since the last "::" might lie inside their arguments.
        size_t colon = name.rfind("::");
        if (colon != std::string::npos) name = name.substr(colon + 2);
    }
    return name;
}

// Looks at direct children only and in two passes, so a BaseStepLayer wins over a plain layer that
// comes before it.
std::string shownScreenName() {
    engine::Scene* scene = shownScene();
    if (!scene) return "";
    for (engine::Node* child : scene->getChildren()) {
        if (dynamic_cast<BaseStepLayer*>(child)) return className(*child);
    }
    for (engine::Node* child : scene->getChildren()) {
        if (dynamic_cast<engine::Layer*>(child)) return className(*child);
    }
    return className(*scene);
}

namespace {

// Checks the node itself, its ancestors and the root; one hidden link is enough to fail.
bool visibleUpTo(const engine::Node* node, const engine::Node* root) {
    for (const engine::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        if (n == root) return true;
    }
    return true;
}

}  // namespace

engine::Node* findVisibleNode(const std::string& name) {
    engine::Scene* scene = shownScene();
    if (!scene || name.empty()) return nullptr;
    engine::Node* found = nullptr;
    // Draw order runs back to front, so the last match is the front-most one.
    scene->forEachInDrawOrder([&](engine::Node* node) {
        if (node->getName() == name && visibleUpTo(node, scene)) found = node;
    });
    return found;
}

// A node of 200 by 120 gives the local point (100, 60), which the node's own transform then
// carries into world space.
engine::Vec2 worldCentre(const engine::Node& node) {
    const engine::Size& size = node.getContentSize();
    return node.convertToWorldSpace(engine::Vec2{size.width / 2.0f, size.height / 2.0f});
}

}  // namespace hosts
