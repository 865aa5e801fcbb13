#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

namespace detail {
class HttpWorker;
struct HttpResult;
}  // namespace detail

/// Asynchronous HTTP GET. Transfers run on one worker thread (several at once);
/// every request's callback runs exactly once, on the engine thread, in a frame
/// after `send` — also for an address that fails at once. After
/// `destroyInstance` no callback runs. Engine thread only.
class HttpClient {
public:
    static constexpr std::size_t kDefaultMaxBodySize = 4u * 1024u * 1024u;
    static constexpr float kDefaultConnectTimeout = 30.0f;
    static constexpr float kDefaultReadTimeout = 60.0f;

    static HttpClient* getInstance();
    /// Abandons the transfers in flight (their callbacks never run), joins the
    /// worker and deletes the client. Also runs at process exit.
    static void destroyInstance();

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts `request` (retained until its callback has run). Never calls back
    /// inside this call.
    void send(HttpRequest* request);

    /// Seconds, for requests that set none; 30 by default, ≤ 0 restores it.
    void setTimeoutForConnect(float seconds) { connectTimeout = seconds; }
    float getTimeoutForConnect() const { return connectTimeout; }
    /// Seconds a transfer may stall without data, for requests that set none;
    /// 60 by default, ≤ 0 restores it.
    void setTimeoutForRead(float seconds) { readTimeout = seconds; }
    float getTimeoutForRead() const { return readTimeout; }
    /// Longer bodies fail with an error text; 4 MiB by default. Applies to later sends.
    void setMaxBodySize(std::size_t bytes) { maxBodySize = bytes; }
    std::size_t getMaxBodySize() const { return maxBodySize; }

private:
    HttpClient();
    ~HttpClient();

    static void deliver(unsigned serial, std::uint64_t id, detail::HttpResult& result);
    void post(std::uint64_t id, detail::HttpResult result) const;

    unsigned serial = 0;
    std::uint64_t nextId = 1;
    float connectTimeout = kDefaultConnectTimeout;
    float readTimeout = kDefaultReadTimeout;
    std::size_t maxBodySize = kDefaultMaxBodySize;
    // Requests whose callback is still due, by transfer id. Touched only on
    // the engine thread; the worker sees plain copies of what it needs.
    std::map<std::uint64_t, HttpRequest*> inFlight;
    std::unique_ptr<detail::HttpWorker> worker;
};

}  // namespace engine
