#pragma once

#include <functional>

#include "engine/input/EventListener.h"

namespace engine {

class Event;
class Touch;

/// Gets touches one at a time. `onTouchBegan` decides: true claims the touch,
/// and only claimers get its moved, ended and cancelled phases. A listener
/// without `onTouchBegan` never claims.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    /// A swallowing listener that claims a touch keeps it from the listeners
    /// after it, for every phase of that touch.
    void setSwallowTouches(bool on) { swallowTouches = on; }
    bool isSwallowTouches() const { return swallowTouches; }

    bool init() { return true; }

    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

private:
    bool swallowTouches = false;
};

}  // namespace engine
