/*
 * Keeps the current context in a per-thread pointer, cleared when that context dies, and takes
 * serials from an atomic counter starting at 1.
 */
#include "engine/render/GLContext.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextSerial{1};
thread_local GLContext* currentContext = nullptr;
}  // namespace

GLContext::GLContext() : serial(nextSerial.fetch_add(1)) {}

GLContext::~GLContext() {
    if (currentContext == this) currentContext = nullptr;
}

GLContext* GLContext::getCurrent() { return currentContext; }

void GLContext::markCurrent() { currentContext = this; }

}  // namespace engine
