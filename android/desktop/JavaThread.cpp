/*
 * Runs posted closures on one worker thread. One mutex guards the queue and both flags; posting
 * signals wake, and the worker signals idle once the queue has drained.
 */
#include "android/desktop/JavaThread.h"

#include <cassert>

namespace android {

// The worker is the last member declared, so the mutex, conditions and flags exist before run()
// touches them.
JavaThread::JavaThread() : worker([this] { run(); }) {}

JavaThread::~JavaThread() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    worker.join();
}

void JavaThread::post(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        tasks.push_back(std::move(task));
    }
    wake.notify_one();
}

void JavaThread::waitUntilIdle() {
    assert(std::this_thread::get_id() != worker.get_id());
    std::unique_lock<std::mutex> lock(mutex);
    idle.wait(lock, [this] { return tasks.empty() && !busy; });
}

void JavaThread::run() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !tasks.empty(); });
        if (tasks.empty()) break;  // stopping, with nothing left to run
        auto task = std::move(tasks.front());
        tasks.pop_front();
        busy = true;
        // Unlocked during the task so that it can post; busy keeps waitUntilIdle blocked although
        // the queue may be empty.
        lock.unlock();
        task();
        lock.lock();
        busy = false;
        if (tasks.empty()) idle.notify_all();
    }
    idle.notify_all();
}

}  // namespace android
