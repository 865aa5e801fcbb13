/*
 * Runs the HTTP client against a small server on the loopback interface and checks what arrives in
 * the response callback. get() sends a request and wires its callback to an Outcome; the callback
 * runs when the test thread drains the engine-thread queue, mostly through pumpUntil(), so the
 * Outcome needs no lock. The server's handlers run on other threads: they count in the atomic
 * hits, and share pairArrivals, stalled and released under one mutex and condition variable.
 * Through these a test can tell that a request is really inside the server before it acts.
 */
#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/core/EngineThread.h"
#include "tests/support/ClosedPort.h"

namespace {

using testing_support::closedPort;

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using Clock = std::chrono::steady_clock;

/// What a callback saw.
struct Outcome {
    int calls = 0;
    bool succeed = false;
    long code = -1;
    std::string error;
    std::string body;
    std::string tag;
    HttpRequest* request = nullptr;
    std::thread::id thread;
};

/// Runs frames (drains the engine-thread queue) until `done` or 10 s.
bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        engine::drainEngineThreadTasks();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // One last drain catches a delivery queued during the final sleep. With a done that returns
    // false, the function simply runs frames for the full limit.
    engine::drainEngineThreadTasks();
    return done();
}

/// A listener that never accepts, with its one-entry backlog filled, so that
/// a new connection's handshake is dropped and only a time-out ends it.
class FullBacklogListener {
public:
    // The zero port in addr lets the system choose one, and getsockname() reads it back. On Linux
    // a backlog of 0 still queues one finished connection: the first filler takes that place and
    // the second finds the queue full.
    FullBacklogListener() {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener, 0);
        socklen_t len = sizeof addr;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        for (int i = 0; i < 2; ++i) {
            // Non-blocking, so that connect() returns at once and does not wait for a handshake
            // that may not finish.
            int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
            fillers.push_back(c);
        }
        // Let the first filler's handshake land in the accept queue.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~FullBacklogListener() {
        for (int c : fillers) ::close(c);
        ::close(listener);
    }
    int port = 0;

private:
    int listener = -1;
    std::vector<int> fillers;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The queue is shared by the process; a task left by an earlier test would otherwise run
        // in this test's frames.
        engine::discardEngineThreadTasks();
        server.Get("/hello", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content("hello, cupcake", "text/plain");
        });
        server.Get("/missing", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        server.Get(R"(/sized/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            ++hits;
            // set_content() declares the length up front, so the size is known from the header
            // before the body arrives.
            res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "application/octet-stream");
        });
        server.Get(R"(/chunked/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            ++hits;
            size_t total = std::stoul(req.matches[1]);
            // No length is declared here, so the size shows just as blocks arrive. The lambda
            // keeps sent between calls: /chunked/20000 sends four blocks of 4096 bytes, then 3616,
            // and calls done() as sent reaches 20000.
            res.set_chunked_content_provider("application/octet-stream",
                                             [total, sent = size_t(0)](size_t, httplib::DataSink& sink) mutable {
                                                 std::string block(std::min<size_t>(4096, total - sent), 'y');
                                                 sent += block.size();
                                                 sink.write(block.data(), block.size());
                                                 if (sent >= total) sink.done();
                                                 return true;
                                             });
        });
        server.Get("/to-file", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_redirect("file:///etc/hostname");
        });
        server.Get("/to-hello", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_redirect("/hello");
        });
        // Answers once two requests are inside the handler at the same time
        // (or after 5 s), saying whether they met.
        server.Get("/pair", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            std::unique_lock<std::mutex> lock(mutex);
            ++pairArrivals;
            changed.notify_all();
            // wait_for() gives up the mutex while it waits, which lets the second handler in. The
            // first arrival sees 1 and sleeps; the second raises the count to 2, wakes it, and
            // passes the condition at once.
            bool met = changed.wait_for(lock, std::chrono::seconds(5), [this] { return pairArrivals >= 2; });
            res.set_content(met ? "together" : "alone", "text/plain");
        });
        // Holds the connection without sending anything until released.
        server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex);
            // Counted before the wait, so a test can wait on changed until its request is held
            // here.
            ++stalled;
            changed.notify_all();
            changed.wait_for(lock, std::chrono::seconds(5), [this] { return released; });
            res.set_content("late", "text/plain");
        });
        // Binding comes before the thread starts, so the port is known when url() is first used.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serverThread = std::thread([this] { server.listen_after_bind(); });
        auto end = Clock::now() + std::chrono::seconds(5);
        while (!server.is_running() && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // A failed assertion here skips the test body but not TearDown(), which is why the thread
        // is checked with joinable() there.
        ASSERT_TRUE(server.is_running());
    }

    void TearDown() override {
        // The client goes first, so that it starts no more requests while the server shuts down.
        // release() then wakes a stalled handler, which could otherwise hold up the server's end
        // for up to 5 seconds. The join has to come before the members that the handlers use are
        // destroyed.
        HttpClient::destroyInstance();
        release();
        server.stop();
        if (serverThread.joinable()) serverThread.join();
        engine::discardEngineThreadTasks();
    }

    void release() {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    /// Sends a GET the way the game does (new, send, release) and records the
    /// callback into `out`.
    void get(const std::string& address, Outcome& out, const std::function<void(HttpRequest*)>& tune = {}) {
        // A new request carries one reference, which belongs to the caller. send() adds the
        // client's own, so release() below does not delete the request while it is in flight.
        auto* request = new HttpRequest();
        request->setRequestType(HttpRequest::Type::GET);
        request->setUrl(address);
        request->setTag("tag:" + address);
        // out is captured by reference, so it has to stay alive until the callback has run or the
        // client is destroyed.
        request->setResponseCallback([&out](HttpClient*, HttpResponse* response) {
            ++out.calls;
            out.succeed = response->isSucceed();
            out.code = response->getResponseCode();
            out.error = response->getErrorBuffer();
            out.body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
            out.tag = response->getHttpRequest()->getTag();
            out.request = response->getHttpRequest();
            out.thread = std::this_thread::get_id();
        });
        if (tune) tune(request);
        HttpClient::getInstance()->send(request);
        request->release();
        // Holds for rejected addresses as well: a failure found at once is still delivered in a
        // later frame.
        EXPECT_EQ(out.calls, 0) << "the callback ran inside send()";
    }

    httplib::Server server;
    std::thread serverThread;
    int port = 0;
    std::atomic<int> hits{0};
    // Guards pairArrivals, stalled and released. Handlers and tests wait on the same condition
    // variable for different conditions, so changes are announced with notify_all().
    std::mutex mutex;
    std::condition_variable changed;
    int pairArrivals = 0;
    int stalled = 0;
    bool released = false;
};

