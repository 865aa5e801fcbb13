/*
 * Turns a UTF-8 string into a premultiplied RGBA bitmap with FreeType. The text is decoded to code
 * points, split into lines by summed glyph advances, drawn as one byte of coverage per pixel, and
 * only then coloured. Font faces are cached for the whole process, and their pixel size and glyph
 * slot are shared mutable state. So `rasterize` sets the size before it measures or draws, and two
 * calls must not overlap.
 */
#include "engine/render/TextRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/base/Log.h"

namespace engine {

namespace {

class FontLibrary {
public:
    ~FontLibrary() {
        // Faces go before the library, because FT_Done_FreeType also destroys the faces still open
        // in it and a later FT_Done_Face would touch freed memory.
        for (auto& kv : faces)
            if (kv.second) FT_Done_Face(kv.second);
        if (library) FT_Done_FreeType(library);
    }
    // The face for a file, or null (logged once per file).
    FT_Face face(const std::string& file) {
        auto it = faces.find(file);
        if (it != faces.end()) return it->second;
        FT_Face f = nullptr;
        // FreeType starts on the first request. A failure here returns before the map is written,
        // so the next call tries again.
        if (!library && FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            log("Label: FreeType does not initialise");
            return nullptr;
        }
        if (FT_New_Face(library, file.c_str(), 0, &f) != 0) {
            log("Label: cannot load the font %s", file.c_str());
            f = nullptr;
        }
        // A null is stored too, so a file that failed to open is not tried again.
        faces[file] = f;
        return f;
    }

private:
    FT_Library library = nullptr;
    std::map<std::string, FT_Face> faces;
};

FontLibrary& fonts() {
    static FontLibrary instance;
    return instance;
}

// UTF-8 to code points; malformed bytes become U+FFFD rather than being skipped silently.
std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        auto c = uint8_t(s[i]);
        char32_t cp = 0;
        int extra = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // `i + extra` is the index of the sequence's last byte, so it must be below the size. E2
        // 82 alone gives 0 + 2 >= 2: one U+FFFD, then the end.
        if (i + size_t(extra) >= s.size()) {
            out.push_back(0xFFFD);  // truncated sequence at the end
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto cc = uint8_t(s[i + size_t(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so what follows is decoded afresh: C3 41 gives U+FFFD
            // and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

struct Line {
    std::u32string text;
    int width = 0;
};

// Caches advances for one face at one pixel size, so it must be made after the size is set and
// dropped when that changes.
class Measurer {
public:
    explicit Measurer(FT_Face f) : face(f) {}
    int advance(char32_t c) {
        auto it = advances.find(c);
        if (it != advances.end()) return it->second;
        int a = 0;
        // Advances are in 1/64 pixel. A glyph that fails to load counts as 0, matching the drawing
        // loop, which skips it without moving on.
        if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0) a = int(face->glyph->advance.x >> 6);
        advances[c] = a;
        return a;
    }
    int width(const std::u32string& s) {
        int w = 0;
        for (char32_t c : s) w += advance(c);
        return w;
    }

private:
    FT_Face face;
    std::map<char32_t, int> advances;
};

std::vector<Line> layOut(const std::u32string& text, int maxWidth, Measurer& m) {
    std::vector<Line> lines;
    auto push = [&](const std::u32string& s) { lines.push_back({s, m.width(s)}); };
    // Emits leading chunks of `s` that fill the box while `s` is wider than it.
    auto breakWide = [&](std::u32string& s) {
        // At least one character is taken per pass, so a box narrower than a glyph still ends.
        // With advances of 10 and a box of 25, "abcde" emits "ab" and "cd" and leaves "e" for the
        // next word to join.
        while (s.size() > 1 && m.width(s) > maxWidth) {
            size_t fit = 1;
            while (fit < s.size() && m.width(s.substr(0, fit + 1)) <= maxWidth) ++fit;
            push(s.substr(0, fit));
            s.erase(0, fit);
        }
    };
    auto wrap = [&](const std::u32string& p) {
        if (maxWidth <= 0) {
            push(p);
            return;
        }
        std::u32string current;
        size_t i = 0;
        for (;;) {
            size_t end = p.find(U' ', i);
            if (end == std::u32string::npos) end = p.size();
            std::u32string word = p.substr(i, end - i);
            std::u32string candidate = current.empty() ? word : current + U' ' + word;
            // A word on an empty line is accepted at any width; `breakWide` then cuts it.
            if (current.empty() || m.width(candidate) <= maxWidth) {
                current = candidate;
            } else {
                push(current);
                current = word;
            }
            breakWide(current);
            if (end >= p.size()) break;
            i = end + 1;
        }
        push(current);
    };
    std::u32string paragraph;
    for (char32_t c : text) {
        if (c == U'\n') {
            wrap(paragraph);
            paragraph.clear();
        } else if (c != U'\r') {
            paragraph.push_back(c);
        }
    }
    // The last paragraph has no newline to close it. Text ending in one therefore gets an empty
    // last line.
    wrap(paragraph);
    return lines;
}

}  // namespace

bool TextRasterizer::canLoad(const std::string& fontFile) { return fonts().face(fontFile) != nullptr; }

bool TextRasterizer::rasterize(const TextDefinition& def, TextBitmap& out) {
    out = {};
    FT_Face face = fonts().face(def.fontFile);
    if (!face) return false;
    auto pixelSize = FT_UInt(std::clamp(std::lround(def.fontSize), 1L, 512L));
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0) {
        log("Label: the font %s has no size %u", def.fontFile.c_str(), pixelSize);
        return false;
    }
    int ascender = int(face->size->metrics.ascender >> 6);
    // FreeType's descender is normally negative, and the shift rounds down: -200 becomes -4, so 4
    // pixels are kept.
    int descender = int(-(face->size->metrics.descender >> 6));
    int lineHeight = std::max(int(face->size->metrics.height >> 6), ascender + descender);

    std::u32string text = decodeUtf8(def.text);
    int boxW = def.boxWidth > 0.0f ? int(std::lround(def.boxWidth)) : 0;
    int boxH = def.boxHeight > 0.0f ? int(std::lround(def.boxHeight)) : 0;
    auto capped = [&](int side) {
        if (def.maxSide <= 0 || side <= def.maxSide) return side;
        out.cut = true;
        return def.maxSide;
    };
    // Capping comes before layout, so boxed text wraps to the capped width. Without a box the cap
    // comes after layout and long lines are clipped instead.
    boxW = capped(boxW);
    boxH = capped(boxH);
    if (text.empty()) {
        out.width = boxW;
        out.height = boxH;
        out.rgba.assign(size_t(boxW) * size_t(boxH) * 4, 0);
        return true;
    }
    Measurer measurer(face);
    std::vector<Line> lines = layOut(text, boxW, measurer);
    int textW = 0;
    for (const Line& l : lines) textW = std::max(textW, l.width);
    int textH = lineHeight * int(lines.size());
    int w = boxW > 0 ? boxW : capped(std::max(textW, 1));
    int h = boxH > 0 ? boxH : capped(textH);
    out.width = w;
    out.height = h;
    out.rgba.assign(size_t(w) * size_t(h) * 4, 0);
    std::vector<uint8_t> coverage(size_t(w) * size_t(h), 0);

    int top = 0;
    // Text taller than the bitmap makes `top` negative: height 40 with 60 of text gives -10,
    // losing 10 pixels at each end.
    if (def.vAlignment == TextVAlignment::CENTER) top = (h - textH) / 2;
    if (def.vAlignment == TextVAlignment::BOTTOM) top = h - textH;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        int x = 0;
        if (def.hAlignment == TextHAlignment::CENTER) x = (w - line.width) / 2;
        if (def.hAlignment == TextHAlignment::RIGHT) x = w - line.width;
        int baseline = top + int(li) * lineHeight + ascender;
        // Lines and glyphs wholly outside a cut bitmap are not drawn (a line's
        // height of margin keeps any overhanging glyph).
        if (baseline - ascender >= h + lineHeight) break;
        if (baseline + lineHeight < 0) continue;
        for (char32_t c : line.text) {
            if (x >= w + lineHeight) break;
            if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) continue;
            FT_GlyphSlot g = face->glyph;
            const FT_Bitmap& bm = g->bitmap;
            int gx = x + g->bitmap_left;
            // `bitmap_top` counts upwards from the baseline while rows here run down, hence the
            // subtraction.
            int gy = baseline - g->bitmap_top;
            for (unsigned row = 0; row < bm.rows; ++row) {
                int py = gy + int(row);
                if (py < 0 || py >= h) continue;
                const uint8_t* src = bm.buffer + long(row) * bm.pitch;
                for (unsigned col = 0; col < bm.width; ++col) {
                    int pxl = gx + int(col);
                    if (pxl < 0 || pxl >= w) continue;
                    uint8_t& dst = coverage[size_t(py) * size_t(w) + size_t(pxl)];
                    // The maximum keeps a neighbour's ink where glyph boxes overlap; overwriting
                    // would erase it and adding could pass 255.
                    dst = std::max(dst, src[col]);
                }
            }
            x += int(g->advance.x >> 6);
        }
    }
    for (size_t i = 0; i < coverage.size(); ++i) {
        // Coverage 128 with colour alpha 128 gives 64, and a red of 200 is then stored as 200 * 64
        // / 255 = 50.
        unsigned a = coverage[i] * def.color.a / 255;
        uint8_t* p = &out.rgba[i * 4];
        p[0] = uint8_t(def.color.r * a / 255);
        p[1] = uint8_t(def.color.g * a / 255);
        p[2] = uint8_t(def.color.b * a / 255);
        p[3] = uint8_t(a);
    }
    return true;
}

}  // namespace engine
