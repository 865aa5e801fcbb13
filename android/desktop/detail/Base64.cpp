/*
 * Encodes three bytes at a time into four characters, then optionally copies the text into
 * CRLF-ended lines.
 */
#include "android/desktop/detail/Base64.h"

namespace android::detail {

std::string base64Encode(const uint8_t* data, size_t size, size_t lineLength) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string plain;
    plain.reserve((size + 2) / 3 * 4);
    for (size_t i = 0; i < size; i += 3) {
        // Missing bytes stay zero. The single byte 0x4D gives the indexes 19 and 16, then two
        // pads: "TQ==".
        uint32_t chunk = uint32_t(data[i]) << 16;
        if (i + 1 < size) chunk |= uint32_t(data[i + 1]) << 8;
        if (i + 2 < size) chunk |= uint32_t(data[i + 2]);
        plain += kAlphabet[(chunk >> 18) & 63];
        plain += kAlphabet[(chunk >> 12) & 63];
        plain += i + 1 < size ? kAlphabet[(chunk >> 6) & 63] : '=';
        plain += i + 2 < size ? kAlphabet[chunk & 63] : '=';
    }
    if (lineLength == 0) return plain;
    std::string wrapped;
    wrapped.reserve(plain.size() + plain.size() / lineLength * 2 + 2);
    // A shorter last line also gets its CRLF; empty input yields no line at all.
    for (size_t pos = 0; pos < plain.size(); pos += lineLength) {
        wrapped.append(plain, pos, lineLength);
        wrapped += "\r\n";
    }
    return wrapped;
}

}  // namespace android::detail
