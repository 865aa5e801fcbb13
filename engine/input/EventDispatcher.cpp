#include "engine/input/EventDispatcher.h"

namespace engine {

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::removeEventListenersForTarget(Node*, bool) {}
void EventDispatcher::setEnabled(bool on) { enabled = on; }
void EventDispatcher::deliverQueuedInput() {}

}  // namespace engine
