#pragma once

#include <functional>
#include <string>

#include "engine/input/EventListener.h"

namespace engine {

class EventCustom;

/// Gets the custom events of one name, front-most first;
/// `Event::stopPropagation` keeps an event from the listeners after this one.
class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    /// Null (and a broken contract) for an empty name.
    static EventListenerCustom* create(const std::string& eventName, Callback callback);

    const std::string& getEventName() const { return eventName; }
    Callback onCustomEvent;

    bool init(const std::string& name, Callback callback);

    EventListenerCustom() : EventListener(Type::CUSTOM) {}

private:
    std::string eventName;
};

}  // namespace engine
