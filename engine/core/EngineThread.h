#pragma once

#include <functional>

namespace engine {

/// Queues a task for the engine thread. Safe from any thread; the task runs
/// at the start of a later frame (the director drains the queue first thing
/// in `mainLoop`), never inside this call.
void runOnEngineThread(std::function<void()> task);

/// Runs the tasks queued before this call, in order. Tasks queued while
/// draining wait for the next drain. Engine thread only.
void drainEngineThreadTasks();

/// Drops queued tasks without running them (tests, shutdown).
void discardEngineThreadTasks();

}  // namespace engine
