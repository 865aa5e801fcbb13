/*
 * Rasterizes a string into one texture and draws it as a single quad. Setters store their value
 * and call `rebuild`, which passes the stored fields to TextRasterizer, sets the content size from
 * the bitmap and uploads it; `draw` only reads the finished texture. Once initialization succeeds,
 * `fontPath` holds a path that `TextRasterizer::canLoad` accepted, and a null `texture` means
 * there is nothing to draw.
 */
#include "engine/scene/Label.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture2D.h"

namespace engine {

Label* Label::create() {
    auto* label = new Label();
    if (label->init()) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

Label* Label::create(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                     TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new Label();
    if (label->initWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

Label::Label() = default;

Label::~Label() { safeRelease(texture); }

bool Label::init() { return initWithTTF("", "", 24.0f, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP); }

// Returns the first path that both resolves and loads: the requested font, then the fallbacks in
// array order. An empty `fontFile` goes straight to the fallbacks without a log line. An empty
// result means no font is usable, which `initWithTTF` treats as failure.
std::string Label::resolveFont(const std::string& fontFile, bool logMissing) {
    FileUtils* files = FileUtils::getInstance();
    if (!fontFile.empty()) {
        std::string full = files->fullPathForFilename(fontFile);
        if (!full.empty() && TextRasterizer::canLoad(full)) return full;
        if (logMissing) log("Label: font %s not found, using the fallback font", fontFile.c_str());
    }
    for (const char* fallback : kFallbackFontFiles) {
        std::string full = files->fullPathForFilename(fallback);
        if (!full.empty() && TextRasterizer::canLoad(full)) return full;
    }
    return {};
}

bool Label::initWithTTF(const std::string& t, const std::string& fontFile, float size, const Size& dims,
                        TextHAlignment h, TextVAlignment v) {
    if (!Node::init()) return false;
    fontPath = resolveFont(fontFile, true);
    if (fontPath.empty()) {
        log("Label: no font can be loaded (tried %s and the fallback fonts)", fontFile.c_str());
        return false;
    }
    // The fields are assigned directly instead of through the setters, so the text is rasterized
    // once, after all of them are in place.
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    text = t;
    fontSize = size;
    dimensions = dims;
    hAlignment = h;
    vAlignment = v;
    rebuild();
    return true;
}

void Label::setString(const std::string& t) {
    // Rasterizing and uploading are the costly part of a label, so setting the same text every
    // frame must stop here.
    if (t == text) return;
    text = t;
    rebuild();
}

// Unlike `initWithTTF`, this never tries the fallback fonts: the font in use already loads, so it
// is the better one to keep.
void Label::setFontFile(const std::string& fontFile) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(fontFile);
    if (full.empty() || !TextRasterizer::canLoad(full)) {
        log("Label: font %s not found, keeping %s", fontFile.c_str(), fontPath.c_str());
        return;
    }
    fontPath = full;
    rebuild();
}

void Label::setFontSize(float size) {
    if (size == fontSize) return;
    fontSize = size;
    rebuild();
}

void Label::setDimensions(float width, float height) {
    dimensions = Size(width, height);
    rebuild();
}

void Label::setAlignment(TextHAlignment h) { setAlignment(h, vAlignment); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    if (h == hAlignment && v == vAlignment) return;
    hAlignment = h;
    vAlignment = v;
    rebuild();
}

void Label::setTextColor(const Color4B& color) {
    if (color == textColor) return;
    textColor = color;
    rebuild();
}

// Done at once rather than at the next draw: layouts read the content size
// right after setting the text.
void Label::rebuild() {
    TextDefinition def;
    def.text = text;
    def.fontFile = fontPath;
    def.fontSize = fontSize;
    def.boxWidth = dimensions.width;
    def.boxHeight = dimensions.height;
    def.hAlignment = hAlignment;
    def.vAlignment = vAlignment;
    def.color = textColor;
    def.maxSide = kMaxBitmapSide;
    TextBitmap bitmap;
    // The old texture goes before anything can fail, so each early return below leaves `texture`
    // null and `draw` skips the label instead of showing outdated text.
    safeRelease(texture);
    texture = nullptr;
    if (!TextRasterizer::rasterize(def, bitmap)) {
        // Without a bitmap the requested box is the only size known, so layouts get that.
        setContentSize(dimensions);
        return;
    }
    if (bitmap.cut) {
        log("Label: the text (%zu bytes at %g points) is larger than %d pixels a side; cut to %dx%d", text.size(),
            double(fontSize), kMaxBitmapSide, bitmap.width, bitmap.height);
    }
    // Set before the empty-text test, so a label with nothing to show still reports the measured
    // size.
    setContentSize(Size(float(bitmap.width), float(bitmap.height)));
    if (bitmap.width <= 0 || bitmap.height <= 0 || text.empty()) return;
    texture = new Texture2D();
    if (!texture->initWithRGBA(bitmap.rgba.data(), bitmap.rgba.size(), bitmap.width, bitmap.height,
                               Texture2D::PixelFormat::RGBA8888, false)) {
        safeRelease(texture);
        texture = nullptr;
    }
}

void Label::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer || !texture) return;
    float w = float(texture->getPixelsWide());
    float h = float(texture->getPixelsHigh());
    uint8_t opacity = getDisplayedOpacity();
    const Color3B& tint = getDisplayedColor();
    // The tint is multiplied by the opacity to suit the default premultiplied blend: a red of 200
    // at opacity 128 becomes 200 * 128 / 255 = 100.
    Color4B color(uint8_t(tint.r * opacity / 255), uint8_t(tint.g * opacity / 255), uint8_t(tint.b * opacity / 255),
                  opacity);
    TexturedQuad quad;
    // Texture v runs opposite to node y: the bottom corners take v = 1 and the top ones v = 0.
    // Swapping them would turn the text upside down.
    quad.bl = {nodeToWorld.apply(Vec2{0.0f, 0.0f}), color, Vec2{0.0f, 1.0f}};
    quad.br = {nodeToWorld.apply(Vec2{w, 0.0f}), color, Vec2{1.0f, 1.0f}};
    quad.tl = {nodeToWorld.apply(Vec2{0.0f, h}), color, Vec2{0.0f, 0.0f}};
    quad.tr = {nodeToWorld.apply(Vec2{w, h}), color, Vec2{1.0f, 0.0f}};
    renderer->drawQuad(texture, quad, blendFunc);
}

}  // namespace engine
