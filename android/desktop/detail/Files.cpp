/*
 * Loads a file in one go after checking its kind and size, and reports the first failed check as a
 * short reason. On failure the output vector is left empty; on success the reason is left
 * untouched.
 */
#include "android/desktop/detail/Files.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace android::detail {

namespace fs = std::filesystem;

bool readFileUpTo(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes, std::string& why) {
    bytes.clear();
    std::error_code ec;
    // A path whose existence check fails with an error also counts as missing.
    if (path.empty() || !fs::exists(path, ec)) {
        why = "missing";
        return false;
    }
    if (!fs::is_regular_file(path, ec)) {
        why = "not a regular file";
        return false;
    }
    uint64_t size = fs::file_size(path, ec);
    if (ec) {
        why = "unreadable";
        return false;
    }
    // Checked before the resize, so the limit bounds the allocation too.
    if (size > maxBytes) {
        why = "too large";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "unreadable";
        return false;
    }
    bytes.resize(static_cast<size_t>(size));
    // A file that grew from 10 to 12 bytes delivers all 10, but peek then finds another byte and
    // the read is refused.
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // The file may have changed between the size check and the read.
    if (static_cast<uint64_t>(in.gcount()) != size || in.peek() != std::char_traits<char>::eof()) {
        bytes.clear();
        why = "unreadable";
        return false;
    }
    return true;
}

}  // namespace android::detail
