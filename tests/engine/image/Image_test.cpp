/*
 * Checks engine::Image by building pictures in memory, encoding them, decoding the result and
 * comparing sizes, flags and bytes. The encoded files come either from the class's own encoders or
 * from helpers that call libpng and libjpeg directly or assemble the bytes by hand, so the decoder
 * is also tried on input its own encoder did not make. Tests of refused input open a LogCapture
 * around the call, and most of them count its lines and check that no pixels are left. The
 * shrinking tests compare the class with a slow reference average computed here. The fixture
 * resets the FileUtils singleton before and after each test, so folder settings do not leak
 * between them.
 */
#include "engine/image/Image.h"

#include <gtest/gtest.h>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::FileUtils;
using engine::Image;
using testing_support::LogCapture;
using testing_support::TempFolder;

using Bytes = std::vector<uint8_t>;

/// A w×h RGBA picture where every channel varies, alpha included.
Bytes gradient(int w, int h, bool opaque = false) {
    // The cast comes first so that the whole product is computed in size_t. Pixels are stored row
    // by row from the top, four bytes each, with no padding.
    Bytes px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            // Red runs from 0 to 255 across the width. A picture one pixel wide would divide by
            // zero, so its divisor becomes 1 and, x being 0, its red is 0. Green does the same
            // down the height.
            p[0] = static_cast<uint8_t>(x * 255 / (w > 1 ? w - 1 : 1));
            p[1] = static_cast<uint8_t>(y * 255 / (h > 1 ? h - 1 : 1));
            // Blue and alpha wrap at 256, which gives sharp jumps and many different values.
            // Strong colours meet low alpha this way: pixel (1, 0) of a 2 × 2 picture has red 255
            // and alpha 31, so a round trip that multiplied colours by alpha would show.
            p[2] = static_cast<uint8_t>((x * 7 + y * 13) & 0xFF);
            p[3] = opaque ? 255 : static_cast<uint8_t>((x * 31 + y * 17) & 0xFF);
        }
    }
    return px;
}

Bytes readBytes(const std::string& path) { return FileUtils::getInstance()->getDataFromFile(path); }

/// Writes a PNG of any colour type and depth with libpng directly, so the
/// decoder meets the layouts other tools produce. `rows` are in the file's
/// own layout.
Bytes writeRawPng(int w, int h, int colorType, int bitDepth, const std::vector<Bytes>& rows,
                  const std::vector<png_color>& palette = {}, const Bytes& trnsAlpha = {},
                  const png_color_16* trnsColor = nullptr, bool interlaced = false) {
    struct Sink {
        // libpng delivers the encoded file in pieces. Each is appended to the vector that was
        // registered as the io pointer, so the pieces end up in file order.
        static void write(png_structp png, png_bytep data, size_t n) {
            auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
            out->insert(out->end(), data, data + n);
        }
        // The vector needs no flushing, but the function has to exist: given a null pointer,
        // libpng falls back to its default flush, which expects a FILE.
        static void flush(png_structp) {}
    };
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, so this branch frees both structs
    // itself, marks the test as failed and returns an empty file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng refused the test picture";
        return {};
    }
    png_set_write_fn(png, &out, Sink::write, Sink::flush);
    png_set_IHDR(png, info, w, h, bitDepth, colorType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    if (!trnsAlpha.empty() || trnsColor) {
        // A palette picture passes a list of alphas, one per palette entry from the first; entries
        // after the end of the list stay opaque. Grey and RGB pictures pass one colour key
        // instead, and the alpha list is then empty.
        png_set_tRNS(png, info, trnsAlpha.empty() ? nullptr : trnsAlpha.data(), static_cast<int>(trnsAlpha.size()),
                     trnsColor);
    }
    png_write_info(png, info);
    std::vector<png_bytep> pointers;
    // libpng's row pointers are not const, hence the cast. They point into `rows`, which has to
    // stay unchanged until the picture is written.
    for (const Bytes& r : rows) pointers.push_back(const_cast<png_bytep>(r.data()));
    // The call takes the whole picture at once because it also runs the passes of an interlaced
    // file, each of which goes over the rows again.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

/// Writes a flat w×h JPEG of one stored sample value per component, in any
/// colour space libjpeg writes, so the decoder meets layouts our encoder never makes.
Bytes writeRawJpeg(int w, int h, J_COLOR_SPACE space, const std::vector<uint8_t>& sample, bool progressive) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    // The error manager has to be in place before the compressor is created, since creating it can
    // already report an error. The standard manager ends the process on a fatal error, so this
    // helper has no failure result.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buf, &size);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = static_cast<int>(sample.size());
    cinfo.in_color_space = space;
    // The defaults, among them the colour space stored in the file, are derived from
    // in_color_space, so the input fields have to be set before this call and the quality and
    // progression after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    // Splits the picture into several scans of increasing detail, which the tests that cut a file
    // between scans depend on.
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    Bytes row;
    // One row is built and written h times, so every pixel of the picture has the same sample
    // values.
    for (int x = 0; x < w; ++x) row.insert(row.end(), sample.begin(), sample.end());
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    Bytes out(buf, buf + size);
    // jpeg_mem_dest allocated this buffer with malloc and leaves it to the caller; destroying the
    // compressor does not release it. The bytes were copied into `out` first.
    std::free(buf);
    jpeg_destroy_compress(&cinfo);
    return out;
}

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops any instance left by earlier code, so the two paths set next apply to a fresh one.
        // With the test data as search path, a test can open a stored file by its bare name.
        FileUtils::destroyInstance();
        FileUtils::getInstance()->setWritablePath(tmp / "writable");
        FileUtils::getInstance()->setSearchPaths({CUPCAKE_TEST_DATA_DIR});
    }
    void TearDown() override {
        // Objects autoreleased during a test are let go here, while FileUtils still exists, and do
        // not live on into the next test.
        engine::AutoreleasePool::getInstance().clear();
        FileUtils::destroyInstance();
    }

    // The five getters have to agree that the image is empty. Alpha and file type are not covered;
    // AFailedDecodeDropsThePreviousPixels checks those itself.
    static void expectNoPixels(const Image& image) {
        EXPECT_FALSE(image.hasPixels());
        EXPECT_EQ(image.getData(), nullptr);
        EXPECT_EQ(image.getDataLen(), 0u);
        EXPECT_EQ(image.getWidth(), 0);
        EXPECT_EQ(image.getHeight(), 0);
    }

    // googletest builds a new fixture object for each test, so each test starts with a folder of
    // its own. The writable path lies inside it, which is why "writable" shows up in its listing.
    TempFolder tmp;
};

