// Writes a small seed corpus for image_fuzz: PNGs of every colour type and
// depth (some interlaced, some with tRNS) and JPEGs (baseline, progressive,
// grey, CMYK). Usage: make_seeds <folder>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Writes the block in binary mode and ends the program with status 1 when the file cannot be
// opened. fopen creates no folders, so the target folder has to exist beforehand.
void save(const std::string& path, const unsigned char* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::exit(1);
    std::fwrite(data, 1, size, f);
    std::fclose(f);
}

// Builds one PNG in the order libpng needs: header, then palette and transparency, then
// png_write_info, then the rows. Chunks set after png_write_info would miss their place ahead of
// the image data.
void writePng(const std::string& path, int w, int h, int colorType, int depth, bool interlace, bool trns) {
    FILE* f = std::fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // With no error callbacks given, libpng reports a failure by jumping back to this point, so an
    // error in the calls below ends the run with status 1.
    if (setjmp(png_jmpbuf(png))) std::exit(1);
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, depth, colorType, interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[16];
        for (int i = 0; i < 16; ++i) palette[i] = {png_byte(i * 16), png_byte(255 - i * 16), png_byte(i * 7)};
        // The palette holds 2 to the power of depth entries, capped at the 16 that exist: depth 1
        // gives 2, depth 4 gives 16, and depth 8 also gives 16.
        png_set_PLTE(png, info, palette, 1 << (depth < 4 ? depth : 4));
        if (trns) {
            // Three alpha values cover palette entries 0 to 2. PNG treats the entries after them
            // as opaque.
            png_byte alpha[3] = {0, 100, 200};
            png_set_tRNS(png, info, alpha, 3, nullptr);
        }
    } else if (trns && !(colorType & PNG_COLOR_MASK_ALPHA)) {
        png_color_16 key{};
        // The transparent key is sample value 1, which fits even the 2-bit grey picture, whose
        // samples run from 0 to 3.
        key.red = key.green = key.blue = key.gray = 1;
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);
    size_t rowBytes = png_get_rowbytes(png, info);
    Bytes row(rowBytes);
    // Adam7 gives 7 passes, and libpng wants the full-size rows again in each one. The bytes below
    // depend on column and row alone, so the passes agree on the picture.
    int passes = interlace ? png_set_interlace_handling(png) : 1;
    for (int p = 0; p < passes; ++p) {
        for (int y = 0; y < h; ++y) {
            for (size_t i = 0; i < rowBytes; ++i) {
                row[i] = static_cast<unsigned char>((i * 37 + y * 11) & 0xFF);
                // An 8-bit index could reach 255 while the palette has 16 entries, so it is cut to
                // 0 to 15. At depths 1 and 4 all bit patterns are valid indexes already.
                if (colorType == PNG_COLOR_TYPE_PALETTE && depth == 8) row[i] &= 15;
            }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

void writeJpeg(const std::string& path, int w, int h, J_COLOR_SPACE space, int components, bool progressive) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buf, &size);
    cinfo.image_width = w;
    cinfo.image_height = h;
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    // The defaults are chosen from in_color_space, so that field must be set first. Quality and
    // progression come afterwards because this call resets them.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 75, TRUE);
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    Bytes row(static_cast<size_t>(w) * components);
    while (cinfo.next_scanline < cinfo.image_height) {
        // jpeg_write_scanlines advances next_scanline, which therefore serves as both loop
        // condition and row number. Byte 2 of row 1 becomes 2 * 5 + 1 * 3 = 13.
        for (size_t i = 0; i < row.size(); ++i) row[i] = static_cast<unsigned char>((i * 5 + cinfo.next_scanline * 3) & 0xFF);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    // The buffer and its size are final once jpeg_finish_compress has returned. The library
    // allocated the memory, and the caller has to free it.
    save(path, buf, size);
    std::free(buf);
    jpeg_destroy_compress(&cinfo);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    std::string dir = argv[1];
    struct P {
        const char* name;
        int type, depth;
        bool interlace, trns;
    };
    const P pngs[] = {
        {"grey1", PNG_COLOR_TYPE_GRAY, 1, false, false},      {"grey2trns", PNG_COLOR_TYPE_GRAY, 2, false, true},
        {"grey8i", PNG_COLOR_TYPE_GRAY, 8, true, false},      {"grey16", PNG_COLOR_TYPE_GRAY, 16, false, true},
        {"ga8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},  {"ga16i", PNG_COLOR_TYPE_GRAY_ALPHA, 16, true, false},
        {"rgb8trns", PNG_COLOR_TYPE_RGB, 8, false, true},     {"rgb16", PNG_COLOR_TYPE_RGB, 16, true, false},
        {"rgba8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false}, {"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false},
        {"pal1", PNG_COLOR_TYPE_PALETTE, 1, false, false},    {"pal4trns", PNG_COLOR_TYPE_PALETTE, 4, true, true},
        {"pal8", PNG_COLOR_TYPE_PALETTE, 8, false, true},
    };
    // A width of 13 leaves partly filled bytes at low depths: at 1 bit a row takes 2 bytes with 3
    // bits to spare.
    for (const P& p : pngs) writePng(dir + "/" + p.name + ".png", 13, 7, p.type, p.depth, p.interlace, p.trns);
    writeJpeg(dir + "/baseline.jpg", 24, 17, JCS_RGB, 3, false);
    writeJpeg(dir + "/progressive.jpg", 24, 17, JCS_RGB, 3, true);
    writeJpeg(dir + "/grey.jpg", 19, 9, JCS_GRAYSCALE, 1, false);
    writeJpeg(dir + "/cmyk.jpg", 16, 16, JCS_CMYK, 4, false);
    return 0;
}
