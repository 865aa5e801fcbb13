#pragma once

#include <string>

#include "engine/render/BlendFunc.h"
#include "engine/render/TextAlignment.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

/// Text in a TrueType font (FreeType), drawn as one picture that is made again
/// whenever the text, font, size, box, alignment or text colour changes. The
/// content size is the text block (or the box given by `setDimensions`), in
/// points; the anchor is the middle. The text colour colours the glyphs; the
/// node colour and opacity tint and fade the result like a sprite's.
class Label : public Node {
public:
    /// Where the asset generator puts the dialog font, then the system's copy:
    /// tried in order when a label's own font file cannot be found.
    /// The most pixels either side of a label's picture may have (every GL ES 2
    /// device takes textures this large); longer text is cut, with one log line.
    static constexpr int kMaxBitmapSide = 2048;
    static constexpr const char* kFallbackFontFiles[] = {"trellisUi/DejaVuSans.ttf",
                                                         "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

    /// An empty label in the fallback font at 24 points.
    static Label* create();
    /// `fontFile` is found through FileUtils; a missing one falls back (with one
    /// log line) to kFallbackFontFiles. Null when no font at all can be loaded.
    static Label* create(const std::string& text, const std::string& fontFile, float fontSize,
                         const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                         TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP) {
        return create(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
    }

    ~Label() override;
    bool init() override;
    virtual bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                             const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return text; }
    /// Switches the font; a file that cannot be loaded keeps the current font (one log line).
    void setFontFile(const std::string& fontFile);
    /// The resolved path of the font in use.
    const std::string& getFontFile() const { return fontPath; }
    /// In points (= pixels).
    void setFontSize(float size);
    float getFontSize() const { return fontSize; }
    void setSystemFontSize(float size) { setFontSize(size); }
    /// The text box: lines wrap at its width and align within it; 0 sides fit the text.
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions; }
    void setWidth(float width) { setDimensions(width, dimensions.height); }
    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, vAlignment); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(hAlignment, v); }
    TextHAlignment getHorizontalAlignment() const { return hAlignment; }
    TextVAlignment getVerticalAlignment() const { return vAlignment; }
    /// Straight RGBA; white by default.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor; }
    void setBlendFunc(const BlendFunc& blend) { blendFunc = blend; }

    /// The picture of the text (null for empty text).
    Texture2D* getTexture() const { return texture; }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    Label();

private:
    static std::string resolveFont(const std::string& fontFile, bool logMissing);
    void rebuild();

    std::string text;
    std::string fontPath;
    float fontSize = 24.0f;
    Size dimensions;
    TextHAlignment hAlignment = TextHAlignment::LEFT;
    TextVAlignment vAlignment = TextVAlignment::TOP;
    Color4B textColor{255, 255, 255, 255};
    BlendFunc blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    Texture2D* texture = nullptr;
};

}  // namespace engine