TEST_F(HttpClientTest, AGetSucceedsWithTheBodyOnTheEngineThread) {
    Outcome out;
    get(url("/hello"), out);
    ASSERT_TRUE(pumpUntil([&] { return out.calls > 0; }));
    EXPECT_EQ(out.calls, 1);
    EXPECT_TRUE(out.succeed);
    EXPECT_EQ(out.code, 200);
    EXPECT_EQ(out.error, "");
    EXPECT_EQ(out.body, "hello, cupcake");
    EXPECT_EQ(out.tag, "tag:" + url("/hello"));
    EXPECT_EQ(out.thread, std::this_thread::get_id());
    // Nothing more arrives later.
    pumpUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(out.calls, 1);
}

TEST_F(HttpClientTest, TheClientHoldsTheRequestOnlyUntilItsCallbackHasRun) {
    auto* request = new HttpRequest();
    request->setUrl(url("/hello"));
    unsigned countInCallback = 0;
    bool called = false;
    request->setResponseCallback([&](HttpClient*, HttpResponse* response) {
        called = true;
        // Ours, the client's and the response's.
        countInCallback = response->getHttpRequest()->getReferenceCount();
    });
    HttpClient::getInstance()->send(request);
    // One reference is ours and one the client's. The callback cannot have run yet, since this
    // thread has not drained the queue.
    EXPECT_EQ(request->getReferenceCount(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return called; }));
    EXPECT_EQ(countInCallback, 3u);
    EXPECT_EQ(request->getReferenceCount(), 1u);
    request->release();
}

TEST_F(HttpClientTest, A404IsAFailureWithTheCode) {
    Outcome out;
    get(url("/missing"), out);
    ASSERT_TRUE(pumpUntil([&] { return out.calls > 0; }));
    EXPECT_FALSE(out.succeed);
    EXPECT_EQ(out.code, 404);
    EXPECT_NE(out.error.find("404"), std::string::npos) << out.error;
}

