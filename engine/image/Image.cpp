/*
 * Turns PNG or JPEG bytes, or raw RGBA pixels, into one pixel buffer with its size and format, and
 * encodes that buffer back to PNG or JPEG. The file and memory loaders all end in decode(), which
 * picks the codec from the bytes and not from the file name; saving does the reverse and goes by
 * the extension. Loading starts with clear(), so a failed load leaves an empty image rather than
 * the previous picture. Failures are logged and reported as false, null or an empty vector.
 */
#include "engine/image/Image.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <exception>

#include "engine/base/Log.h"
#include "engine/image/detail/ImageCodecs.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {

// The result keeps its dot: "shots/A.PNG" gives ".png". A dot before the last slash belongs to a
// directory, so "v1.2/shot" gives "".
std::string lowerExtension(const std::string& path) {
    size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

/// The size a PNG's header claims (its first chunk must be IHDR); false when
/// the bytes are too short to hold one.
bool pngHeaderSize(const uint8_t* data, size_t size, uint32_t& width, uint32_t& height) {
    // The 24 bytes are the 8-byte signature, the chunk's length and type (4 each), then width and
    // height as big-endian 32-bit numbers: 00 00 02 80 reads as 640.
    if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
    auto be32 = [](const uint8_t* p) {
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    };
    width = be32(data + 16);
    height = be32(data + 20);
    return true;
}

// The product is taken in 64 bits so that it cannot wrap before the comparison. initWithRawData
// relies on this check before it works out a byte count.
bool sizeInRange(int width, int height) {
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide &&
           static_cast<int64_t>(width) * height <= Image::kMaxPixels;
}

}  // namespace

Image::Image() = default;
Image::~Image() = default;

// On success the pool owns the only reference, so a caller that keeps the image past the frame
// must retain it. A failed image was never shared and is deleted directly.
Image* Image::createWithImageFile(const std::string& path) {
    auto* image = new Image();
    if (image->initWithImageFile(path)) {
        image->autorelease();
        return image;
    }
    delete image;
    return nullptr;
}

Image* Image::createWithImageData(const uint8_t* data, size_t size) {
    auto* image = new Image();
    if (image->initWithImageData(data, size)) {
        image->autorelease();
        return image;
    }
    delete image;
    return nullptr;
}

void Image::clear() {
    pixels.reset();
    dataLen = 0;
    width = 0;
    height = 0;
    alpha = false;
    format = Format::NONE;
}

bool Image::initWithImageFile(const std::string& path) { return initWithImageFileFitting(path, 0); }

bool Image::initWithImageFileFitting(const std::string& path, int maxHeight) {
    clear();
    std::vector<uint8_t> bytes;
    // A missing or unreadable file is logged once by FileUtils.
    if (!FileUtils::getInstance()->readFile(path, bytes)) return false;
    // A negative maxHeight becomes 0, the value the plain initWithImageFile passes.
    return decode(bytes.data(), bytes.size(), path, kMaxSide, kMaxPixels, std::max(maxHeight, 0));
}

bool Image::initWithImageData(const uint8_t* data, size_t size) {
    clear();
    return decode(data, size, "memory");
}

bool Image::initWithImageDataFitting(const uint8_t* data, size_t size, int maxHeight) {
    clear();
    return decode(data, size, "memory", kMaxSide, kMaxPixels, std::max(maxHeight, 0));
}

bool Image::initWithImageData(const uint8_t* data, size_t size, int maxSide, int64_t maxPixels) {
    clear();
    return decode(data, size, "memory", maxSide, maxPixels);
}

