#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace hosts {

/// Takes over the engine's log sink while alive: keeps every line (for the
/// script's log expectations and the failure report) and echoes it to a stream.
/// Lines come from the engine thread and from workers, so it is guarded.
class HostLog {
public:
    /// Echoes to `echo` (not owned; null echoes nothing).
    explicit HostLog(std::FILE* echo);
    ~HostLog();
    HostLog(const HostLog&) = delete;
    HostLog& operator=(const HostLog&) = delete;

    /// Lines written so far; a mark for `containsSince`.
    size_t size() const;
    /// True when a line from index `from` on contains `text`.
    bool containsSince(size_t from, const std::string& text) const;
    /// The last `n` lines, oldest first.
    std::vector<std::string> lastLines(size_t n) const;

private:
    void add(const std::string& line);

    mutable std::mutex mutex;
    std::vector<std::string> lines;
    std::FILE* echo = nullptr;
};

}  // namespace hosts
