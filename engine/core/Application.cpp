/*
 * Keeps one pointer to the live application object, set on construction and cleared on
 * destruction.
 */
#include "engine/core/Application.h"

#include <cassert>

namespace engine {

namespace {
Application* current = nullptr;
}

Application::Application() {
    assert(!current && "one application object per process");
    current = this;
}

Application::~Application() {
    // With asserts compiled out, a later object may own the pointer by now.
    if (current == this) current = nullptr;
}

Application* Application::getInstance() { return current; }

}  // namespace engine