TEST_F(ImageTest, SavesAPngWithAlphaAndReadsTheSamePixelsBack) {
    Bytes px = gradient(2, 2);
    Image source;
    ASSERT_TRUE(source.initWithRawData(px.data(), px.size(), 2, 2));
    std::string path = tmp / "hello image.png";
    ASSERT_TRUE(source.saveToFile(path, false));

    Image back;
    ASSERT_TRUE(back.initWithImageFile(path));
    EXPECT_EQ(back.getWidth(), 2);
    EXPECT_EQ(back.getHeight(), 2);
    EXPECT_TRUE(back.hasAlpha());
    EXPECT_EQ(back.getFileType(), Image::Format::PNG);
    ASSERT_EQ(back.getDataLen(), px.size());
    EXPECT_EQ(Bytes(back.getData(), back.getData() + back.getDataLen()), px);
}

TEST_F(ImageTest, PngRoundTripsArePixelExactWithAndWithoutAlpha) {
    struct Case {
        int w, h;
        bool isToRGB;
    };
    // The sizes aim at row handling: an odd width, a single pixel, a column one pixel wide and a
    // picture much wider than high. An RGB row of 37 pixels is 111 bytes, which is not a multiple
    // of 4.
    const Case cases[] = {{37, 23, false}, {37, 23, true}, {1, 1, false}, {1, 64, true}, {300, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.isToRGB ? " rgb" : " rgba"));
        Bytes px = gradient(c.w, c.h);
        Image source;
        ASSERT_TRUE(source.initWithRawData(px.data(), px.size(), c.w, c.h));
        std::string path = tmp / "round trip.png";
        ASSERT_TRUE(source.saveToFile(path, c.isToRGB));

        // The top row is the first in memory: the file's first row is the
        // source's first row.
        Image back;
        ASSERT_TRUE(back.initWithImageFile(path));
        ASSERT_EQ(back.getWidth(), c.w);
        ASSERT_EQ(back.getHeight(), c.h);
        EXPECT_EQ(back.hasAlpha(), !c.isToRGB);
        Bytes expected = px;
        if (c.isToRGB) {
            // Saving without alpha has to leave the colours as they are, even under pixels that
            // were transparent; only the fourth byte of each pixel reads back as 255.
            for (size_t i = 3; i < expected.size(); i += 4) expected[i] = 255;
        }
        EXPECT_EQ(Bytes(back.getData(), back.getData() + back.getDataLen()), expected);
        // Three channels really are three in the file: colour type 2 in IHDR.
        Bytes file = readBytes(path);
        // The colour type sits at byte 25: 8 bytes of signature, 4 of chunk length, 4 of chunk
        // type, 4 of width, 4 of height and 1 of bit depth come before it. It is 2 for RGB and 6
        // for RGBA.
        ASSERT_GT(file.size(), 26u);
        EXPECT_EQ(file[25], c.isToRGB ? 2 : 6);
    }
}

TEST_F(ImageTest, AJpegSavesAndDecodesCloseToTheSource) {
    const int w = 64, h = 48;
    // Smooth colours: JPEG is meant for photographs, not for noise.
    Bytes px = gradient(w, h, true);
    // Replaces the wrapping blue of gradient() by the mean of red and green, which has no jumps.
    // Where red is 255 and green 0, blue becomes 127.
    for (size_t i = 0; i < px.size(); i += 4) px[i + 2] = static_cast<uint8_t>((px[i] + px[i + 1]) / 2);
    Image source;
    ASSERT_TRUE(source.initWithRawData(px.data(), px.size(), w, h));
    // The second name has a space and an upper-case extension, so choosing the format must not
    // depend on the case of the letters.
    const std::string names[] = {"photo.jpg", "photo two.JPEG"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(source.saveToFile(tmp / name));
        Bytes file = readBytes(tmp / name);
        ASSERT_GE(file.size(), 3u);
        // The start-of-image marker shows that the content really is a JPEG, whatever the file is
        // called.
        EXPECT_EQ(file[0], 0xFF);
        EXPECT_EQ(file[1], 0xD8);

        Image back;
        // Decoding from memory passes no file name, so the format has to be recognised from the
        // bytes.
        ASSERT_TRUE(back.initWithImageData(file.data(), file.size()));
        EXPECT_EQ(back.getFileType(), Image::Format::JPEG);
        ASSERT_EQ(back.getWidth(), w);
        ASSERT_EQ(back.getHeight(), h);
        EXPECT_FALSE(back.hasAlpha());
        double error = 0.0;
        for (size_t i = 0; i < px.size(); ++i) {
            if (i % 4 == 3) {
                EXPECT_EQ(back.getData()[i], 255);
            } else {
                error += std::abs(static_cast<int>(back.getData()[i]) - static_cast<int>(px[i]));
            }
        }
        // The average is taken over colour bytes only, since alpha is compared exactly above.
        // There are 64 × 48 × 3 = 9216 of them, so the summed error has to stay below 36864.
        EXPECT_LT(error / (w * h * 3), 4.0);
    }
}

