// A more-games service for the end-to-end cases, on 127.0.0.1 only:
//   e2e_more_games_server PORT_FILE
// binds a free port, writes it to PORT_FILE, and answers
//   GET /more.json  {"data":[{"name":"Jelly Jump","icon":"http://127.0.0.1:PORT/icon.png"}]}
//   GET /icon.png   a 114 x 114 PNG: green with white stripes, unlike the packaged icon
// until it is terminated (or after two minutes, so a lost server never lingers).
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "engine/image/Image.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void stopOnSignal(int) { stopRequested = 1; }

std::string stripedIcon() {
    const int side = 114;
    std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * side + x) * 4];
            const bool stripe = ((x + y) / 12) % 2 == 0;
            p[0] = stripe ? 255 : 30;
            p[1] = stripe ? 255 : 170;
            p[2] = stripe ? 255 : 60;
            p[3] = 255;
        }
    }
    engine::Image image;
    image.initWithRawData(rgba.data(), rgba.size(), side, side);
    std::vector<uint8_t> png = image.encodePng(false);
    return std::string(png.begin(), png.end());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PORT_FILE\n", argv[0]);
        return 2;
    }
    httplib::Server server;
    const std::string icon = stripedIcon();
    int port = 0;
    server.set_keep_alive_max_count(1);
    server.Get("/more.json", [&port](const httplib::Request&, httplib::Response& res) {
        const std::string base = "http://127.0.0.1:" + std::to_string(port);
        res.set_content(R"({"data":[{"name":"Jelly Jump","icon":")" + base + R"(/icon.png"}]})", "application/json");
    });
    server.Get("/icon.png", [&icon](const httplib::Request&, httplib::Response& res) {
        res.set_content(icon, "image/png");
    });
    port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        std::fprintf(stderr, "more-games server: cannot bind 127.0.0.1\n");
        return 1;
    }
    std::signal(SIGTERM, stopOnSignal);
    std::signal(SIGINT, stopOnSignal);
    // The signal only raises the flag; this thread stops the server.
    std::thread watcher([&server] {
        for (int i = 0; i < 2400 && !stopRequested; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        server.stop();
    });
    {
        const std::string partial = std::string(argv[1]) + ".part";
        std::ofstream(partial) << port << "\n";
        std::rename(partial.c_str(), argv[1]);  // the port file appears whole
    }
    server.listen_after_bind();
    watcher.join();
    return 0;
}
