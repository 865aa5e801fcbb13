#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace android::detail {

/// Standard base64 (RFC 4648, with padding). With `lineLength` > 0 the text is
/// cut into lines of that many characters, each ended by CRLF, as MIME wants.
std::string base64Encode(const uint8_t* data, size_t size, size_t lineLength = 0);

}  // namespace android::detail
