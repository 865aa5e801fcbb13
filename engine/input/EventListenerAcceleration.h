#pragma once

#include <functional>

#include "engine/input/EventListener.h"

namespace engine {

class Event;
struct Acceleration;

/// Gets every accelerometer reading while enabled (readings are not claimed).
class EventListenerAcceleration : public EventListener {
public:
    using Callback = std::function<void(Acceleration*, Event*)>;

    static EventListenerAcceleration* create(Callback callback);

    Callback onAccelerationEvent;

    bool init(Callback callback) {
        onAccelerationEvent = std::move(callback);
        return true;
    }

    EventListenerAcceleration() : EventListener(Type::ACCELERATION) {}
};

}  // namespace engine
