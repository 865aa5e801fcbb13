/*
 * Draws one string through a Label that the widget keeps as a protected child. Font, size, colour
 * and alignment are stored in the widget, so they can be set before the label exists; refresh()
 * makes the label at the first non-empty text and passes them on. It then either fits the widget
 * to the label or only places the label again.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Label.h"

namespace engine::ui {

namespace {

TextHAlignment toLabel(Text::Alignment a) {
    switch (a) {
        case Text::Alignment::LEFT: return TextHAlignment::LEFT;
        case Text::Alignment::RIGHT: return TextHAlignment::RIGHT;
        case Text::Alignment::CENTER: break;
    }
    return TextHAlignment::CENTER;
}

}  // namespace

Text::Text() = default;

Text::~Text() { safeRelease(label); }

Text* Text::create() { return createInit<Text>(); }

Text* Text::create(const std::string& value, const std::string& fontPath, float size) {
    return createInit<Text>(value, fontPath, size);
}

bool Text::init() { return Widget::init(); }

bool Text::init(const std::string& value, const std::string& fontPath, float size) {
    if (!init()) return false;
    // An empty path or a size that is not positive keeps the default.
    if (!fontPath.empty()) fontName = fontPath;
    if (size > 0.0f) fontSize = size;
    // Comes last, because it may create the label, which should start with the chosen font and
    // size.
    setString(value);
    return true;
}

void Text::setString(const std::string& value) {
    text = value;
    refresh();
}

void Text::setFontSize(float points) {
    // NaN fails the comparison and also gives the default.
    fontSize = points > 0.0f ? points : kDefaultFontSize;
    if (label) label->setFontSize(fontSize);
    refresh();
}

void Text::setFontName(const std::string& path) {
    fontName = path.empty() ? kDefaultFont : path;
    if (label) label->setFontFile(fontName);
    refresh();
}

void Text::setTextColor(const Color3B& color) {
    textColor = color;
    if (label) label->setTextColor(Color4B(textColor, 255));
}

void Text::setTextHorizontalAlignment(Alignment a) {
    alignment = a;
    if (label) label->setHorizontalAlignment(toLabel(a));
    // The label aligns its own lines; this moves the label as a whole to the matching side.
    onSizeChanged();
}

void Text::refresh() {
    // The label is made at the first text, so an empty Text loads no font.
    if (!label && !text.empty()) {
        label = Label::create(text, fontName, fontSize);
        if (label) {
            label->retain();
            label->setTextColor(Color4B(textColor, 255));
            label->setHorizontalAlignment(toLabel(alignment));
            addProtectedChild(label);
        }
    }
    if (label) label->setString(text);
    Size extent = label ? label->getContentSize() : Size::ZERO;
    if (isIgnoreContentAdaptWithSize()) {
        // setContentSize() would switch off adapting, and later texts would no longer resize the
        // widget.
        adaptContentSize(extent);
    } else {
        onSizeChanged();
    }
}

// The anchor sits on the aligned side, so the text grows away from it: right-aligned in a width of
// 200, a label 50 wide covers 150 to 200.
void Text::onSizeChanged() {
    if (!label) return;
    const Size& size = getContentSize();
    switch (alignment) {
        case Alignment::LEFT:
            label->setAnchorPoint(Vec2(0.0f, 0.5f));
            label->setPosition(0.0f, size.height * 0.5f);
            break;
        case Alignment::CENTER:
            label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
            label->setPosition(size.width * 0.5f, size.height * 0.5f);
            break;
        case Alignment::RIGHT:
            label->setAnchorPoint(Vec2(1.0f, 0.5f));
            label->setPosition(size.width, size.height * 0.5f);
            break;
    }
}

}  // namespace engine::ui
