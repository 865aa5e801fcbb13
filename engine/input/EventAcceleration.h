#pragma once

#include "engine/input/Acceleration.h"
#include "engine/input/Event.h"

namespace engine {

/// Carries one accelerometer reading to every enabled acceleration listener.
class EventAcceleration : public Event {
public:
    explicit EventAcceleration(const Acceleration& acc) : Event(Type::ACCELERATION), acceleration(acc) {}

    const Acceleration& getAcceleration() const { return acceleration; }

private:
    friend class EventDispatcher;
    Acceleration acceleration;
};

}  // namespace engine
