#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace android::detail {

/// Reads a whole regular file of at most `maxBytes`. False with `why` set
/// ("missing", "not a regular file", "too large", "unreadable") otherwise.
bool readFileUpTo(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes, std::string& why);

/// Creates the folder and its missing parents; true when it exists afterwards.
bool makeDirectories(const std::string& path);

/// Writes to a temporary file beside `path` and renames it over `path`, so a
/// reader never sees half a file. False when anything fails (nothing is left behind).
bool writeFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace android::detail
