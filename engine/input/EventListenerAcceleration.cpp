/*
 * Builds an acceleration listener by handing the callback through createInit to init.
 */
#include "engine/input/EventListenerAcceleration.h"

namespace engine {

EventListenerAcceleration* EventListenerAcceleration::create(Callback callback) {
    return createInit<EventListenerAcceleration>(std::move(callback));
}

}  // namespace engine
