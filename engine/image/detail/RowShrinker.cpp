/*
 * Resamples an RGBA picture by integer area averaging, one source row at a time. The constructor
 * works out once how each source column splits across destination columns; addRow uses that split
 * to spread a row sideways, then shares the result between two row accumulators by vertical
 * overlap. Once a destination row is complete, emit turns its sums into bytes and the accumulators
 * trade places. Rows must arrive in order, since a row's position is known only from the count
 * added so far.
 */
#include "engine/image/detail/RowShrinker.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

// Lengths are counted in units of 1/dst of a source pixel along each axis, so
// every overlap is a whole number: source pixel x spans [x·dst, (x+1)·dst),
// destination pixel j spans [j·src, (j+1)·src), and as dst ≤ src a source
// pixel overlaps one destination pixel or two neighbours.

RowShrinker::RowShrinker(int srcW, int srcH, int dstW, int dstH, uint8_t* out)
    : srcWidth(srcW), srcHeight(srcH), dstWidth(dstW), dstHeight(dstH), dst(out) {
    firstColumn.resize(static_cast<size_t>(srcWidth));
    firstWeight.resize(static_cast<size_t>(srcWidth));
    // With 5 source and 3 destination columns, pixel 1 spans [3, 6) and column 0 ends at 5, so its
    // weight there is 2 and the remaining 1 goes to column 1. The last source pixel ends exactly
    // on the last boundary, so it has no remainder and addRow never writes past the row.
    for (int64_t x = 0; x < srcWidth; ++x) {
        const int64_t start = x * dstWidth;
        const int64_t column = start / srcWidth;
        const int64_t boundary = (column + 1) * srcWidth;
        firstColumn[static_cast<size_t>(x)] = static_cast<int32_t>(column);
        firstWeight[static_cast<size_t>(x)] = static_cast<int32_t>(std::min(start + dstWidth, boundary) - start);
    }
    const size_t channels = static_cast<size_t>(dstWidth) * 4;
    spread.assign(channels, 0);
    current.assign(channels, 0);
    following.assign(channels, 0);
}

void RowShrinker::fitHeight(int width, int height, int maxHeight, int& outWidth, int& outHeight) {
    if (maxHeight <= 0 || height <= maxHeight) {
        outWidth = width;
        outHeight = height;
        return;
    }
    outHeight = maxHeight;
    // 1000 × 3000 limited to 100 rows gives 33.33, so 33 columns.
    const double w = std::round(static_cast<double>(width) * maxHeight / height);
    outWidth = static_cast<int>(std::clamp(w, 1.0, static_cast<double>(width)));
}

void RowShrinker::addRow(const uint8_t* row) {
    if (done()) return;
    std::fill(spread.begin(), spread.end(), 0);
    for (int64_t x = 0; x < srcWidth; ++x) {
        const uint8_t* p = row + x * 4;
        const uint64_t a = p[3];
        const uint64_t weighted[4] = {p[0] * a, p[1] * a, p[2] * a, a};
        const size_t column = static_cast<size_t>(firstColumn[static_cast<size_t>(x)]);
        const uint64_t w0 = static_cast<uint64_t>(firstWeight[static_cast<size_t>(x)]);
        const uint64_t w1 = static_cast<uint64_t>(dstWidth) - w0;
        uint64_t* s = &spread[column * 4];
        for (int c = 0; c < 4; ++c) s[c] += weighted[c] * w0;
        if (w1 > 0) {
            for (int c = 0; c < 4; ++c) s[4 + c] += weighted[c] * w1;
        }
    }
    const int64_t start = nextRow * dstHeight;
    const int64_t end = start + dstHeight;
    const int64_t row0 = start / srcHeight;
    const int64_t boundary = (row0 + 1) * srcHeight;
    const uint64_t w0 = static_cast<uint64_t>(std::min(end, boundary) - start);
    const uint64_t w1 = static_cast<uint64_t>(dstHeight) - w0;
    for (size_t i = 0; i < spread.size(); ++i) {
        current[i] += spread[i] * w0;
        if (w1 > 0) following[i] += spread[i] * w1;
    }
    ++nextRow;
    // If the source row ends exactly on the boundary, following is still all zeros and the next
    // destination row starts empty.
    if (end >= boundary) {
        emit(row0);
        current.swap(following);
        std::fill(following.begin(), following.end(), 0);
    }
}

void RowShrinker::emit(int64_t row) {
    if (row < 0 || row >= dstHeight) return;
    // Every destination pixel covers srcWidth × srcHeight units of area.
    const uint64_t area = static_cast<uint64_t>(srcWidth) * static_cast<uint64_t>(srcHeight);
    uint8_t* out = dst + row * dstWidth * 4;
    for (int64_t j = 0; j < dstWidth; ++j) {
        const uint64_t* s = &current[static_cast<size_t>(j) * 4];
        const uint64_t alpha = s[3];
        // Dividing by the summed alpha undoes the weighting, rounded to nearest; with no alpha
        // there is no colour to recover.
        for (int c = 0; c < 3; ++c) out[j * 4 + c] = alpha ? static_cast<uint8_t>((s[c] + alpha / 2) / alpha) : 0;
        out[j * 4 + 3] = static_cast<uint8_t>((alpha + area / 2) / area);
    }
}

}  // namespace engine::detail
