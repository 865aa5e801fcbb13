#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

#include <curl/curl.h>

#include "engine/core/EngineThread.h"
#include "engine/net/detail/HttpUrl.h"
#include "engine/net/detail/HttpWorker.h"

namespace engine {

namespace {
HttpClient* instance = nullptr;
unsigned lastSerial = 0;

void destroyAtExit() { HttpClient::destroyInstance(); }

float orDefault(float seconds, float fallback) { return seconds > 0.0f ? seconds : fallback; }

// A day is "never" for a game; the bound keeps the millisecond count in range.
constexpr float kLongestTimeout = 86400.0f;
}  // namespace

HttpClient* HttpClient::getInstance() {
    if (!instance) {
        static bool exitHookRegistered = false;
        if (!exitHookRegistered) {
            // The worker posts to the engine-thread queue, so that queue must
            // outlive the exit hook that joins the worker: touching it first
            // makes it be destroyed after the hook runs.
            runOnEngineThread([] {});
            std::atexit(destroyAtExit);
            exitHookRegistered = true;
        }
        instance = new HttpClient();
    }
    return instance;
}

void HttpClient::destroyInstance() {
    HttpClient* client = instance;
    // Cleared first: deliveries still queued for this client find no client.
    instance = nullptr;
    delete client;
}

HttpClient::HttpClient() : serial(++lastSerial) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    unsigned mySerial = serial;
    worker = std::make_unique<detail::HttpWorker>([mySerial](std::uint64_t id, detail::HttpResult result) {
        runOnEngineThread([mySerial, id, result = std::move(result)]() mutable {
            deliver(mySerial, id, result);
        });
    });
}

HttpClient::~HttpClient() {
    worker.reset();
    for (auto& [id, request] : inFlight) request->release();
    inFlight.clear();
    curl_global_cleanup();
}

void HttpClient::send(HttpRequest* request) {
    assert(request && "HttpClient::send needs a request");
    if (!request) return;
    request->retain();
    std::uint64_t id = nextId++;
    inFlight[id] = request;

    std::string why;
    if (!detail::checkHttpUrl(request->getUrl(), why)) {
        detail::HttpResult result;
        result.errorText = why;
        post(id, std::move(result));
        return;
    }
    if (!worker->isRunning()) {
        detail::HttpResult result;
        result.errorText = "HTTP worker unavailable";
        post(id, std::move(result));
        return;
    }
    detail::HttpJob job;
    job.id = id;
    job.url = request->getUrl();
    float connect = orDefault(request->getTimeoutForConnect(), orDefault(connectTimeout, kDefaultConnectTimeout));
    float read = orDefault(request->getTimeoutForRead(), orDefault(readTimeout, kDefaultReadTimeout));
    job.connectTimeoutMs = std::max(1L, std::lround(std::min(connect, kLongestTimeout) * 1000.0f));
    // curl measures stalls in whole seconds.
    job.readTimeoutSeconds = std::max(1L, static_cast<long>(std::ceil(std::min(read, kLongestTimeout))));
    job.maxBodySize = maxBodySize;
    worker->submit(std::move(job));
}

void HttpClient::post(std::uint64_t id, detail::HttpResult result) const {
    unsigned mySerial = serial;
    runOnEngineThread([mySerial, id, result = std::move(result)]() mutable { deliver(mySerial, id, result); });
}

void HttpClient::deliver(unsigned serial, std::uint64_t id, detail::HttpResult& result) {
    if (!instance || instance->serial != serial) return;
    HttpClient* client = instance;
    auto it = client->inFlight.find(id);
    if (it == client->inFlight.end()) return;
    HttpRequest* request = it->second;
    client->inFlight.erase(it);

    auto* response = new HttpResponse(request);
    response->setSucceed(result.succeed);
    response->setResponseCode(result.responseCode);
    response->setErrorBuffer(result.errorText);
    response->setResponseData(std::move(result.body));
    // A copy: the callback may replace itself or drop the last other
    // reference to its request.
    HttpRequest::Callback callback = request->getCallback();
    if (callback) callback(client, response);
    response->release();
    request->release();
}

}  // namespace engine
