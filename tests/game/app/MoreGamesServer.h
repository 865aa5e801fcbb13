#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace testing_support {

/// A more-games service on 127.0.0.1 for one test: answers GET /doc with the
/// document and GET /icon.png (and /icon/<anything>) with the icon body, and
/// counts the requests by path. Bodies may be changed at any time.
class MoreGamesServer {
public:
    MoreGamesServer() {
        server.Get("/doc", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex);
            ++hits[req.path];
            res.set_content(document, "application/json");
        });
        server.Get(R"(/icon.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex);
            ++hits[req.path];
            res.set_content(icon, "image/png");
        });
        // One request per connection, so that stopping never waits for an idle keep-alive.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server.is_running() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~MoreGamesServer() {
        server.stop();
        if (thread.joinable()) thread.join();
    }

    bool isRunning() { return server.is_running(); }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    void setDocument(const std::string& body) {
        std::lock_guard<std::mutex> lock(mutex);
        document = body;
    }
    void setIcon(const std::string& body) {
        std::lock_guard<std::mutex> lock(mutex);
        icon = body;
    }
    int hitsOf(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex);
        return hits[path];
    }
    int iconHits() {
        std::lock_guard<std::mutex> lock(mutex);
        int n = 0;
        for (const auto& [path, count] : hits) {
            if (path.rfind("/icon", 0) == 0) n += count;
        }
        return n;
    }

private:
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::string document;
    std::string icon;
    std::map<std::string, int> hits;
};

}  // namespace testing_support