TEST_F(HttpClientTest, TransportFailuresComeBackWithErrorText) {
    FullBacklogListener blackhole;
    struct Case {
        const char* what;
        std::string address;
        const char* errorPart;
    };
    const Case cases[] = {
        {"connection refused", "http://127.0.0.1:" + std::to_string(closedPort()) + "/x", "Couldn't connect"},
        {"connect time-out", "http://127.0.0.1:" + std::to_string(blackhole.port) + "/x", "Timeout"},
        {"https to a plain server", "https://127.0.0.1:" + std::to_string(port) + "/hello", "SSL"},
    };
    // Sized once before the first send: the callbacks hold references to the elements, and growing
    // the vector later could move them.
    std::vector<Outcome> outs(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        get(cases[i].address, outs[i], [](HttpRequest* r) { r->setTimeoutForConnect(1.0f); });
    }
    ASSERT_TRUE(pumpUntil([&] {
        for (const auto& o : outs) {
            if (o.calls == 0) return false;
        }
        return true;
    }));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(outs[i].calls, 1);
        EXPECT_FALSE(outs[i].succeed);
        EXPECT_EQ(outs[i].code, 0);
        EXPECT_NE(outs[i].error.find(cases[i].errorPart), std::string::npos) << outs[i].error;
        EXPECT_TRUE(outs[i].body.empty());
    }
}

TEST_F(HttpClientTest, AStalledTransferEndsAtTheReadTimeOut) {
    Outcome out;
    get(url("/stall"), out, [](HttpRequest* r) { r->setTimeoutForRead(1.0f); });
    // The handler holds for 5 seconds and the request allows 1. Were the read time-out ignored,
    // "late" would arrive as a success inside the 10 seconds of pumpUntil() and the next check
    // would fail.
    ASSERT_TRUE(pumpUntil([&] { return out.calls > 0; }));
    EXPECT_FALSE(out.succeed);
    EXPECT_FALSE(out.error.empty());
}

