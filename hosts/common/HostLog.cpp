/*
 * Records engine log lines in memory and optionally echoes them. The constructor installs a sink
 * that feeds add, and one mutex guards both writing and the queries.
 */
#include "hosts/common/HostLog.h"

#include "engine/base/Log.h"

namespace hosts {

HostLog::HostLog(std::FILE* echoStream) : echo(echoStream) {
    engine::setLogSink([this](const std::string& line) { add(line); });
}

// The sink captures this, so it has to be removed before the members are destroyed.
HostLog::~HostLog() { engine::setLogSink({}); }

void HostLog::add(const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex);
    lines.push_back(line);
    if (echo) {
        std::fprintf(echo, "%s\n", line.c_str());
        // Flushed per line so that the echo is complete even if the process dies abruptly.
        std::fflush(echo);
    }
}

size_t HostLog::size() const {
    std::lock_guard<std::mutex> lock(mutex);
    return lines.size();
}

bool HostLog::containsSince(size_t from, const std::string& text) const {
    std::lock_guard<std::mutex> lock(mutex);
    for (size_t i = from; i < lines.size(); ++i) {
        if (lines[i].find(text) != std::string::npos) return true;
    }
    return false;
}

std::vector<std::string> HostLog::lastLines(size_t n) const {
    std::lock_guard<std::mutex> lock(mutex);
    // The comparison avoids unsigned wrap-around: with 3 lines and n = 5 the result starts at 0
    // and holds all 3.
    size_t first = lines.size() > n ? lines.size() - n : 0;
    return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end());
}

}  // namespace hosts
