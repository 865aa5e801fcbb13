#pragma once

#include <vector>

#include "engine/input/Event.h"

namespace engine {

class Touch;

/// A phase of one or more touches. One-by-one listeners get it once per touch.
class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch(EventCode code, std::vector<Touch*> touches)
        : Event(Type::TOUCH), code(code), touches(std::move(touches)) {}

    EventCode getEventCode() const { return code; }
    /// The touches of this phase; the dispatcher keeps them alive for the call.
    const std::vector<Touch*>& getTouches() const { return touches; }

private:
    EventCode code;
    std::vector<Touch*> touches;
};

}  // namespace engine
