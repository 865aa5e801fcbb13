#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::detail {

/// Pixels as a decoder hands them over: RGBA8888, top row first, straight alpha.
/// The buffer is not zero-filled up front, so a tiny file that claims a huge
/// size costs no memory until rows really decode.
struct DecodedPixels {
    std::unique_ptr<uint8_t[]> rgba;
    size_t size = 0;
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
};

/// Limits the decoders enforce before they allocate, and the height a taller
/// picture is shrunk to while it decodes (0: none; the limits still hold for
/// the size the file claims).
struct DecodeLimits {
    int maxSide = 16384;
    int64_t maxPixels = 64ll * 1024 * 1024;
    int fitHeight = 0;
};

bool looksLikePng(const uint8_t* data, size_t size);
bool looksLikeJpeg(const uint8_t* data, size_t size);

/// Each returns false with a short reason in `error`; none throws except
/// std::bad_alloc, and none reads outside `data`.
bool decodePng(const uint8_t* data, size_t size, const DecodeLimits& limits, DecodedPixels& out, std::string& error);
bool decodeJpeg(const uint8_t* data, size_t size, const DecodeLimits& limits, DecodedPixels& out, std::string& error);

/// Encodes width × height RGBA8888 pixels; `withAlpha` false writes RGB.
bool encodePng(const uint8_t* rgba, int width, int height, bool withAlpha, std::vector<uint8_t>& out,
               std::string& error);
/// Encodes width × height RGBA8888 pixels as a baseline JPEG (alpha dropped).
bool encodeJpeg(const uint8_t* rgba, int width, int height, int quality, std::vector<uint8_t>& out,
                std::string& error);

}  // namespace engine::detail
