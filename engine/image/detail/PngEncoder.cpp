// PNG writing without libpng: saves run inside a frame, and libpng's zlib path
// spends most of a save choosing filters and matching at its slower levels.
// Every row takes the Up filter (good on photos and on flat art alike) and the
// rows are deflated in one go by libdeflate at its fastest level: a 640 × 1136
// screen in well under a frame's share of a second, in files of about the size
// libpng's level 3 writes.
#include <libdeflate.h>

#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "engine/image/detail/ImageCodecs.h"

namespace engine::detail {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kDeflateLevel = 1;
constexpr uint8_t kFilterUp = 2;

void put32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

// Writes the chunk's length and type before `data` (already in place at
// chunk + 8) and its CRC after it; returns the chunk's whole size.
size_t closeChunk(uint8_t* chunk, const char* type, size_t length) {
    put32(chunk, uint32_t(length));
    std::memcpy(chunk + 4, type, 4);
    put32(chunk + 8 + length, uint32_t(libdeflate_crc32(0, chunk + 4, length + 4)));
    return length + 12;
}

struct CompressorDeleter {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

}  // namespace

bool encodePng(const uint8_t* rgba, int width, int height, bool withAlpha, std::vector<uint8_t>& out,
               std::string& error) {
    out.clear();
    if (!rgba || width <= 0 || height <= 0) {
        error = "no pixels";
        return false;
    }
    const size_t channels = withAlpha ? 4 : 3;
    const size_t rowBytes = size_t(width) * channels;
    if (rowBytes + 1 > std::numeric_limits<size_t>::max() / size_t(height)) {
        error = "the picture is too big";
        return false;
    }
    try {
        // The filtered rows: a filter byte, then each byte minus the one above it.
        const size_t stride = rowBytes + 1;
        std::vector<uint8_t> filtered(stride * size_t(height));
        for (int y = 0; y < height; ++y) {
            uint8_t* dst = filtered.data() + size_t(y) * stride;
            const uint8_t* cur = rgba + size_t(y) * size_t(width) * 4;
            const uint8_t* above = y > 0 ? cur - size_t(width) * 4 : nullptr;
            *dst++ = kFilterUp;
            for (int x = 0; x < width; ++x) {
                for (size_t c = 0; c < channels; ++c) {
                    const uint8_t up = above ? above[size_t(x) * 4 + c] : 0;
                    *dst++ = uint8_t(cur[size_t(x) * 4 + c] - up);
                }
            }
        }

        std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
            libdeflate_alloc_compressor(kDeflateLevel));
        if (!compressor) throw std::bad_alloc();
        const size_t bound = libdeflate_zlib_compress_bound(compressor.get(), filtered.size());
        if (bound > std::numeric_limits<uint32_t>::max()) {
            error = "the picture is too big";
            return false;
        }
        out.resize(sizeof kSignature + 25 + 12 + bound + 12);
        uint8_t* p = out.data();
        std::memcpy(p, kSignature, sizeof kSignature);
        p += sizeof kSignature;

        uint8_t* header = p + 8;
        put32(header, uint32_t(width));
        put32(header + 4, uint32_t(height));
        header[8] = 8;                   // bits per channel
        header[9] = withAlpha ? 6 : 2;   // RGBA or RGB
        header[10] = 0;                  // deflate
        header[11] = 0;                  // adaptive filtering
        header[12] = 0;                  // not interlaced
        p += closeChunk(p, "IHDR", 13);

        const size_t packed =
            libdeflate_zlib_compress(compressor.get(), filtered.data(), filtered.size(), p + 8, bound);
        if (packed == 0) {
            out.clear();
            error = "the pixels did not compress";
            return false;
        }
        p += closeChunk(p, "IDAT", packed);
        p += closeChunk(p, "IEND", 0);
        out.resize(size_t(p - out.data()));
    } catch (const std::bad_alloc&) {
        out.clear();
        error = "out of memory";
        return false;
    }
    return true;
}

}  // namespace engine::detail
