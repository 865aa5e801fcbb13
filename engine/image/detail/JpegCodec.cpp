#include <cstdio>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <jerror.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "engine/image/detail/ImageCodecs.h"
#include "engine/image/detail/RowShrinker.h"

// libjpeg reports errors through our error manager, which longjmps back. As
// with PNG, the functions that call setjmp keep only plain locals; everything
// that must survive the jump lives in a context struct.

namespace engine::detail {

namespace {

// Progressive files can carry thousands of tiny scans that take minutes to
// decode; real pictures have a handful.
constexpr int kMaxScans = 256;
// libjpeg's own working memory (the coefficient buffer of progressive files).
constexpr long kMaxDecoderMemory = 768l * 1024 * 1024;

struct JpegError {
    // Must stay the first member: the handlers receive a pointer to this manager and cast it back
    // to the whole JpegError to reach the jump buffer and message.
    jpeg_error_mgr mgr;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

struct JpegReadContext {
    jpeg_decompress_struct cinfo;
    jpeg_progress_mgr progress;
    JpegError err;
    DecodeLimits limits;
    DecodedPixels* out = nullptr;
    /// The file lacked its end marker and the decoder reads a copy with one added.
    bool endMarkerAdded = false;
    /// A picture shrunk while it decodes: the decoder's (already scaled) row, and the shrinker.
    std::vector<uint8_t> source;
    std::unique_ptr<RowShrinker> shrinker;
};

constexpr uint8_t kMarkerStart = 0xFF;
constexpr uint8_t kEndOfImage = 0xD9;

bool endsWithEndMarker(const uint8_t* data, size_t size) {
    return size >= 2 && data[size - 2] == kMarkerStart && data[size - 1] == kEndOfImage;
}

/// True when every coefficient of every component reached its last bit: a
/// progressive file cut between two scans decodes to a blurred picture without
/// any warning, so a file without its end marker must prove it holds them all.
bool allCoefficientsComplete(j_decompress_ptr cinfo) {
    if (!cinfo->progressive_mode) return true;
    if (!cinfo->coef_bits) return false;
    for (int c = 0; c < cinfo->num_components; ++c) {
        for (int k = 0; k < DCTSIZE2; ++k) {
            if (cinfo->coef_bits[c][k] != 0) return false;
        }
    }
    return true;
}

struct JpegWriteContext {
    jpeg_compress_struct cinfo;
    JpegError err;
    // Null makes jpeg_mem_dest allocate the buffer with malloc, so encodeJpeg releases it with
    // std::free.
    unsigned char* buffer = nullptr;
    unsigned long bufferSize = 0;
};

// libjpeg does not expect error_exit to return, so the handler formats the text and then leaves by
// longjmp to the setjmp of the worker that is running.
[[noreturn]] void failWith(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void onJpegError(j_common_ptr cinfo) { failWith(cinfo); }

void onJpegMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;  // trace messages
    // libjpeg pads a cut-off file with grey and calls it a warning; for us a
    // truncated file is a failed decode, not a half-grey picture.
    int code = cinfo->err->msg_code;
    // Only these two end-of-data warnings are fatal. Other warnings are counted and decoding goes
    // on.
    if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) failWith(cinfo);
    cinfo->err->num_warnings++;
}

void onJpegOutput(j_common_ptr) {}

void onJpegProgress(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor) return;
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    // Scan 256 is still accepted and scan 257 jumps out. The text is written here because no
    // libjpeg message code is involved.
    if (d->input_scan_number > kMaxScans) {
        auto* err = reinterpret_cast<JpegError*>(cinfo->err);
        std::snprintf(err->message, sizeof err->message, "more than %d scans", kMaxScans);
        std::longjmp(err->jump, 1);
    }
}

void installErrorManager(JpegError& err) {
    jpeg_std_error(&err.mgr);
    err.mgr.error_exit = onJpegError;
    err.mgr.emit_message = onJpegMessage;
    err.mgr.output_message = onJpegOutput;
    err.message[0] = '\0';
}

bool readJpeg(JpegReadContext* ctx, const uint8_t* data, size_t size) {
    j_decompress_ptr cinfo = &ctx->cinfo;
    if (setjmp(ctx->err.jump)) return false;
    jpeg_create_decompress(cinfo);
    cinfo->mem->max_memory_to_use = kMaxDecoderMemory;
    ctx->progress.progress_monitor = onJpegProgress;
    cinfo->progress = &ctx->progress;
    jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(cinfo, TRUE);

    JDIMENSION width = cinfo->image_width, height = cinfo->image_height;
    if (width == 0 || height == 0) ERREXIT(cinfo, JERR_EMPTY_IMAGE);
    if (width > static_cast<JDIMENSION>(ctx->limits.maxSide) ||
        height > static_cast<JDIMENSION>(ctx->limits.maxSide) ||
        static_cast<uint64_t>(width) * height > static_cast<uint64_t>(ctx->limits.maxPixels)) {
        std::snprintf(ctx->err.message, sizeof ctx->err.message, "the picture is too large (%ux%u)", width, height);
        return false;
    }
    bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    int outWidth = 0, outHeight = 0;
    RowShrinker::fitHeight(static_cast<int>(width), static_cast<int>(height), ctx->limits.fitHeight, outWidth,
                           outHeight);
    if (outHeight < static_cast<int>(height)) {
        // The decoder's own scaling (M/8) to the smallest size that is still at
        // least as tall: it skips most of the work and memory; the shrinker
        // takes the rest of the way.
        for (unsigned m = 1; m <= 8; ++m) {
            if ((static_cast<uint64_t>(height) * m + 7) / 8 >= static_cast<uint64_t>(outHeight)) {
                cinfo->scale_num = m;
                cinfo->scale_denom = 8;
                break;
            }
        }
    }
    jpeg_start_decompress(cinfo);
    // A progressive file has been read whole by now.
    if (ctx->endMarkerAdded && !allCoefficientsComplete(cinfo)) {
        std::snprintf(ctx->err.message, sizeof ctx->err.message, "the file ends between two scans");
        return false;
    }
    // Scaled output is at least as large as the fitted size in both directions.
    const JDIMENSION decodedWidth = cinfo->output_width, decodedHeight = cinfo->output_height;
    const bool scaled = outHeight < static_cast<int>(height);
    if (cinfo->output_components != 4 || (!scaled && (decodedWidth != width || decodedHeight != height)) ||
        (scaled && (decodedWidth < static_cast<JDIMENSION>(outWidth) ||
                    decodedHeight < static_cast<JDIMENSION>(outHeight)))) {
        std::snprintf(ctx->err.message, sizeof ctx->err.message, "unexpected output layout");
        return false;
    }

    DecodedPixels* out = ctx->out;
    size_t stride = static_cast<size_t>(decodedWidth) * 4;
    const bool shrink = decodedHeight != static_cast<JDIMENSION>(outHeight) ||
                        decodedWidth != static_cast<JDIMENSION>(outWidth);
    out->size = static_cast<size_t>(outWidth) * static_cast<size_t>(outHeight) * 4;
    out->rgba.reset(new uint8_t[out->size]);
    out->width = outWidth;
    out->height = outHeight;
    out->hasAlpha = false;
    if (shrink) {
        ctx->shrinker = std::make_unique<RowShrinker>(static_cast<int>(decodedWidth), static_cast<int>(decodedHeight),
                                                      outWidth, outHeight, out->rgba.get());
        ctx->source.resize(stride);
    }
    while (cinfo->output_scanline < decodedHeight) {
        JSAMPROW row = shrink ? ctx->source.data() : out->rgba.get() + stride * cinfo->output_scanline;
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1) {
            std::snprintf(ctx->err.message, sizeof ctx->err.message, "the decoder stopped early");
            return false;
        }
        if (cmyk) {
            // Files with CMYK store the inks inverted (0 = full ink), so each
            // channel times the inverted black gives the colour directly.
            for (size_t x = 0; x < stride; x += 4) {
                unsigned k = row[x + 3];
                row[x + 0] = static_cast<uint8_t>(row[x + 0] * k / 255);
                row[x + 1] = static_cast<uint8_t>(row[x + 1] * k / 255);
                row[x + 2] = static_cast<uint8_t>(row[x + 2] * k / 255);
                row[x + 3] = 255;
            }
        }
        if (shrink) ctx->shrinker->addRow(row);
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

bool writeJpeg(JpegWriteContext* ctx, const uint8_t* rgba, int width, int height, int quality) {
    j_compress_ptr cinfo = &ctx->cinfo;
    if (setjmp(ctx->err.jump)) return false;
    jpeg_create_compress(cinfo);
    jpeg_mem_dest(cinfo, &ctx->buffer, &ctx->bufferSize);
    cinfo->image_width = static_cast<JDIMENSION>(width);
    cinfo->image_height = static_cast<JDIMENSION>(height);
    cinfo->input_components = 4;
    cinfo->in_color_space = JCS_EXT_RGBA;
    // Picks the JPEG colour space from in_color_space, so the input fields must be set first. It
    // also resets the quality, so jpeg_set_quality has to follow.
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, quality, TRUE);
    jpeg_start_compress(cinfo, TRUE);
    size_t stride = static_cast<size_t>(width) * 4;
    while (cinfo->next_scanline < cinfo->image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgba + stride * cinfo->next_scanline);
        jpeg_write_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_compress(cinfo);
    return true;
}

}  // namespace

