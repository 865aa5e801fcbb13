#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/detail/HttpJob.h"

namespace engine::detail {

/// One thread driving every transfer through a libcurl multi handle.
class HttpWorker {
public:
    /// The worker thread's name (at most 15 characters).
    static constexpr const char* kThreadName = "engine-http";

    /// Called on the worker thread once per finished job (never for jobs
    /// abandoned by the destructor).
    using Done = std::function<void(std::uint64_t id, HttpResult result)>;

    explicit HttpWorker(Done done);
    /// Abandons queued and running transfers and joins the thread.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    /// False when the worker could not start (no multi handle).
    bool isRunning() const { return multi != nullptr; }
    /// Queues `job`; safe from any thread.
    void submit(HttpJob job);

    /// One running transfer (defined in the .cpp).
    struct Transfer;

private:
    void run();
    void start(HttpJob job);
    void finish(void* easy, int code);

    Done done;
    void* multi = nullptr;
    std::mutex mutex;
    std::vector<HttpJob> pending;
    bool stopping = false;
    std::vector<Transfer*> active;
    std::thread thread;
};

}  // namespace engine::detail
