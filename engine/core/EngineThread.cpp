/*
 * Hands work from any thread to the engine thread through one mutex-guarded queue.
 */
#include "engine/core/EngineThread.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {
std::mutex& queueMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void runOnEngineThread(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(queueMutex());
    queue().push_back(std::move(task));
}

void drainEngineThreadTasks() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(queueMutex());
        // The whole queue is taken under the lock and run outside it, so a task may queue another
        // without deadlocking on the mutex.
        batch.swap(queue());
    }
    for (auto& task : batch) task();
}

void discardEngineThreadTasks() {
    std::lock_guard<std::mutex> lock(queueMutex());
    queue().clear();
}

}  // namespace engine
