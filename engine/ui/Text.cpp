#include "engine/ui/Text.h"

#include <algorithm>

namespace engine::ui {

namespace {

// Until text is rendered, its extent is estimated from average glyph metrics
// of the dialog font: advance 0.6 em, line height 1.2 em.
constexpr float kAdvancePerEm = 0.6f;
constexpr float kLineHeightPerEm = 1.2f;

Size estimateExtent(const std::string& text, float fontSize) {
    if (text.empty()) return Size::ZERO;
    size_t lines = 1;
    size_t longest = 0;
    size_t current = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            ++lines;
            longest = std::max(longest, current);
            current = 0;
        } else if ((c & 0xC0) != 0x80) {
            // Count code points, not UTF-8 continuation bytes.
            ++current;
        }
    }
    longest = std::max(longest, current);
    return Size(static_cast<float>(longest) * fontSize * kAdvancePerEm,
                static_cast<float>(lines) * fontSize * kLineHeightPerEm);
}

}  // namespace

Text::Text() = default;

Text* Text::create() { return createInit<Text>(); }

Text* Text::create(const std::string& value, const std::string& fontPath, float size) {
    return createInit<Text>(value, fontPath, size);
}

bool Text::init() { return Widget::init(); }

bool Text::init(const std::string& value, const std::string& fontPath, float size) {
    if (!init()) return false;
    if (!fontPath.empty()) fontName = fontPath;
    fontSize = size > 0.0f ? size : kDefaultFontSize;
    setString(value);
    return true;
}

void Text::setString(const std::string& value) {
    text = value;
    updateSize();
}

void Text::setFontSize(float points) {
    fontSize = points > 0.0f ? points : kDefaultFontSize;
    updateSize();
}

void Text::setFontName(const std::string& path) { fontName = path.empty() ? kDefaultFont : path; }

void Text::updateSize() {
    if (isIgnoreContentAdaptWithSize()) adaptContentSize(estimateExtent(text, fontSize));
}

}  // namespace engine::ui