bool looksLikeJpeg(const uint8_t* data, size_t size) {
    return data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

bool decodeJpeg(const uint8_t* data, size_t size, const DecodeLimits& limits, DecodedPixels& out,
                std::string& error) {
    out = DecodedPixels();
    if (!data || size == 0) {
        error = "no data";
        return false;
    }
    // Value-initialised, so zeroed: jpeg_destroy is safe on a struct that was
    // never created.
    auto owner = std::make_unique<JpegReadContext>();
    JpegReadContext* ctx = owner.get();
    ctx->limits = limits;
    ctx->out = &out;
    installErrorManager(ctx->err);
    ctx->cinfo.err = &ctx->err.mgr;
    bool ok = false;
    try {
        // Many writers and copies drop the two-byte end marker, and viewers show
        // such files whole. Reading a copy that has the marker back lets the
        // decoder's look-ahead past the last scan byte meet a real marker, while
        // a file cut inside its scan data still runs out of bits and fails.
        std::vector<uint8_t> completed;
        if (!endsWithEndMarker(data, size)) {
            completed.reserve(size + 2);
            completed.assign(data, data + size);
            completed.push_back(kMarkerStart);
            completed.push_back(kEndOfImage);
            ctx->endMarkerAdded = true;
        }
        ok = completed.empty() ? readJpeg(ctx, data, size) : readJpeg(ctx, completed.data(), completed.size());
    } catch (const std::bad_alloc&) {
        std::snprintf(ctx->err.message, sizeof ctx->err.message, "out of memory");
    }
    jpeg_destroy_decompress(&ctx->cinfo);
    if (!ok) {
        out = DecodedPixels();
        error = ctx->err.message[0] ? ctx->err.message : "JPEG decode failed";
    }
    return ok;
}

bool encodeJpeg(const uint8_t* rgba, int width, int height, int quality, std::vector<uint8_t>& out,
                std::string& error) {
    out.clear();
    if (!rgba || width <= 0 || height <= 0) {
        error = "no pixels";
        return false;
    }
    auto owner = std::make_unique<JpegWriteContext>();
    JpegWriteContext* ctx = owner.get();
    installErrorManager(ctx->err);
    ctx->cinfo.err = &ctx->err.mgr;
    // Quality is clamped to 1-100, so 0 becomes 1 and 150 becomes 100.
    bool ok = writeJpeg(ctx, rgba, width, height, quality < 1 ? 1 : (quality > 100 ? 100 : quality));
    // Destroying the compressor does not free the output buffer, so its bytes can still be copied
    // afterwards.
    jpeg_destroy_compress(&ctx->cinfo);
    if (ok) {
        try {
            out.assign(ctx->buffer, ctx->buffer + ctx->bufferSize);
        } catch (const std::bad_alloc&) {
            ok = false;
            std::snprintf(ctx->err.message, sizeof ctx->err.message, "out of memory");
        }
    }
    if (!ok) error = ctx->err.message[0] ? ctx->err.message : "JPEG encode failed";
    std::free(ctx->buffer);
    return ok;
}

}  // namespace engine::detail
