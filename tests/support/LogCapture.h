#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace testing_support {

/// Captures every log line while alive and restores the previous sink after.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    /// True when some line contains `text`.
    bool contains(const std::string& text) const;
    /// How many lines contain `text`.
    int count(const std::string& text) const;
    void clear();

private:
    mutable std::mutex mutex;
    std::vector<std::string> captured;
    engine::LogSink previous;
};

}  // namespace testing_support
