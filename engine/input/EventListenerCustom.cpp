/*
 * Builds custom-event listeners, refusing an empty event name.
 */
#include "engine/input/EventListenerCustom.h"

#include <cassert>

namespace engine {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Callback callback) {
    return createInit<EventListenerCustom>(eventName, std::move(callback));
}

bool EventListenerCustom::init(const std::string& name, Callback callback) {
    assert(!name.empty() && "a custom listener needs an event name");
    // With asserts compiled out, an empty name still fails here, before any field is set.
    if (name.empty()) return false;
    eventName = name;
    onCustomEvent = std::move(callback);
    return true;
}

}  // namespace engine
