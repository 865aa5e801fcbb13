#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

/// One asynchronous GET for `HttpClient::send`. Set everything before sending;
/// the client retains the request until its callback has run.
class HttpRequest : public Ref {
public:
    enum class Type { GET };
    /// Called on the engine thread in a frame after `send`, with the response
    /// (valid for the call only; retain it to keep it).
    using Callback = std::function<void(HttpClient* client, HttpResponse* response)>;

    /// A new request owned by the caller (count 1).
    HttpRequest() = default;
    /// An auto-released request.
    static HttpRequest* create() { return createInit<HttpRequest>(); }
    bool init() { return true; }

    void setRequestType(Type value) { type = value; }
    Type getRequestType() const { return type; }
    /// Only http:// and https:// addresses are fetched; anything else fails.
    void setUrl(const std::string& value) { url = value; }
    const std::string& getUrl() const { return url; }
    /// A free label handed back with the response.
    void setTag(const std::string& value) { tag = value; }
    const std::string& getTag() const { return tag; }
    void setResponseCallback(Callback value) { callback = std::move(value); }
    const Callback& getCallback() const { return callback; }
    /// Not owned, never touched by the client.
    void setUserData(void* value) { userData = value; }
    void* getUserData() const { return userData; }
    /// Seconds to establish the connection; ≤ 0 uses the client's setting.
    void setTimeoutForConnect(float seconds) { connectTimeout = seconds; }
    float getTimeoutForConnect() const { return connectTimeout; }
    /// Seconds the transfer may stall without data; ≤ 0 uses the client's setting.
    void setTimeoutForRead(float seconds) { readTimeout = seconds; }
    float getTimeoutForRead() const { return readTimeout; }

private:
    Type type = Type::GET;
    std::string url;
    std::string tag;
    Callback callback;
    void* userData = nullptr;
    float connectTimeout = 0.0f;
    float readTimeout = 0.0f;
};

}  // namespace engine
