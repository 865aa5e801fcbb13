#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace assetgen {

/// Writes files under the asset root and remembers every path it wrote, so that the generator can list them.
/// Thread-safe: pictures and sounds are written from worker threads.
class Output {
public:
    explicit Output(std::string root);

    /// Writes `bytes` to root + "/" + path, creating folders; a file whose bytes are unchanged is left alone.
    /// Returns false (and prints one line) when the file cannot be written.
    /// `touch` refreshes the time of an unchanged file (the build's stamp).
    bool write(const std::string& path, const std::string& bytes, bool touch = false);
    bool write(const std::string& path, const std::vector<unsigned char>& bytes);

    /// Every path written so far, sorted.
    std::vector<std::string> paths() const;
    const std::string& root() const { return rootDir; }
    bool failed() const;

private:
    std::string rootDir;
    mutable std::mutex mutex;
    std::set<std::string> written;
    bool anyFailure = false;
};

}  // namespace assetgen
