#pragma once

#include <cstdint>
#include <vector>

namespace engine::detail {

/// Shrinks a picture that arrives row by row (RGBA8888, straight alpha, top
/// row first) to a smaller size, each destination pixel the area average of
/// the source pixels it covers, colours weighted by their alpha. It holds two
/// accumulator rows of the destination's width, never the source picture.
class RowShrinker {
public:
    /// `dst` receives `dstWidth` × `dstHeight` × 4 bytes, rows top first; it
    /// must outlive the shrinker. 0 < dstWidth ≤ srcWidth, 0 < dstHeight ≤ srcHeight.
    RowShrinker(int srcWidth, int srcHeight, int dstWidth, int dstHeight, uint8_t* dst);

    /// The next source row (`srcWidth` × 4 bytes); rows past the last are ignored.
    void addRow(const uint8_t* row);
    /// True once every source row has been added (and every destination row written).
    bool done() const { return nextRow >= srcHeight; }

    /// The size a picture of `width` × `height` is shrunk to so that it is at
    /// most `maxHeight` rows tall, its width in proportion (at least 1).
    static void fitHeight(int width, int height, int maxHeight, int& outWidth, int& outHeight);

private:
    void emit(int64_t row);

    int64_t srcWidth;
    int64_t srcHeight;
    int64_t dstWidth;
    int64_t dstHeight;
    uint8_t* dst;
    int64_t nextRow = 0;
    /// Per source column: the destination column it starts in and its weight there (the rest goes to the next).
    std::vector<int32_t> firstColumn;
    std::vector<int32_t> firstWeight;
    /// The source row spread over the destination columns: alpha-weighted colours, then alpha.
    std::vector<uint64_t> spread;
    /// The destination row being filled and the one after it.
    std::vector<uint64_t> current;
    std::vector<uint64_t> following;
};

}  // namespace engine::detail
