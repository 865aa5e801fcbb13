/*
 * Installs a log sink that appends to a list under a mutex, since lines may come from several
 * threads, and answers questions about that list.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    // The sink keeps a pointer to this object, so the object must stay in place until the
    // destructor swaps the sink back.
    previous = engine::setLogSink([this](const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex);
        captured.push_back(line);
    });
}

LogCapture::~LogCapture() { engine::setLogSink(std::move(previous)); }

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(mutex);
    return captured;
}

// Takes no lock itself: count() does, and the mutex is not recursive.
bool LogCapture::contains(const std::string& text) const { return count(text) > 0; }

int LogCapture::count(const std::string& text) const {
    std::lock_guard<std::mutex> lock(mutex);
    int n = 0;
    for (const auto& l : captured) {
        if (l.find(text) != std::string::npos) ++n;
    }
    return n;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(mutex);
    captured.clear();
}

}  // namespace testing_support