bool Image::decode(const uint8_t* data, size_t size, const std::string& source, int maxSide, int64_t maxPixels,
                   int fitHeight) {
    if (!data || size == 0) {
        log("Image: cannot decode '%s': no data", source.c_str());
        return false;
    }
    detail::DecodeLimits limits;
    // Callers can tighten the limits but not lift them: anything above the class maximum falls
    // back to it, and zero or less becomes 1.
    limits.maxSide = std::clamp(maxSide, 1, kMaxSide);
    limits.maxPixels = std::clamp<int64_t>(maxPixels, 1, kMaxPixels);
    limits.fitHeight = fitHeight;
    detail::DecodedPixels decoded;
    std::string error;
    Format kind = Format::NONE;
    bool ok = false;
    try {
        uint32_t claimedWidth = 0, claimedHeight = 0;
        if (detail::looksLikePng(data, size)) {
            // Set before decoding so that the failure message can name the format. A header too
            // short to give a size still goes to the decoder, which then supplies the error.
            kind = Format::PNG;
            // The decoder refuses the size too, but only with libpng's "Invalid IHDR data".
            if (pngHeaderSize(data, size, claimedWidth, claimedHeight) &&
                (claimedWidth > uint32_t(limits.maxSide) || claimedHeight > uint32_t(limits.maxSide) ||
                 uint64_t(claimedWidth) * claimedHeight > uint64_t(limits.maxPixels))) {
                error = "the picture is too large (" + std::to_string(claimedWidth) + "x" +
                        std::to_string(claimedHeight) + ")";
            } else {
                ok = detail::decodePng(data, size, limits, decoded, error);
            }
        } else if (detail::looksLikeJpeg(data, size)) {
            kind = Format::JPEG;
            ok = detail::decodeJpeg(data, size, limits, decoded, error);
        } else {
            error = "neither PNG nor JPEG";
        }
    } catch (const std::bad_alloc&) {
        ok = false;
        error = "out of memory";
    }
    if (!ok) {
        clear();
        const char* name = kind == Format::PNG ? "PNG " : (kind == Format::JPEG ? "JPEG " : "");
        log("Image: cannot decode %s'%s' (%zu bytes): %s", name, source.c_str(), size, error.c_str());
        return false;
    }
    // The decoder worked on a local result, so the members change only here, after full success.
    pixels = std::move(decoded.rgba);
    dataLen = decoded.size;
    width = decoded.width;
    height = decoded.height;
    alpha = decoded.hasAlpha;
    format = kind;
    return true;
}

// Copies the pixels, four bytes each, so the caller keeps its buffer: 2x2 needs 16 bytes, fewer
// are refused and extra ones ignored. `rgba` must not point into this image's own pixels, which
// clear() lets go of before the copy. Alpha is reported as present without looking at the values.
bool Image::initWithRawData(const uint8_t* rgba, size_t size, int w, int h) {
    clear();
    if (!rgba || !sizeInRange(w, h)) {
        log("Image: raw pixels of %dx%d are out of range", w, h);
        return false;
    }
    size_t needed = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    if (size < needed) {
        log("Image: raw pixels of %dx%d need %zu bytes, got %zu", w, h, needed, size);
        return false;
    }
    try {
        pixels.reset(new uint8_t[needed]);
    } catch (const std::bad_alloc&) {
        clear();
        log("Image: out of memory for raw pixels of %dx%d", w, h);
        return false;
    }
    std::memcpy(pixels.get(), rgba, needed);
    dataLen = needed;
    width = w;
    height = h;
    alpha = true;
    format = Format::RAW;
    return true;
}

// An empty result is the only sign of failure, and saveToFile depends on it; hence partial output
// is cleared on both error paths.
std::vector<uint8_t> Image::encodePng(bool withAlpha) const {
    std::vector<uint8_t> out;
    std::string error;
    try {
        if (!detail::encodePng(getData(), width, height, withAlpha, out, error)) {
            log("Image: cannot encode PNG: %s", error.c_str());
            out.clear();
        }
    } catch (const std::bad_alloc&) {
        log("Image: cannot encode PNG: out of memory");
        out.clear();
    }
    return out;
}

std::vector<uint8_t> Image::encodeJpeg(int quality) const {
    std::vector<uint8_t> out;
    std::string error;
    try {
        if (!detail::encodeJpeg(getData(), width, height, quality, out, error)) {
            log("Image: cannot encode JPEG: %s", error.c_str());
            out.clear();
        }
    } catch (const std::bad_alloc&) {
        log("Image: cannot encode JPEG: out of memory");
        out.clear();
    }
    return out;
}

// `isToRGB` matters only for PNG, where it drops the alpha channel; the JPEG branch does not look
// at it. The file is written last, so an unknown extension or a failed encoding leaves an existing
// file at `path` untouched.
bool Image::saveToFile(const std::string& path, bool isToRGB) const {
    if (!hasPixels()) {
        log("Image: cannot save '%s': the image has no pixels", path.c_str());
        return false;
    }
    std::string ext = lowerExtension(path);
    std::vector<uint8_t> encoded;
    if (ext == ".png") {
        encoded = encodePng(!isToRGB);
    } else if (ext == ".jpg" || ext == ".jpeg") {
        encoded = encodeJpeg(kJpegQuality);
    } else {
        log("Image: cannot save '%s': only .png, .jpg and .jpeg are known", path.c_str());
        return false;
    }
    // An encoder failure has been logged already.
    if (encoded.empty()) return false;
    return FileUtils::getInstance()->writeDataToFile(encoded, path);
}

}  // namespace engine
