/*
 * Creates touch listeners with no callbacks set, for the caller to assign.
 */
#include "engine/input/EventListenerTouchOneByOne.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createInit<EventListenerTouchOneByOne>();
}

}  // namespace engine
