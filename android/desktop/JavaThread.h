#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace android {

/// One Java-side worker thread: runs posted tasks in order, one at a time, on
/// its own std::thread. This is where the desktop Java side calls the natives,
/// as a phone's camera and album threads would.
class JavaThread {
public:
    JavaThread();
    /// Runs the tasks still queued, then joins the thread.
    ~JavaThread();
    JavaThread(const JavaThread&) = delete;
    JavaThread& operator=(const JavaThread&) = delete;

    /// Queues a task. Safe from any thread, including the worker itself.
    void post(std::function<void()> task);
    /// Blocks until every task posted before the call has run. Not from the worker.
    void waitUntilIdle();
    std::thread::id id() const { return worker.get_id(); }

private:
    void run();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> tasks;
    bool busy = false;
    bool stopping = false;
    std::thread worker;
};

}  // namespace android
