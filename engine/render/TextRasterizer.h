#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/TextAlignment.h"

namespace engine {

/// What to draw: UTF-8 text ('\n' breaks lines) in a TrueType font at a size
/// in pixels. With a box width, lines wrap at spaces (or inside a word that
/// is wider than the box) and align within it; with a box height, the block
/// of lines aligns within that. Zero box sides fit the text.
struct TextDefinition {
    std::string text;
    /// A font file path as the file system sees it (already resolved).
    std::string fontFile;
    float fontSize = 24.0f;
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    TextHAlignment hAlignment = TextHAlignment::LEFT;
    TextVAlignment vAlignment = TextVAlignment::TOP;
    /// Straight RGBA.
    Color4B color{255, 255, 255, 255};
    /// The most pixels either side of the bitmap may have (0: no limit); text
    /// beyond it is cut, never allocated.
    int maxSide = 0;
};

/// A rasterised text block: premultiplied RGBA8888, rows top to bottom.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    /// True when the text (or the box) was larger than `maxSide` allowed and was cut.
    bool cut = false;
};

/// Draws text with FreeType. Faces are loaded once per file and kept for the
/// process. Engine thread only.
class TextRasterizer {
public:
    /// False and one log line when the font cannot be loaded; true with an
    /// empty bitmap (0 × 0, or the box when given) for empty text.
    static bool rasterize(const TextDefinition& def, TextBitmap& out);
    /// True when `fontFile` is a font FreeType can open.
    static bool canLoad(const std::string& fontFile);
};

}  // namespace engine
