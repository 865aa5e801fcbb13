#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "engine/image/detail/ImageCodecs.h"
#include "engine/image/detail/RowShrinker.h"

// libpng reports errors by longjmp. Every function below that calls setjmp
// keeps only plain locals, so the jump skips no destructor; the C++ state
// lives in the context structs owned by the caller.

namespace engine::detail {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Deflate cannot compress better than about 1032:1, so compressed data much
// shorter than that share of the raw rows cannot hold the picture it claims.
constexpr uint64_t kMaxDeflateRatio = 1040;
constexpr size_t kErrorSize = 200;

struct PngReadContext {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    DecodeLimits limits;
    DecodedPixels* out = nullptr;
    std::vector<png_bytep> rows;
    /// A picture shrunk while it decodes: one source row at a time (the whole
    /// picture for an interlaced one, whose passes revisit every row).
    std::vector<uint8_t> source;
    std::unique_ptr<RowShrinker> shrinker;
    char error[kErrorSize] = {};
};

void onPngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<char*>(png_get_error_ptr(png));
    std::snprintf(error, kErrorSize, "%s", message ? message : "libpng error");
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

void readFromMemory(png_structp png, png_bytep dst, size_t count) {
    auto* ctx = static_cast<PngReadContext*>(png_get_io_ptr(png));
    if (count > ctx->size - ctx->pos) png_error(png, "the file ends early");
    std::memcpy(dst, ctx->data + ctx->pos, count);
    ctx->pos += count;
}

bool readPng(png_structp png, png_infop info, PngReadContext* ctx) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, ctx, readFromMemory);
    png_set_user_limits(png, static_cast<png_uint_32>(ctx->limits.maxSide),
                        static_cast<png_uint_32>(ctx->limits.maxSide));
    png_read_info(png, info);

    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colorType = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, &interlace, nullptr, nullptr);
    if (width == 0 || height == 0) png_error(png, "the picture has no pixels");
    uint64_t pixelCount = static_cast<uint64_t>(width) * height;
    if (pixelCount > static_cast<uint64_t>(ctx->limits.maxPixels)) png_error(png, "the picture is too large");
    int channels = png_get_channels(png, info);
    uint64_t rawBytes = height * (1 + (static_cast<uint64_t>(width) * channels * bitDepth + 7) / 8);
    if (rawBytes / kMaxDeflateRatio > ctx->size) png_error(png, "the file is too short for its picture size");

    bool transparent = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    bool hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || transparent;
    // Everything becomes 8-bit RGBA: palettes and small greys expand, a tRNS
    // chunk turns into alpha, 16-bit samples scale down, grey copies to RGB,
    // and opaque types get an alpha of 255.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (transparent) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!hasAlpha) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) png_error(png, "unexpected row layout");

    int outWidth = 0, outHeight = 0;
    RowShrinker::fitHeight(static_cast<int>(width), static_cast<int>(height), ctx->limits.fitHeight, outWidth,
                           outHeight);
    DecodedPixels* out = ctx->out;
    out->size = static_cast<size_t>(outWidth) * static_cast<size_t>(outHeight) * 4;
    out->rgba.reset(new uint8_t[out->size]);
    out->width = outWidth;
    out->height = outHeight;
    out->hasAlpha = hasAlpha;
    const size_t stride = static_cast<size_t>(width) * 4;
    if (outHeight == static_cast<int>(height)) {
        ctx->rows.resize(height);
        for (png_uint_32 y = 0; y < height; ++y) ctx->rows[y] = out->rgba.get() + static_cast<size_t>(y) * stride;
        png_read_image(png, ctx->rows.data());
    } else if (interlace == PNG_INTERLACE_NONE) {
        ctx->shrinker = std::make_unique<RowShrinker>(static_cast<int>(width), static_cast<int>(height), outWidth,
                                                      outHeight, out->rgba.get());
        ctx->source.resize(stride);
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, ctx->source.data(), nullptr);
            ctx->shrinker->addRow(ctx->source.data());
        }
    } else {
        ctx->shrinker = std::make_unique<RowShrinker>(static_cast<int>(width), static_cast<int>(height), outWidth,
                                                      outHeight, out->rgba.get());
        ctx->source.resize(stride * height);
        ctx->rows.resize(height);
        for (png_uint_32 y = 0; y < height; ++y) ctx->rows[y] = ctx->source.data() + static_cast<size_t>(y) * stride;
        png_read_image(png, ctx->rows.data());
        for (png_uint_32 y = 0; y < height; ++y) ctx->shrinker->addRow(ctx->rows[y]);
    }
    // The trailing chunks carry nothing we use; a file cut after its pixels
    // still gives its picture.
    return true;
}

}  // namespace

bool looksLikePng(const uint8_t* data, size_t size) {
    return data && size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0;
}

bool decodePng(const uint8_t* data, size_t size, const DecodeLimits& limits, DecodedPixels& out,
               std::string& error) {
    out = DecodedPixels();
    PngReadContext ctx;
    ctx.data = data;
    ctx.size = size;
    ctx.limits = limits;
    ctx.out = &out;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, ctx.error, onPngError, onPngWarning);
    if (!png) {
        error = "cannot start the PNG decoder";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    bool ok = false;
    if (!info) {
        std::snprintf(ctx.error, sizeof ctx.error, "cannot start the PNG decoder");
    } else {
        try {
            ok = readPng(png, info, &ctx);
        } catch (const std::bad_alloc&) {
            std::snprintf(ctx.error, sizeof ctx.error, "out of memory");
        }
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!ok) {
        out = DecodedPixels();
        error = ctx.error;
    }
    return ok;
}

}  // namespace engine::detail