TEST_F(HttpClientTest, BodiesOverTheCapFailCleanly) {
    struct Case {
        const char* what;
        size_t cap;
        std::string path;
        bool succeeds;
    };
    const size_t kDefault = HttpClient::kDefaultMaxBodySize;
    // The cap is inclusive: 1024 bytes pass under a cap of 1024 and 1025 do not. /chunked/20000
    // goes over with its first block of 4096 bytes, though no length was declared.
    const Case cases[] = {
        {"declared length over", 1024, "/sized/1025", false},
        {"chunked over", 1024, "/chunked/20000", false},
        {"exactly the cap", 1024, "/sized/1024", true},
        {"chunked exactly the cap", 8192, "/chunked/8192", true},
        {"over the default cap", kDefault, "/sized/" + std::to_string(kDefault + 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HttpClient::getInstance()->setMaxBodySize(c.cap);
        Outcome out;
        get(url(c.path), out);
        ASSERT_TRUE(pumpUntil([&] { return out.calls > 0; }));
        EXPECT_EQ(out.succeed, c.succeeds) << out.error;
        if (c.succeeds) {
            EXPECT_EQ(out.body.size(), c.cap);
        } else {
            EXPECT_EQ(out.error, "body larger than " + std::to_string(c.cap) + " bytes");
            // What arrived before the limit is dropped and not handed over as a partial body.
            EXPECT_TRUE(out.body.empty());
        }
    }
}

TEST_F(HttpClientTest, NonHttpOrMalformedAddressesFailAtOnceWithoutIo) {
    // The process id keeps runs at the same time from sharing the file. The file really exists, so
    // a followed file address would show up as a non-empty body.
    auto file = std::filesystem::temp_directory_path() / ("http_client_test_" + std::to_string(::getpid()));
    std::ofstream(file) << "secret";
    // In order: an empty address, three schemes other than http, no scheme, no host, a raw space
    // in the path, and plain words.
    const std::string cases[] = {
        "",
        "file://" + file.string(),
        "ftp://127.0.0.1:" + std::to_string(port) + "/hello",
        "gopher://127.0.0.1:" + std::to_string(port) + "/hello",
        "127.0.0.1:" + std::to_string(port) + "/hello",
        "http://",
        "http://127.0.0.1:" + std::to_string(port) + "/hel lo",
        "not a url",
    };
    for (const auto& address : cases) {
        SCOPED_TRACE(address);
        Outcome out;
        get(address, out);
        // Reported in the very next frame: nothing was waited for.
        engine::drainEngineThreadTasks();
        // A single drain is enough just if the failure was queued before send() returned.
        EXPECT_EQ(out.calls, 1);
        EXPECT_FALSE(out.succeed);
        EXPECT_EQ(out.code, 0);
        EXPECT_FALSE(out.error.empty());
        EXPECT_TRUE(out.body.empty());
        EXPECT_EQ(out.tag, "tag:" + address);
    }
    // The addresses with a port point at the live server, so a request sent after all could raise
    // hits.
    EXPECT_EQ(hits.load(), 0);
    std::filesystem::remove(file);
}

TEST_F(HttpClientTest, RedirectsFollowOnlyToHttp) {
    Outcome toFile;
    Outcome toHello;
    get(url("/to-file"), toFile);
    get(url("/to-hello"), toHello);
    ASSERT_TRUE(pumpUntil([&] { return toFile.calls > 0 && toHello.calls > 0; }));
    EXPECT_FALSE(toFile.succeed);
    EXPECT_FALSE(toFile.error.empty());
    EXPECT_TRUE(toFile.body.empty());
    EXPECT_TRUE(toHello.succeed);
    EXPECT_EQ(toHello.body, "hello, cupcake");
}

TEST_F(HttpClientTest, TwoRequestsInFlightBothComplete) {
    Outcome first;
    Outcome second;
    get(url("/pair"), first);
    get(url("/pair"), second);
    ASSERT_TRUE(pumpUntil([&] { return first.calls > 0 && second.calls > 0; }));
    EXPECT_TRUE(first.succeed);
    EXPECT_TRUE(second.succeed);
    // Both were inside the server at once, so neither waited for the other.
    EXPECT_EQ(first.body, "together");
    // This check alone would not show overlap: with one request at a time the first would answer
    // "alone" after 5 seconds, and the second would then find pairArrivals at 2 and still answer
    // "together".
    EXPECT_EQ(second.body, "together");
}

TEST_F(HttpClientTest, ACallbackMaySendTheNextRequest) {
    Outcome second;
    bool firstDone = false;
    auto* request = new HttpRequest();
    request->setUrl(url("/hello"));
    request->setResponseCallback([&](HttpClient* client, HttpResponse*) {
        firstDone = true;
        auto* next = new HttpRequest();
        next->setUrl(url("/missing"));
        next->setResponseCallback([&](HttpClient*, HttpResponse* response) {
            ++second.calls;
            second.code = response->getResponseCode();
        });
        client->send(next);
        next->release();
        // A send from inside a callback must not deliver there and then; the second callback comes
        // from a later drain or a later task.
        EXPECT_EQ(second.calls, 0);
    });
    HttpClient::getInstance()->send(request);
    request->release();
    ASSERT_TRUE(pumpUntil([&] { return second.calls > 0; }));
    EXPECT_TRUE(firstDone);
    EXPECT_EQ(second.code, 404);
}

TEST_F(HttpClientTest, ShuttingDownWithRequestsInFlightIsSafeAndSilent) {
    // Three states at shutdown: held by the server, finished with its delivery queued, and refused
    // at once. None of them may call back after destroyInstance().
    Outcome stalledOut;
    Outcome finishedOut;
    Outcome rejectedOut;
    get(url("/stall"), stalledOut);
    get(url("/hello"), finishedOut);
    get("file:///etc/hostname", rejectedOut);
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [this] { return stalled >= 1; }));
    }
    // Let the quick one finish on the worker so that its delivery is queued
    // for a frame that comes only after the shutdown.
    auto end = Clock::now() + std::chrono::seconds(10);
    while (hits.load() < 1 && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // /stall leaves hits alone, so 1 means that /hello was reached. No frame runs in this stretch,
    // which keeps the deliveries in the queue.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    HttpClient::destroyInstance();
    release();
    pumpUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(stalledOut.calls, 0);
    EXPECT_EQ(finishedOut.calls, 0);
    EXPECT_EQ(rejectedOut.calls, 0);

    // A new client works after the old one is gone.
    Outcome again;
    get(url("/hello"), again);
    ASSERT_TRUE(pumpUntil([&] { return again.calls > 0; }));
    EXPECT_TRUE(again.succeed);
}

/// True while a thread named like the client's worker exists in this process.
bool workerThreadAlive() {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        // A thread can end between the listing and this open; name then stays empty and does not
        // match.
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name == "engine-http") return true;
    }
    return false;
}

TEST_F(HttpClientTest, ExitingWithRequestsInFlightIsSafe) {
    // A plain fork copies just the calling thread, so the fixture's server thread would be missing
    // in the child. This style runs the test binary again for the child, with SetUp() and a server
    // of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Code 3 is the expected end. 4 means that the worker outlived the client's exit hook, and 5
    // that it was not running before the exit, in which case the check for 4 would prove nothing.
    EXPECT_EXIT(
        {
            // Registered before the client's own exit hook, so it runs after it.
            std::atexit([] {
                if (workerThreadAlive()) std::_Exit(4);
            });
            Outcome out;
            get(url("/stall"), out);
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait_for(lock, std::chrono::seconds(10), [this] { return stalled >= 1; });
            lock.unlock();
            if (!workerThreadAlive()) std::_Exit(5);
            // The client was never destroyed: the exit hook must stop it.
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}

}  // namespace
