#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "framework/SingleTon.h"

namespace engine {
class HttpClient;
class HttpRequest;
class HttpResponse;
}  // namespace engine

/// Fetches the icon of the more-games promotion: the Java side names a JSON
/// document, the document names icon addresses, one icon is fetched and
/// posted as "kMoreGameLoadSucceed" with the decoded image as the object.
/// Keeps no state: every `loadIcon` runs a fresh exchange to its end, nothing
/// is cached or retried, and every failure ends the exchange with one log line.
///
/// The reply and the icon come from outside and are treated as untrusted: the
/// bodies are read by their length and capped, text from them is logged only
/// through fixed formats with control bytes escaped, the document is parsed
/// with a nesting limit, and an icon address is fetched only when it is http
/// or https.
class MoreGameLoader : public SingleTon<MoreGameLoader> {
public:
    static constexpr const char* kLoadSucceedNotification = "kMoreGameLoadSucceed";
    static constexpr const char* kDocumentTag = "Get_MoreGame";
    static constexpr const char* kIconTag = "Get_CCImage";
    static constexpr float kConnectTimeout = 30.0f;
    /// Larger documents are dropped unread.
    static constexpr std::size_t kMaxDocumentSize = 64 * 1024;
    /// A log line shows at most this many bytes of the document (or of any
    /// outside text), then its length; bytes that are not printable ASCII as \xNN.
    static constexpr std::size_t kMaxLoggedBytes = 300;
    /// Larger icon bodies are dropped undecoded.
    static constexpr std::size_t kMaxIconSize = 1024 * 1024;
    /// Documents nested deeper than this are refused.
    static constexpr int kMaxJsonDepth = 64;
    /// An icon wider or taller than this is refused from its header, undecoded.
    static constexpr int kMaxIconSide = 1024;

    /// Starts an exchange: the document's address from the Java side, then a
    /// GET tagged "Get_MoreGame" with a 30 s connect time-out. An empty
    /// address is sent as well; the client then reports the failure.
    void loadIcon();
    /// The callback of both requests, on the engine thread. For the document:
    /// picks an icon address and GETs it tagged "Get_CCImage". For the icon:
    /// decodes it and posts the notification, also when decoding failed (the
    /// image then has no pixels).
    void httpRequestFinish(engine::HttpClient* client, engine::HttpResponse* response);
    /// The value of the first member named `key` of each node at the second
    /// level of `json` (the root's members are the first; objects and arrays
    /// are walked alike, so `key` sits at the third level), one of them picked by
    /// `engine::arc4random()` when there are several; "" (and one log line) for
    /// text that is not JSON, nests deeper than kMaxJsonDepth, has no such
    /// member or whose picked value is empty.
    std::string getResultbyJsonKey(const std::string& json, const std::string& key);

    /// Sees every request just before it is sent (tests check what goes out).
    void setSendObserver(std::function<void(engine::HttpRequest*)> observer) { sendObserver = std::move(observer); }

private:
    friend class SingleTon<MoreGameLoader>;
    MoreGameLoader() = default;
    virtual ~MoreGameLoader() = default;

    void sendGet(const std::string& url, const std::string& tag);
    void onDocument(const char* data, std::size_t size);
    void onIcon(const char* data, std::size_t size);

    std::function<void(engine::HttpRequest*)> sendObserver;
};
