/*
 * Decides whether an address may be fetched: libcurl's parser splits it, and it passes only with
 * an http or https scheme and a host. A refusal puts a short reason in `why`; success leaves it
 * untouched.
 */
#include "engine/net/detail/HttpUrl.h"

#include <curl/curl.h>

namespace engine::detail {

bool checkHttpUrl(const std::string& url, std::string& why) {
    if (url.empty()) {
        why = "empty URL";
        return false;
    }
    // curl reads c_str() up to the first NUL, so without this test only the part before it would
    // be checked.
    if (url.find('\0') != std::string::npos) {
        why = "malformed URL";
        return false;
    }
    CURLU* parsed = curl_url();
    if (!parsed) {
        why = "out of memory";
        return false;
    }
    bool ok = false;
    char* scheme = nullptr;
    char* host = nullptr;
    // Without CURLU_GUESS_SCHEME an address without a scheme is malformed,
    // which keeps "example.com/x" from being fetched as something else.
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        why = "malformed URL";
    } else if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK || !scheme) {
        why = "malformed URL";
    } else if (std::string(scheme) != "http" && std::string(scheme) != "https") {
        why = "unsupported URL scheme \"" + std::string(scheme) + "\" (only http and https)";
    } else if (curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK || !host || !*host) {
        why = "URL without a host";
    } else {
        ok = true;
    }
    // Both outcomes end here; curl_free accepts the null of a part never fetched.
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return ok;
}

}  // namespace engine::detail
