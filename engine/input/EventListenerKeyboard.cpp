/*
 * Creates keyboard listeners with both callbacks unset, for the caller to assign.
 */
#include "engine/input/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create() { return createInit<EventListenerKeyboard>(); }

}  // namespace engine