TEST_F(ImageTest, GreyProgressiveAndCmykJpegsDecodeToOpaqueRgba) {
    struct Case {
        const char* name;
        J_COLOR_SPACE space;
        std::vector<uint8_t> stored;
        bool progressive;
        std::array<int, 3> rgb;
    };
    // CMYK files store inverted inks (255 = no ink), so colour = stored × K / 255.
    const Case cases[] = {
        {"grey", JCS_GRAYSCALE, {100}, false, {100, 100, 100}},
        {"progressive rgb", JCS_RGB, {200, 100, 50}, true, {200, 100, 50}},
        {"cmyk", JCS_CMYK, {200, 100, 50, 255}, false, {200, 100, 50}},
        {"cmyk with black", JCS_CMYK, {255, 255, 255, 128}, false, {128, 128, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = writeRawJpeg(24, 16, c.space, c.stored, c.progressive);
        Image image;
        ASSERT_TRUE(image.initWithImageData(file.data(), file.size()));
        ASSERT_EQ(image.getWidth(), 24);
        ASSERT_EQ(image.getHeight(), 16);
        EXPECT_FALSE(image.hasAlpha());
        // The pictures are flat, so one expected colour serves for all pixels. The margin of 3
        // allows for rounding in the colour conversion and the compression.
        for (size_t i = 0; i < image.getDataLen(); i += 4) {
            for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(image.getData()[i + ch], c.rgb[ch], 3) << "byte " << i;
            EXPECT_EQ(image.getData()[i + 3], 255);
            // Stops at the first wrong pixel; a wrong conversion would otherwise repeat the same
            // failure for all 384 pixels.
            if (HasFailure()) return;
        }
    }
}

struct PngLayout {
    const char* name;
    int colorType;
    int bitDepth;
    bool interlaced;
    bool expectAlpha;
};

TEST_F(ImageTest, EveryPngLayoutDecodesToRgba8888) {
    const int w = 5, h = 3;
    // Expected RGBA per pixel: r = 40x, g = 60y, b = 10(x+y), a = 50x + 20y (when the layout has alpha).
    auto expected = [](int x, int y, int channels) {
        // With x up to 4 and y up to 2 the largest values are 160, 120, 60 and 240, so nothing
        // wraps and each channel can be told from the others.
        uint8_t r = static_cast<uint8_t>(40 * x), g = static_cast<uint8_t>(60 * y);
        uint8_t b = static_cast<uint8_t>(10 * (x + y)), a = static_cast<uint8_t>(50 * x + 20 * y);
        // Grey layouts store only the red formula, so the decoder is expected to repeat that value
        // in all three colours. Layouts without alpha are expected to give 255.
        switch (channels) {
            case 1: return std::array<uint8_t, 4>{r, r, r, 255};
            case 2: return std::array<uint8_t, 4>{r, r, r, a};
            case 3: return std::array<uint8_t, 4>{r, g, b, 255};
            default: return std::array<uint8_t, 4>{r, g, b, a};
        }
    };
    const PngLayout layouts[] = {
        {"grey 8", PNG_COLOR_TYPE_GRAY, 8, false, false},
        {"grey 16", PNG_COLOR_TYPE_GRAY, 16, false, false},
        {"grey+alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, true},
        {"grey+alpha 16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, true},
        {"rgb 8", PNG_COLOR_TYPE_RGB, 8, false, false},
        {"rgb 16", PNG_COLOR_TYPE_RGB, 16, false, false},
        {"rgba 16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, true},
        {"rgba 8 interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, true},
    };
    for (const PngLayout& l : layouts) {
        SCOPED_TRACE(l.name);
        // The count serves twice: it is the number of samples written per pixel, and it selects
        // the expected result after decoding.
        int channels = l.colorType == PNG_COLOR_TYPE_GRAY        ? 1
                       : l.colorType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                       : l.colorType == PNG_COLOR_TYPE_RGB        ? 3
                                                                  : 4;
        std::vector<Bytes> rows;
        for (int y = 0; y < h; ++y) {
            Bytes row;
            for (int x = 0; x < w; ++x) {
                // Asks for all four values whatever the layout is; the loop below then writes only
                // as many as the layout has.
                auto px = expected(x, y, 4);
                uint8_t samples[4] = {px[0], px[1], px[2], px[3]};
                // In grey with alpha the second sample is the alpha, so it takes the place of
                // green.
                if (channels == 2) samples[1] = px[3];
                for (int c = 0; c < channels; ++c) {
                    // At 16 bits the byte is written twice. For 40 this gives 0x2828 = 10280 = 40
                    // × 257, and the byte order does not matter because both halves are equal.
                    row.push_back(samples[c]);
                    // v × 257 is the 16-bit sample that scales back to exactly v.
                    if (l.bitDepth == 16) row.push_back(samples[c]);
                }
            }
            rows.push_back(row);
        }
        Bytes file = writeRawPng(w, h, l.colorType, l.bitDepth, rows, {}, {}, nullptr, l.interlaced);
        Image image;
        ASSERT_TRUE(image.initWithImageData(file.data(), file.size()));
        ASSERT_EQ(image.getWidth(), w);
        ASSERT_EQ(image.getHeight(), h);
        EXPECT_EQ(image.hasAlpha(), l.expectAlpha);
        ASSERT_EQ(image.getDataLen(), static_cast<size_t>(w * h * 4));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                auto want = expected(x, y, channels);
                const uint8_t* got = image.getData() + (y * w + x) * 4;
                // Comparing as int makes a failure print numbers instead of characters.
                EXPECT_EQ(std::vector<int>(got, got + 4), std::vector<int>(want.begin(), want.end()))
                    << "pixel " << x << "," << y;
            }
        }
    }
}

TEST_F(ImageTest, PalettesSmallGreysAndTransparencyChunksBecomeRgba) {
    const std::vector<png_color> palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}};
    // Two 4-bit indices per byte: a row of 4 pixels 0,1,2,3.
    const std::vector<Bytes> paletteRows = {{0x01, 0x23}, {0x32, 0x10}};
    struct Case {
        const char* name;
        Bytes file;
        bool alpha;
        std::vector<uint8_t> firstRow;  // RGBA of the 4 pixels of row 0
    };
    // This key makes pure green transparent. In the RGB case the second and fourth pixels match
    // it, so they are expected to keep their colour and get alpha 0.
    png_color_16 key{};
    key.red = 0;
    key.green = 255;
    key.blue = 0;
    png_color_16 greyKey{};
    // Sample value 0 becomes transparent. The row 0x1B holds the 2-bit samples 0, 1, 2, 3, which
    // scale by 85 to the greys 0, 85, 170 and 255, and only the first one gets alpha 0.
    greyKey.gray = 0;
    // Small samples are packed from the high bits down, so 0xA0 starts with 1010 and gives white,
    // black, white, black. The tRNS list {0, 128} covers palette entries 0 and 1; entries 2 and 3
    // stay opaque.
    const Case cases[] = {
        {"palette 4-bit",
         writeRawPng(4, 2, PNG_COLOR_TYPE_PALETTE, 4, paletteRows, palette),
         false,
         {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 255}},
        {"palette with tRNS",
         writeRawPng(4, 2, PNG_COLOR_TYPE_PALETTE, 4, paletteRows, palette, Bytes{0, 128}),
         true,
         {255, 0, 0, 0, 0, 255, 0, 128, 0, 0, 255, 255, 10, 20, 30, 255}},
        {"grey 1-bit", writeRawPng(4, 2, PNG_COLOR_TYPE_GRAY, 1, {{0xA0}, {0x50}}), false,
         {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 255}},
        {"grey 2-bit with a key", writeRawPng(4, 2, PNG_COLOR_TYPE_GRAY, 2, {{0x1B}, {0xE4}}, {}, {}, &greyKey),
         true, {0, 0, 0, 0, 85, 85, 85, 255, 170, 170, 170, 255, 255, 255, 255, 255}},
        {"rgb with a colour key",
         writeRawPng(4, 2, PNG_COLOR_TYPE_RGB, 8,
                     {{255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 255, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, {}, {},
                     &key),
         true,
         {255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255, 0, 255, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image;
        ASSERT_TRUE(image.initWithImageData(c.file.data(), c.file.size()));
        ASSERT_EQ(image.getWidth(), 4);
        ASSERT_EQ(image.getHeight(), 2);
        EXPECT_EQ(image.hasAlpha(), c.alpha);
        // Compares the 16 bytes of the top row; the second row is covered only by the size check.
        EXPECT_EQ(Bytes(image.getData(), image.getData() + 16), c.firstRow);
    }
}

TEST_F(ImageTest, BrokenFilesGiveAnImageWithoutPixelsAndOneLogLine) {
    const char* fixtures[] = {"zero.png", "truncated.png", "corrupt.png", "truncated.jpg", "no such picture.png"};
    for (const char* name : fixtures) {
        SCOPED_TRACE(name);
        Image image;
        LogCapture log;
        EXPECT_FALSE(image.initWithImageFile(name));
        expectNoPixels(image);
        ASSERT_EQ(log.lines().size(), 1u);
        // The log line has to name the file, so that a broken picture can be found from the log
        // alone.
        EXPECT_NE(log.lines()[0].find(name), std::string::npos) << log.lines()[0];
        // This second load comes after the lines were counted, so whatever it logs does not
        // disturb the check for exactly one line.
        EXPECT_EQ(Image::createWithImageFile(name), nullptr);
    }
}

/// Where the n-th (from 1) start-of-scan marker of a JPEG begins, or its size.
size_t jpegScanStart(const Bytes& jpeg, int n) {
    // The search begins after the two-byte start marker. `--n` is reached only when both marker
    // bytes match, so it counts scans, not positions. Compressed data cannot imitate the marker,
    // because a 0xFF byte inside it is followed by a stuffed 0 or a restart code.
    for (size_t i = 2; i + 1 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA && --n == 0) return i;
    }
    return jpeg.size();
}

/// The JPEG up to just before its n-th scan (no end marker).
Bytes jpegCutBeforeScan(const Bytes& jpeg, int n) { return Bytes(jpeg.begin(), jpeg.begin() + jpegScanStart(jpeg, n)); }

/// The JPEG cut halfway through the data of its last scan.
Bytes jpegCutInScan(const Bytes& jpeg) {
    size_t last = 0;
    // Tries scan numbers until jpegScanStart returns the file size, which means there is no such
    // scan; `last` then holds the start of the final one. With that scan at 600 in a file of 1000
    // bytes, the cut falls at 800.
    for (int n = 1; jpegScanStart(jpeg, n) < jpeg.size(); ++n) last = jpegScanStart(jpeg, n);
    return Bytes(jpeg.begin(), jpeg.begin() + last + (jpeg.size() - last) / 2);
}

TEST_F(ImageTest, AJpegLackingOnlyItsEndMarkerDecodesWhole) {
    Bytes rgba = gradient(40, 24);
    Image source;
    ASSERT_TRUE(source.initWithRawData(rgba.data(), rgba.size(), 40, 24));
    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        {"baseline", source.encodeJpeg()},
        {"progressive", writeRawJpeg(24, 16, JCS_RGB, {200, 100, 50}, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GE(c.file.size(), 2u);
        // Makes sure the file ends with the two-byte end marker, so that taking off two bytes
        // below removes exactly that and no picture data.
        ASSERT_EQ(c.file[c.file.size() - 2], 0xFF);
        ASSERT_EQ(c.file[c.file.size() - 1], 0xD9);
        Image whole;
        ASSERT_TRUE(whole.initWithImageData(c.file.data(), c.file.size()));
        Bytes cut(c.file.begin(), c.file.end() - 2);
        Image image;
        // The capture starts after the complete file was decoded, so the empty log speaks for the
        // cut file alone: a missing end marker is not even reported.
        LogCapture log;
        ASSERT_TRUE(image.initWithImageData(cut.data(), cut.size()));
        EXPECT_TRUE(log.lines().empty());
        ASSERT_EQ(image.getWidth(), whole.getWidth());
        ASSERT_EQ(image.getHeight(), whole.getHeight());
        EXPECT_EQ(Bytes(image.getData(), image.getData() + image.getDataLen()),
                  Bytes(whole.getData(), whole.getData() + whole.getDataLen()));
    }
}

/// A PNG that claims a size: a valid signature and IHDR (with its CRC) and nothing else.
Bytes pngHeaderClaiming(uint32_t w, uint32_t h) {
    Bytes ihdr = {'I', 'H', 'D', 'R'};
    for (uint32_t v : {w, h}) {
        // PNG stores numbers with the highest byte first: 20000 is 0x4E20 and is written as 0, 0,
        // 0x4E, 0x20.
        for (int s = 24; s >= 0; s -= 8) ihdr.push_back(static_cast<uint8_t>(v >> s));
    }
    // Bit depth 8, colour type 6 for RGBA, then the standard compression and filter methods and no
    // interlacing.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    // The CRC covers the chunk type and its data but not the length. That is why the type letters
    // are in `ihdr`, while the length of 13 follows the signature in `file`.
    uint32_t crc = static_cast<uint32_t>(crc32(0, ihdr.data(), static_cast<uInt>(ihdr.size())));
    Bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13};
    file.insert(file.end(), ihdr.begin(), ihdr.end());
    for (int s = 24; s >= 0; s -= 8) file.push_back(static_cast<uint8_t>(crc >> s));
    // An IDAT that is far too short for the claim.
    file.insert(file.end(), {0, 0, 0, 2, 'I', 'D', 'A', 'T', 0x78, 0x9C, 0, 0, 0, 0});
    return file;
}

TEST_F(ImageTest, LimitsGivenUpFrontRefuseFromTheHeader) {
    // A 1-bit grey PNG compresses to almost nothing however large it is.
    const std::vector<Bytes> rows(1024, Bytes(2048 / 8, 0));
    // A row is 2048 / 8 = 256 bytes, so the picture is 256 KiB before compression, while its RGBA
    // form takes 8 MiB.
    const Bytes wide = writeRawPng(2048, 1024, PNG_COLOR_TYPE_GRAY, 1, rows);
    const Bytes wideJpeg = writeRawJpeg(2048, 16, JCS_RGB, {200, 100, 50}, false);
    struct Case {
        const char* name;
        Bytes file;
        int maxSide;
        int64_t maxPixels;
        bool decodes;
    };
    // Limits equal to the picture's own size have to pass. 2048 × 1024 is 2097152 pixels, and a
    // limit one lower refuses it. The refusals with a side of 1024 leave the pixel limit wide
    // open, so each row tests one limit by itself.
    const Case cases[] = {
        {"png within", wide, 2048, 2048 * 1024, true},
        {"png wider than the side", wide, 1024, 1 << 30, false},
        {"png of more pixels", wide, 4096, 2048 * 1024 - 1, false},
        {"jpeg within", wideJpeg, 2048, 2048 * 16, true},
        {"jpeg wider than the side", wideJpeg, 1024, 1 << 30, false},
        // Limits looser than the class's own do not loosen them.
        {"png beyond the class's side", pngHeaderClaiming(20000, 1), 100000, 1ll << 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image;
        LogCapture log;
        EXPECT_EQ(image.initWithImageData(c.file.data(), c.file.size(), c.maxSide, c.maxPixels), c.decodes);
        if (c.decodes) {
            // Both pictures that decode are 2048 wide, so one check fits either.
            EXPECT_EQ(image.getWidth(), 2048);
            EXPECT_TRUE(log.lines().empty());
        } else {
            expectNoPixels(image);
            // Refused from the header: the reason is the size, not a read that ran out.
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_TRUE(log.contains("limit") || log.contains("too large")) << log.lines()[0];
        }
    }
}

TEST_F(ImageTest, MalformedBytesNeverDecode) {
    // Despite its name this holds plain RGBA pixels; the encoded file is `validPng` below.
    Bytes png = gradient(16, 16);
    Image source;
    ASSERT_TRUE(source.initWithRawData(png.data(), png.size(), 16, 16));
    Bytes validPng = source.encodePng(true);
    Bytes validJpeg = source.encodeJpeg();
    ASSERT_FALSE(validPng.empty());
    ASSERT_FALSE(validJpeg.empty());

    Bytes flippedHeader = validPng;
    flippedHeader[20] ^= 0xFF;  // inside IHDR: the CRC no longer matches
    // The encoded file has to be at least 200 bytes long, since the copy takes that many without
    // checking.
    Bytes jpegNoScan(validJpeg.begin(), validJpeg.begin() + 200);
    Bytes progressive = writeRawJpeg(24, 16, JCS_RGB, {200, 100, 50}, true);
    struct Case {
        const char* name;
        Bytes data;
    };
    // The cases go from unknown data through damaged or absurd headers to files cut inside their
    // pictures. In the cut between scans the first scan is complete, so a coarse picture could be
    // drawn from it, and the decoder still has to refuse.
    const Case cases[] = {
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}},
        {"png signature only", Bytes(validPng.begin(), validPng.begin() + 8)},
        {"png cut in the header", Bytes(validPng.begin(), validPng.begin() + 20)},
        {"png header crc", flippedHeader},
        {"png claiming 100000 x 100000", pngHeaderClaiming(100000, 100000)},
        {"png claiming 16384 x 16384", pngHeaderClaiming(16384, 16384)},
        {"png claiming 0 x 10", pngHeaderClaiming(0, 10)},
        {"jpeg marker only", Bytes{0xFF, 0xD8, 0xFF}},
        {"jpeg cut before its scan", jpegNoScan},
        {"jpeg cut in its scan data", jpegCutInScan(validJpeg)},
        {"progressive jpeg cut between scans", jpegCutBeforeScan(progressive, 2)},
        {"progressive jpeg cut in its last scan", jpegCutInScan(progressive)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image;
        LogCapture log;
        EXPECT_FALSE(image.initWithImageData(c.data.data(), c.data.size()));
        expectNoPixels(image);
        // Exactly one line per refusal: a failure must not be silent, nor be reported again by an
        // outer layer.
        EXPECT_EQ(log.lines().size(), 1u);
    }
    LogCapture log;
    Image image;
    // A null pointer with length 0 has to be refused and logged like any other bad input.
    EXPECT_FALSE(image.initWithImageData(nullptr, 0));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(ImageTest, EveryCutOfAValidFileIsSafeAndCutsInsideThePixelsFail) {
    Bytes px = gradient(40, 30);
    Image source;
    ASSERT_TRUE(source.initWithRawData(px.data(), px.size(), 40, 30));
    const Bytes files[] = {source.encodePng(false), source.encodePng(true), source.encodeJpeg()};
    for (const Bytes& file : files) {
        // Collects the messages of all the failing decodes; their number is not checked here.
        LogCapture log;
        for (size_t cut = 0; cut < file.size(); ++cut) {
            // A fresh copy of just the prefix, so that reading past it is an
            // overrun the address sanitizer sees.
            std::unique_ptr<uint8_t[]> prefix(new uint8_t[cut + 1]);
            std::memcpy(prefix.get(), file.data(), cut);
            Image image;
            bool ok = image.initWithImageData(prefix.get(), cut);
            // Only a cut in the first half has to fail. A later one may remove no more than the
            // closing bytes, such as the JPEG end marker, and the decoder accepts a file that
            // lacks just that.
            if (cut < file.size() / 2) {
                EXPECT_FALSE(ok) << "cut at " << cut;
            }
            // A cut that is accepted has to give a picture of full size, 40 × 30 × 4 = 4800 bytes,
            // not a shorter one.
            if (ok) {
                EXPECT_EQ(image.getWidth(), 40);
                EXPECT_EQ(image.getDataLen(), 40u * 30u * 4u);
            } else {
                EXPECT_FALSE(image.hasPixels());
            }
        }
    }
}

TEST_F(ImageTest, AFailedDecodeDropsThePreviousPixels) {
    Bytes px = gradient(4, 4);
    Image image;
    ASSERT_TRUE(image.initWithRawData(px.data(), px.size(), 4, 4));
    // A correct PNG signature followed by junk: the data is taken for a PNG and fails only after
    // that.
    const uint8_t garbage[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3};
    LogCapture log;
    EXPECT_FALSE(image.initWithImageData(garbage, sizeof garbage));
    expectNoPixels(image);
    // Alpha and file type have to be cleared together with the pixels, or they would describe a
    // picture that is gone.
    EXPECT_FALSE(image.hasAlpha());
    EXPECT_EQ(image.getFileType(), Image::Format::NONE);
}

TEST_F(ImageTest, RawDataOfTheWrongSizeIsRefused) {
    Bytes px = gradient(4, 4);
    struct Case {
        size_t size;
        int w, h;
    };
    // A 4 × 4 picture needs 64 bytes, so 63 are too few. The zero and negative sides have to be
    // caught as such, and 20000 × 1 would need 80000 bytes where 64 are given.
    const Case cases[] = {{px.size() - 1, 4, 4}, {px.size(), 0, 4}, {px.size(), 4, -1}, {px.size(), 20000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes " << c.w << "x" << c.h);
        Image image;
        LogCapture log;
        EXPECT_FALSE(image.initWithRawData(px.data(), c.size, c.w, c.h));
        expectNoPixels(image);
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST_F(ImageTest, SavingFailsWithOneLogLineAndCreatesNothing) {
    Bytes px = gradient(4, 4);
    Image image;
    ASSERT_TRUE(image.initWithRawData(px.data(), px.size(), 4, 4));
    Image empty;
    struct Case {
        // A pointer lets the cases share the two images above, which outlive the list.
        const Image* image;
        std::string path;
    };
    // Each row fails for a reason of its own: an unknown extension, no extension, an image without
    // pixels and a folder that does not exist.
    const Case cases[] = {
        {&image, tmp / "picture.bmp"},
        {&image, tmp / "no extension"},
        {&empty, tmp / "empty.png"},
        {&image, tmp / "missing folder/picture.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_FALSE(c.image->saveToFile(c.path, false));
        EXPECT_EQ(log.lines().size(), 1u);
    }
    // The listing shows that a failed save leaves no partial file behind and does not create the
    // missing folder.
    EXPECT_EQ(tmp.list(), std::vector<std::string>{"writable"});
    EXPECT_TRUE(tmp.list("writable").empty());
}

TEST_F(ImageTest, ARelativeSaveGoesIntoTheWritableFolder) {
    Bytes px = gradient(3, 3);
    Image image;
    ASSERT_TRUE(image.initWithRawData(px.data(), px.size(), 3, 3));
    ASSERT_TRUE(image.saveToFile("myHead1.png", false));
    EXPECT_EQ(tmp.list("writable"), std::vector<std::string>{"myHead1.png"});
    // The full path is needed here because the search path set by the fixture leads to the test
    // data, not to the writable folder.
    Image* back = Image::createWithImageFile(FileUtils::getInstance()->getWritablePath() + "myHead1.png");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getReferenceCount(), 1u);
    EXPECT_EQ(Bytes(back->getData(), back->getData() + back->getDataLen()), px);
}

/// The area average of `px` (w×h RGBA, straight alpha) at `dw`×`dh`, colours
/// weighted by alpha, computed the slow way in doubles.
Bytes areaAverage(const Bytes& px, int w, int h, int dw, int dh) {
    Bytes out(static_cast<size_t>(dw) * dh * 4);
    // Source pixels per result pixel. Shrinking 200 to 80 gives 2.5, so result pixel 0 covers
    // source pixels 0 and 1 and half of 2, and result pixel 1 the other half of 2 plus 3 and 4.
    const double sx = double(w) / dw, sy = double(h) / dh;
    for (int j = 0; j < dh; ++j) {
        for (int i = 0; i < dw; ++i) {
            double sum[4] = {0, 0, 0, 0};
            double area = 0;
            // Starts at the first source row that the result row touches. The test against h keeps
            // rounding in `(j + 1) * sy` from reaching past the last row.
            for (int y = int(j * sy); y < h && y < (j + 1) * sy; ++y) {
                // The share of this source row that lies inside the result row: 1 when fully
                // covered, 0.5 for the split pixel in the 2.5 example.
                const double wy = std::min<double>(y + 1, (j + 1) * sy) - std::max<double>(y, j * sy);
                for (int x = int(i * sx); x < w && x < (i + 1) * sx; ++x) {
                    const double wx = std::min<double>(x + 1, (i + 1) * sx) - std::max<double>(x, i * sx);
                    const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
                    const double a = p[3] * wx * wy;
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * a;
                    sum[3] += a;
                    area += wx * wy;
                }
            }
            uint8_t* o = &out[(static_cast<size_t>(j) * dw + i) * 4];
            // Colours are divided by the summed alpha. If everything under the result pixel is
            // transparent, that sum is 0 and the colour becomes black instead of dividing by zero.
            for (int c = 0; c < 3; ++c) o[c] = sum[3] > 0 ? uint8_t(std::lround(sum[c] / sum[3])) : 0;
            // Alpha is divided by the covered area, not by the alpha sum, so transparent pixels do
            // lower it.
            o[3] = uint8_t(std::lround(sum[3] / area));
        }
    }
    return out;
}

/// The largest difference of any byte of two pictures of the same size.
int largestDifference(const Bytes& a, const uint8_t* b) {
    // The length comes from `a` alone, so `b` has to point to at least as many bytes. The caller
    // asserts the fitted width and height before it gets here.
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

TEST_F(ImageTest, ATallerPictureShrinksWhileItDecodesToTheAreaAverageOfItsPixels) {
    struct Case {
        const char* name;
        bool jpeg;
        bool interlaced;
        int width, height, fit;
        int wantWidth;
        int tolerance;  ///< JPEG is lossy and scales in its decoder first
    };
    // The wanted width keeps the proportions and rounds to the nearest: 51 × 36 / 37 = 49.6 gives
    // 50, and 240 × 150 / 320 = 112.5 gives 113.
    const Case cases[] = {
        {"png", false, false, 200, 300, 120, 80, 1},
        {"png by a fraction", false, false, 51, 37, 36, 50, 1},
        {"png interlaced", false, true, 200, 300, 120, 80, 1},
        {"jpeg", true, false, 240, 320, 100, 75, 6},
        {"jpeg by an eighth and a fraction", true, false, 240, 320, 150, 113, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes px = gradient(c.width, c.height, c.jpeg);
        if (c.jpeg) {
            // A smooth third channel: the decoder's own scaling and an area average agree on smooth pictures.
            for (int y = 0; y < c.height; ++y) {
                // Rises from 0 in the top left corner to 255 in the bottom right: at 240 × 320 the
                // largest x + y is 558, which is also the divisor.
                for (int x = 0; x < c.width; ++x) px[(size_t(y) * c.width + x) * 4 + 2] = uint8_t((x + y) * 255 / (c.width + c.height - 2));
            }
        }
        Image source;
        ASSERT_TRUE(source.initWithRawData(px.data(), px.size(), c.width, c.height));
        Bytes file;
        if (c.jpeg) {
            file = source.encodeJpeg(95);
        } else {
            std::vector<Bytes> rows;
            for (int y = 0; y < c.height; ++y) rows.emplace_back(&px[size_t(y) * c.width * 4], &px[size_t(y + 1) * c.width * 4]);
            // Goes through writeRawPng because that helper can interlace, which makes the decoder
            // shrink a picture whose rows arrive in several passes.
            file = writeRawPng(c.width, c.height, PNG_COLOR_TYPE_RGB_ALPHA, 8, rows, {}, {}, nullptr, c.interlaced);
        }
        // The reference is the picture decoded at full size, not the source pixels, so the JPEG's
        // compression loss is in both sides and the tolerance only has to cover the scaling.
        Image full;
        ASSERT_TRUE(full.initWithImageData(file.data(), file.size()));
        Image fitted;
        ASSERT_TRUE(fitted.initWithImageDataFitting(file.data(), file.size(), c.fit));
        ASSERT_EQ(fitted.getHeight(), c.fit);
        ASSERT_EQ(fitted.getWidth(), c.wantWidth);
        EXPECT_EQ(fitted.getDataLen(), size_t(c.wantWidth) * c.fit * 4);
        EXPECT_EQ(fitted.hasAlpha(), full.hasAlpha());
        const Bytes decoded(full.getData(), full.getData() + full.getDataLen());
        EXPECT_LE(largestDifference(areaAverage(decoded, c.width, c.height, c.wantWidth, c.fit), fitted.getData()),
                  c.tolerance);
    }
}

TEST_F(ImageTest, APictureThatFitsDecodesAsWithoutALimitAndCutsStillFail) {
    Bytes px = gradient(40, 30);
    Image source;
    ASSERT_TRUE(source.initWithRawData(px.data(), px.size(), 40, 30));
    for (const Bytes& file : {source.encodePng(false), source.encodeJpeg()}) {
        Image full;
        ASSERT_TRUE(full.initWithImageData(file.data(), file.size()));
        const Bytes want(full.getData(), full.getData() + full.getDataLen());
        // 0 means no limit, 30 is exactly the height and 31 is above it. All three have to give
        // the same bytes as a plain decode, so a small picture is not enlarged.
        for (int fit : {0, 30, 31}) {
            SCOPED_TRACE(fit);
            Image fitted;
            ASSERT_TRUE(fitted.initWithImageDataFitting(file.data(), file.size(), fit));
            EXPECT_EQ(Bytes(fitted.getData(), fitted.getData() + fitted.getDataLen()), want);
        }
        // Shrinking reads every row: a file cut inside its pixels fails as it does at full size.
        LogCapture log;
        Image cut;
        EXPECT_FALSE(cut.initWithImageDataFitting(file.data(), file.size() / 2, 10));
        expectNoPixels(cut);
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST_F(ImageTest, ShrinkingWeighsColoursByTheirAlpha) {
    // A transparent red pixel above an opaque blue one, shrunk to one: the
    // transparent pixel's colour must not tint the result.
    const uint8_t px[] = {255, 0, 0, 0, 0, 0, 255, 255};
    Image column;
    ASSERT_TRUE(column.initWithRawData(px, sizeof px, 1, 2));
    // Here true has to keep the alpha channel, the reverse of saveToFile, where false keeps it.
    // Without alpha the red pixel would count as opaque and tint the result.
    const Bytes file = column.encodePng(true);
    Image fitted;
    ASSERT_TRUE(fitted.initWithImageDataFitting(file.data(), file.size(), 1));
    ASSERT_EQ(fitted.getWidth(), 1);
    ASSERT_EQ(fitted.getHeight(), 1);
    // Alpha is (0 + 255) / 2 = 127.5, rounded to 128. Red has weight 0 and blue all of it, so the
    // colour stays pure blue.
    EXPECT_EQ(Bytes(fitted.getData(), fitted.getData() + 4), (Bytes{0, 0, 255, 128}));
}

TEST_F(ImageTest, AFileDecodesFittedThroughItsPath) {
    Bytes px = gradient(20, 40, true);
    Image source;
    ASSERT_TRUE(source.initWithRawData(px.data(), px.size(), 20, 40));
    const std::string path = tmp / "tall.png";
    ASSERT_TRUE(source.saveToFile(path, false));
    Image fitted;
    ASSERT_TRUE(fitted.initWithImageFileFitting(path, 10));
    // Fitting 40 rows into 10 divides by 4, and the width follows from 20 to 5.
    EXPECT_EQ(fitted.getWidth(), 5);
    EXPECT_EQ(fitted.getHeight(), 10);
    EXPECT_EQ(fitted.getFileType(), Image::Format::PNG);
}

}  // namespace
