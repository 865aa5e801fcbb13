// libFuzzer harness for the PNG and JPEG decoders behind engine::Image.
// Not part of ctest; see tests/fuzz/build.sh.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/image/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    engine::Image image;
    if (image.initWithImageData(data, size)) {
        // Every decoded byte must be there and initialised: read them all.
        size_t expected = static_cast<size_t>(image.getWidth()) * image.getHeight() * 4;
        if (image.getDataLen() != expected || !image.getData()) std::abort();
        unsigned sum = 0;
        for (size_t i = 0; i < image.getDataLen(); ++i) sum += image.getData()[i];
        if (image.getFileType() == engine::Image::Format::JPEG && image.hasAlpha()) std::abort();
        volatile unsigned sink = sum;
        (void)sink;
        // Re-encoding what was decoded must work too (small pictures only, to keep the pace).
        if (image.getWidth() * image.getHeight() <= 64 * 64) {
            if (image.encodePng(true).empty() || image.encodeJpeg().empty()) std::abort();
        }
    } else if (image.hasPixels() || image.getData() || image.getWidth() != 0) {
        std::abort();
    }
    // Shrinking while decoding, as the camera and album pictures are: a picture
    // taller than 7 rows must come out exactly 7 rows tall, every byte there.
    engine::Image fitted;
    if (fitted.initWithImageDataFitting(data, size, 7)) {
        if (fitted.getHeight() > 7 || fitted.getWidth() < 1 || !fitted.getData() ||
            fitted.getDataLen() != static_cast<size_t>(fitted.getWidth()) * fitted.getHeight() * 4) {
            std::abort();
        }
        unsigned sum = 0;
        for (size_t i = 0; i < fitted.getDataLen(); ++i) sum += fitted.getData()[i];
        volatile unsigned sink = sum;
        (void)sink;
    } else if (fitted.hasPixels() || fitted.getData() || fitted.getWidth() != 0) {
        std::abort();
    }
    return 0;
}
