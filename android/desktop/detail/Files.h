#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace android::detail {

/// Reads a whole regular file of at most `maxBytes`. False with `why` set
/// ("missing", "not a regular file", "too large", "unreadable") otherwise.
bool readFileUpTo(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes, std::string& why);

}  // namespace android::detail
