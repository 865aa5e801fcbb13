#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/net/HttpRequest.h"

namespace engine {

/// The outcome of one request, made by the client on the engine thread.
class HttpResponse : public Ref {
public:
    /// Retains `request` for the response's life.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return request; }
    /// True when the transfer completed and the status was 2xx.
    bool isSucceed() const { return succeed; }
    /// The HTTP status, 0 when no response arrived.
    long getResponseCode() const { return responseCode; }
    /// Why it failed, empty on success.
    const char* getErrorBuffer() const { return errorText.c_str(); }
    /// The body bytes (not NUL-terminated); empty when the transfer failed.
    std::vector<char>* getResponseData() { return &body; }

    void setSucceed(bool value) { succeed = value; }
    void setResponseCode(long value) { responseCode = value; }
    void setErrorBuffer(const std::string& value) { errorText = value; }
    void setResponseData(std::vector<char> value) { body = std::move(value); }

private:
    HttpRequest* request = nullptr;
    bool succeed = false;
    long responseCode = 0;
    std::string errorText;
    std::vector<char> body;
};

}  // namespace engine
