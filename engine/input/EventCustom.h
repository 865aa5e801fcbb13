#pragma once

#include <string>

#include "engine/input/Event.h"

namespace engine {

/// A named event posted by code. The user data is a plain pointer: the
/// dispatcher neither retains nor frees it, so it must outlive the dispatch.
class EventCustom : public Event {
public:
    explicit EventCustom(std::string name) : Event(Type::CUSTOM), name(std::move(name)) {}

    const std::string& getEventName() const { return name; }
    void setUserData(void* data) { userData = data; }
    void* getUserData() const { return userData; }

private:
    std::string name;
    void* userData = nullptr;
};

}  // namespace engine
