/*
 * Stores generated files under one root and keeps a sorted set of the paths handed to it, for
 * listing afterwards. The byte-vector overload forwards to the string one, which records the path,
 * compares an existing file and rewrites it only when the content differs. One mutex guards the
 * path set and the failure flag, which worker threads share.
 */
#include "Output.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace assetgen {

Output::Output(std::string root) : rootDir(std::move(root)) {}

bool Output::write(const std::string& path, const std::vector<unsigned char>& bytes) {
    return write(path, std::string(bytes.begin(), bytes.end()));
}

bool Output::write(const std::string& path, const std::string& bytes, bool touch) {
    namespace fs = std::filesystem;
    const fs::path full = fs::path(rootDir) / path;
    {
        // The lock covers only the set, so slow disk work on different files can overlap; the path
        // is listed even if writing then fails.
        std::lock_guard<std::mutex> lock(mutex);
        written.insert(path);
    }
    std::error_code ec;
    fs::create_directories(full.parent_path(), ec);
    // Leaving unchanged files alone keeps their times, so later build steps see nothing new.
    if (fs::exists(full, ec) && fs::file_size(full, ec) == bytes.size()) {
        std::ifstream in(full, std::ios::binary);
        std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old == bytes) {
            if (touch) fs::last_write_time(full, fs::file_time_type::clock::now(), ec);
            return true;
        }
    }
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", full.c_str());
        std::lock_guard<std::mutex> lock(mutex);
        anyFailure = true;
        return false;
    }
    return true;
}

std::vector<std::string> Output::paths() const {
    std::lock_guard<std::mutex> lock(mutex);
    return {written.begin(), written.end()};
}

bool Output::failed() const {
    std::lock_guard<std::mutex> lock(mutex);
    return anyFailure;
}

}  // namespace assetgen
