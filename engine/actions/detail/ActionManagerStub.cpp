// Placeholder definitions so that the scene graph links before the action
// manager proper exists. Delete this file when engine/actions/ActionManager.cpp lands.
#include "engine/actions/ActionManager.h"

namespace engine {

struct ActionManager::Impl {};
ActionManager::ActionManager() : impl(nullptr) {}
ActionManager::~ActionManager() = default;
void ActionManager::addAction(Action*, Node*, bool) {}
void ActionManager::removeAllActions() {}
void ActionManager::removeAllActionsFromTarget(Node*) {}
void ActionManager::removeAction(Action*) {}
void ActionManager::removeActionByTag(int, Node*) {}
void ActionManager::removeAllActionsByTag(int, Node*) {}
Action* ActionManager::getActionByTag(int, const Node*) const { return nullptr; }
size_t ActionManager::getNumberOfRunningActionsInTarget(const Node*) const { return 0; }
void ActionManager::pauseTarget(Node*) {}
void ActionManager::resumeTarget(Node*) {}
bool ActionManager::isTargetPaused(const Node*) const { return false; }
void ActionManager::update(float) {}

}  // namespace engine
