#include "engine/net/detail/HttpWorker.h"

#include <algorithm>
#include <cmath>

#include <curl/curl.h>
#include <pthread.h>

namespace engine::detail {

struct HttpWorker::Transfer {
    HttpJob job;
    CURL* easy = nullptr;
    std::vector<char> body;
    bool overCap = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {
size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<HttpWorker::Transfer*>(user);
    size_t n = size * count;
    if (transfer->body.size() + n > transfer->job.maxBodySize) {
        transfer->overCap = true;
        // Any value other than n makes curl stop with CURLE_WRITE_ERROR.
        return 0;
    }
    transfer->body.insert(transfer->body.end(), data, data + n);
    return n;
}

std::string overCapText(size_t cap) { return "body larger than " + std::to_string(cap) + " bytes"; }
}  // namespace

HttpWorker::HttpWorker(Done done_) : done(std::move(done_)) {
    multi = curl_multi_init();
    if (multi) thread = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    if (multi) curl_multi_wakeup(static_cast<CURLM*>(multi));
    if (thread.joinable()) thread.join();
    for (Transfer* t : active) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi), t->easy);
        curl_easy_cleanup(t->easy);
        delete t;
    }
    active.clear();
    if (multi) curl_multi_cleanup(static_cast<CURLM*>(multi));
}

void HttpWorker::submit(HttpJob job) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        pending.push_back(std::move(job));
    }
    // A wake-up sent before the worker polls makes that poll return at once,
    // so a job queued between its check and its poll is not delayed.
    curl_multi_wakeup(static_cast<CURLM*>(multi));
}

void HttpWorker::run() {
    // Named for debuggers and for tests that check the thread is gone.
    pthread_setname_np(pthread_self(), kThreadName);
    auto* m = static_cast<CURLM*>(multi);
    for (;;) {
        std::vector<HttpJob> fresh;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stopping) return;
            fresh.swap(pending);
        }
        for (HttpJob& job : fresh) start(std::move(job));

        int running = 0;
        curl_multi_perform(m, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
            if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
        }
        // Wakes on socket activity, a curl timer, `submit` or the destructor.
        curl_multi_poll(m, nullptr, 0, 1000, nullptr);
    }
}

void HttpWorker::start(HttpJob job) {
    auto* t = new Transfer();
    t->job = std::move(job);
    t->easy = curl_easy_init();
    if (!t->easy) {
        HttpResult result;
        result.errorText = "cannot create a transfer";
        done(t->job.id, std::move(result));
        delete t;
        return;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, t->job.url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    // Signals would reach the whole process; time-outs work without them.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, t->job.connectTimeoutMs);
    // The read time-out is a stall limit: less than one byte a second for
    // that many seconds ends the transfer.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, t->job.readTimeoutSeconds);
    // Refuses a declared length over the cap before any body arrives; the
    // write callback catches undeclared (chunked, compressed) ones.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->job.maxBodySize));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "engine-http/1");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t);
    if (curl_multi_add_handle(static_cast<CURLM*>(multi), e) != CURLM_OK) {
        HttpResult result;
        result.errorText = "cannot start the transfer";
        done(t->job.id, std::move(result));
        curl_easy_cleanup(e);
        delete t;
        return;
    }
    active.push_back(t);
}

void HttpWorker::finish(void* easy, int code) {
    CURL* e = static_cast<CURL*>(easy);
    Transfer* t = nullptr;
    curl_easy_getinfo(e, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    active.erase(std::remove(active.begin(), active.end(), t), active.end());
    curl_multi_remove_handle(static_cast<CURLM*>(multi), e);

    HttpResult result;
    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    result.responseCode = status;
    auto curlCode = static_cast<CURLcode>(code);
    if (curlCode == CURLE_OK) {
        result.succeed = status >= 200 && status < 300;
        if (!result.succeed) result.errorText = "HTTP status " + std::to_string(status);
        result.body = std::move(t->body);
    } else if (t->overCap || curlCode == CURLE_FILESIZE_EXCEEDED) {
        result.errorText = overCapText(t->job.maxBodySize);
    } else if (t->errorBuffer[0]) {
        result.errorText = t->errorBuffer;
    } else {
        result.errorText = curl_easy_strerror(curlCode);
    }
    curl_easy_cleanup(e);
    std::uint64_t id = t->job.id;
    delete t;
    done(id, std::move(result));
}

}  // namespace engine::detail
