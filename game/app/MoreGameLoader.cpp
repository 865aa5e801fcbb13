#include "game/app/MoreGameLoader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/image/Image.h"
#include "engine/input/NotificationCenter.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "framework/SystemFunctionManager.h"
#include "framework/ZBSystemFunction.h"
#include "game/app/MoreGameUrl.h"

// The game's own operation of the framework's class; it replaces the
// framework's weak stand-in. It lives here because this file is always linked
// (the title screen starts the loader).
void ZBSystemFunction::endSession() {
    engine::log("%s", "virtual void ZBSystemFunction::endSession()");
    SystemFunctionManager::getInstance()->endSession();
}

namespace {

/// `text` for a log line: its first kMaxLoggedBytes bytes, followed by "... (N
/// bytes)" when there are more, each byte that is not printable ASCII as
/// \xNN, so outside text can neither break the line, nor hide in it, nor
/// flood the log.
std::string printable(const std::string& text) {
    std::string out;
    const size_t shown = std::min(text.size(), MoreGameLoader::kMaxLoggedBytes);
    out.reserve(shown + 32);
    for (size_t i = 0; i < shown; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c >= 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

bool hasPrefixIgnoringCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= text.size()) return false;
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool isWebAddress(const std::string& url) {
    return hasPrefixIgnoringCase(url, "http://") || hasPrefixIgnoringCase(url, "https://");
}

/// One member of a second-level node: its name ("" inside an array) and its
/// value read as a string ("" for null, objects and arrays).
struct Member {
    std::string name;
    std::string value;
};

/// Collects, while the document is parsed, the members of every second-level
/// node in document order, duplicates included (a map-based tree would keep
/// only one "icon" and lose the order). Refuses nesting deeper than the limit.
class SecondLevelCollector {
public:
    using json = nlohmann::json;

    explicit SecondLevelCollector(int maxDepth) : maxDepth(maxDepth) {}

    // One entry for each object or array opened at level 2, including those that stay empty.
    std::vector<std::vector<Member>> nodes;
    bool tooDeep = false;

    bool null() { return scalar(""); }
    bool boolean(bool b) { return scalar(b ? "true" : "false"); }
    bool number_integer(json::number_integer_t n) { return scalar(std::to_string(n)); }
    bool number_unsigned(json::number_unsigned_t n) { return scalar(std::to_string(n)); }
    // Keeps the number as written in the document, so 1.50 isn't reformatted.
    bool number_float(json::number_float_t, const json::string_t& text) { return scalar(text); }
    bool string(json::string_t& s) { return scalar(s); }
    bool binary(json::binary_t&) { return scalar(""); }
    bool start_object(std::size_t) { return open(true); }
    bool start_array(std::size_t) { return open(false); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(json::string_t& k) {
        // Held until the value that follows takes it; the next key overwrites it.
        pendingKey = k;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    /// The level a value starting now has: the root is level 0, its members
    /// level 1, the nodes under those level 2 and their members level 3.
    int levelOfNext() const { return static_cast<int>(openIsObject.size()); }
    std::string nameOfNext() const { return !openIsObject.empty() && openIsObject.back() ? pendingKey : ""; }

    bool scalar(const std::string& text) {
        // In {"games":{"a":{"icon":"x"}}} the root is level 0, the value of "games" level 1, that
        // of "a" level 2 and "x" level 3, so icon/x is stored. Level 3 is reached only inside a
        // level 2 container, so `nodes` can't be empty here.
        if (levelOfNext() == 3) nodes.back().push_back({nameOfNext(), text});
        return true;
    }
    bool open(bool isObject) {
        const int level = levelOfNext();
        // Levels count from 0, so a limit of 64 admits 64 nested containers and stops at the 65th.
        if (level >= maxDepth) {
            tooDeep = true;
            return false;
        }
        if (level == 2) nodes.emplace_back();
        // A container still takes its place among the members, with an empty value; what it holds
        // lies deeper and is skipped. The name is read before the push below, while the parent is
        // still on top.
        if (level == 3) nodes.back().push_back({nameOfNext(), ""});
        openIsObject.push_back(isObject);
        return true;
    }
    bool close() {
        openIsObject.pop_back();
        return true;
    }

    int maxDepth;
    // One flag for each container still open, true for an object. Its size is the current level,
    // and its last flag tells whether the next value has a name.
    std::vector<bool> openIsObject;
    std::string pendingKey;
};

}  // namespace

void MoreGameLoader::loadIcon() {
    std::string url = MoreGameUrl().getMoreGameUrl();
    engine::log("QD====>loading icon url :: %s", printable(url).c_str());
    sendGet(url, kDocumentTag);
}

void MoreGameLoader::sendGet(const std::string& url, const std::string& tag) {
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(url);
    request->setTag(tag);
    request->setResponseCallback(
        [this](engine::HttpClient* client, engine::HttpResponse* response) { httpRequestFinish(client, response); });
    request->setTimeoutForConnect(kConnectTimeout);
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setTimeoutForConnect(kConnectTimeout);
    if (sendObserver) sendObserver(request);
    client->send(request);
    // Gives up the reference that came from `new`; the request isn't used here afterwards.
    request->release();
}

void MoreGameLoader::httpRequestFinish(engine::HttpClient*, engine::HttpResponse* response) {
    engine::log("QD====>loading finshed!");
    if (!response) return;
    if (!response->isSucceed()) {
        engine::log("error is here %s", printable(response->getErrorBuffer()).c_str());
        return;
    }
    engine::HttpRequest* request = response->getHttpRequest();
    // Without a request the tag is empty, matches neither step, and the reply is ignored.
    const std::string tag = request ? request->getTag() : std::string();
    const std::vector<char>* body = response->getResponseData();
    const char* data = body ? body->data() : nullptr;
    const std::size_t size = body ? body->size() : 0;
    if (tag == kDocumentTag) {
        onDocument(data, size);
    } else if (tag == kIconTag) {
        onIcon(data, size);
    }
}

void MoreGameLoader::onDocument(const char* data, std::size_t size) {
    if (size == 0) {
        engine::log("ResponseData is null");
        return;
    }
    if (size > kMaxDocumentSize) {
        engine::log("more games: a document of %zu bytes is over the limit of %zu, dropped", size, kMaxDocumentSize);
        return;
    }
    // The body carries no terminating zero, so the string is built from its length.
    const std::string text(data, size);
    engine::log("recieve data is %s", printable(text).c_str());
    const std::string address = getResultbyJsonKey(text, "icon");
    // Empty when the text didn't parse, no node has an "icon", or the chosen icon's value is
    // itself empty.
    if (address.empty()) return;
    engine::log("icon url is %s", printable(address).c_str());
    if (!isWebAddress(address)) {
        engine::log("more games: the icon address is not http or https, not fetched");
        return;
    }
    sendGet(address, kIconTag);
}

void MoreGameLoader::onIcon(const char* data, std::size_t size) {
    if (size == 0) {
        engine::log("ResponseData is null");
        return;
    }
    if (size > kMaxIconSize) {
        engine::log("more games: an icon of %zu bytes is over the limit of %zu, dropped", size, kMaxIconSize);
        return;
    }
    auto* image = new engine::Image();
    // A larger icon is refused from its header (the decoder's log line says
    // why), so a small body cannot claim a huge picture and have it allocated.
    image->initWithImageData(reinterpret_cast<const uint8_t*>(data), size, kMaxIconSide,
                             static_cast<int64_t>(kMaxIconSide) * kMaxIconSide);
    // Posted also without pixels; the observers keep the icon they show then.
    engine::NotificationCenter::getInstance()->postNotification(kLoadSucceedNotification, image);
    image->autorelease();
}

std::string MoreGameLoader::getResultbyJsonKey(const std::string& json, const std::string& key) {
    SecondLevelCollector collector(kMaxJsonDepth);
    const bool parsed = nlohmann::json::sax_parse(json, &collector);
    if (collector.tooDeep) {
        engine::log("more games: the document nests deeper than %d levels, ignored", kMaxJsonDepth);
        return "";
    }
    if (!parsed) {
        engine::log("more games: the document is not JSON, ignored");
        return "";
    }
    std::vector<std::string> candidates;
    for (const std::vector<Member>& node : collector.nodes) {
        for (const Member& member : node) {
            engine::log("the json level %s", printable(member.name).c_str());
            if (member.name == key) {
                candidates.push_back(member.value);
                break;
            }
        }
    }
    if (candidates.empty()) {
        engine::log("more games: the document has no \"%s\" member at the third level, ignored", printable(key).c_str());
        return "";
    }
    const std::string& picked =
        candidates.size() == 1 ? candidates[0] : candidates[engine::arc4random() % candidates.size()];
    if (picked.empty()) engine::log("more games: the document's \"%s\" is empty, ignored", printable(key).c_str());
    return picked;
}
