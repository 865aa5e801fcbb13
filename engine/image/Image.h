#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// Decoded pixels in memory: RGBA8888, rows top to bottom, straight (not
/// premultiplied) alpha; the texture premultiplies when it uploads. Decodes PNG
/// and JPEG from a file or from bytes, and saves PNG (with or without alpha)
/// and JPEG. A failed decode leaves an image without pixels and writes one log
/// line; malformed data never crashes or overruns.
class Image : public Ref {
public:
    /// Larger pictures are refused before anything is allocated.
    static constexpr int kMaxSide = 16384;
    static constexpr int64_t kMaxPixels = 64ll * 1024 * 1024;
    /// Quality used when saving JPEG (0-100).
    static constexpr int kJpegQuality = 90;

    enum class Format { NONE, PNG, JPEG, RAW };

    Image();
    ~Image() override;

    /// Auto-released image decoded from the file, or null (one log line).
    static Image* createWithImageFile(const std::string& path);
    /// Auto-released image decoded from PNG or JPEG bytes, or null (one log line).
    static Image* createWithImageData(const uint8_t* data, size_t size);

    /// Decodes a PNG or JPEG file found through FileUtils. Any previous pixels
    /// are dropped first, so a failure leaves no pixels.
    bool initWithImageFile(const std::string& path);
    /// The same for a picture of which at most `maxHeight` rows can ever be
    /// shown: a taller one is shrunk while it decodes (an area average, width
    /// in proportion) and never held at its full size, JPEG through the
    /// decoder's own scaling, PNG row by row (an interlaced PNG, whose passes
    /// revisit every row, is held whole while it decodes). One that fits, or a
    /// `maxHeight` of 0, decodes as `initWithImageFile` does.
    bool initWithImageFileFitting(const std::string& path, int maxHeight);
    /// Decodes PNG or JPEG bytes, told apart by their signature; the bytes are
    /// not kept.
    bool initWithImageData(const uint8_t* data, size_t size);
    /// The same with tighter limits (each at most the class's own): a picture
    /// wider or taller than `maxSide`, or of more than `maxPixels` pixels, is
    /// refused from its header, before any pixel memory is allocated. For
    /// pictures from outside whose use has a size of its own.
    bool initWithImageData(const uint8_t* data, size_t size, int maxSide, int64_t maxPixels);
    /// The same as `initWithImageFileFitting`, for PNG or JPEG bytes.
    bool initWithImageDataFitting(const uint8_t* data, size_t size, int maxHeight);
    /// Copies width × height RGBA8888 pixels (straight alpha, top row first).
    /// False and one log line when `size` is too small or the size is out of range.
    bool initWithRawData(const uint8_t* rgba, size_t size, int width, int height);

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    /// width × height × 4 bytes, or null without pixels.
    const uint8_t* getData() const { return pixels.get(); }
    size_t getDataLen() const { return dataLen; }
    /// False for JPEG and for PNG types without alpha or transparency; true for raw data.
    bool hasAlpha() const { return alpha; }
    bool hasPixels() const { return dataLen > 0; }
    /// Where the pixels came from (NONE without pixels).
    Format getFileType() const { return format; }

    /// Encodes and writes the pixels synchronously (atomically, through
    /// FileUtils; a relative path lies in the writable folder). ".png" keeps
    /// the alpha when `isToRGB` is false and writes three 8-bit channels when it
    /// is true; ".jpg"/".jpeg" writes JPEG (alpha dropped). False and one log
    /// line on failure (no pixels, unknown extension, write error).
    bool saveToFile(const std::string& path, bool isToRGB = true) const;

    /// Encodes the pixels to PNG bytes in memory (empty and one log line on failure).
    std::vector<uint8_t> encodePng(bool withAlpha) const;
    /// Encodes the pixels to JPEG bytes in memory (empty and one log line on failure).
    std::vector<uint8_t> encodeJpeg(int quality = kJpegQuality) const;

private:
    void clear();
    bool decode(const uint8_t* data, size_t size, const std::string& source, int maxSide = kMaxSide,
                int64_t maxPixels = kMaxPixels, int fitHeight = 0);

    std::unique_ptr<uint8_t[]> pixels;
    size_t dataLen = 0;
    int width = 0;
    int height = 0;
    bool alpha = false;
    Format format = Format::NONE;
};

}  // namespace engine
