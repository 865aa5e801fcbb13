#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Value.h"

namespace engine::detail {

/// Parses an XML plist held in memory. On success `out` is the top value (a
/// dictionary or an array); on failure `error` says what is wrong, in a few
/// words suitable for a log line. Never throws.
bool parsePlist(const char* data, size_t size, int maxDepth, Value& out, std::string& error);

/// Renders `root` as XML plist text. Never throws except std::bad_alloc.
std::string writePlist(const Value& root);

}  // namespace engine::detail
