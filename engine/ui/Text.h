#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

/// One string (UTF-8, "\n" breaks lines) in one TrueType font, size and
/// colour, aligned within the widget's size. The size follows the rendered
/// text unless set explicitly. Takes no touches by default.
class Text : public Widget {
public:
    enum class Alignment { LEFT, CENTER, RIGHT };
    static constexpr float kDefaultFontSize = 20.0f;
    static constexpr const char* kDefaultFont = "trellisUi/DejaVuSans.ttf";

    Text();
    ~Text() override;
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontPath, float fontSize);
    bool init() override;
    virtual bool init(const std::string& text, const std::string& fontPath, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text; }
    /// Points; a size ≤ 0 restores kDefaultFontSize.
    void setFontSize(float points);
    float getFontSize() const { return fontSize; }
    /// A font file found through FileUtils; empty restores kDefaultFont.
    void setFontName(const std::string& path);
    const std::string& getFontName() const { return fontName; }
    void setTextColor(const Color3B& color);
    const Color3B& getTextColor() const { return textColor; }
    void setTextHorizontalAlignment(Alignment alignment);
    Alignment getTextHorizontalAlignment() const { return alignment; }
    /// The render node of the text (not a child of the widget), or null when no font could be loaded.
    Label* getRenderer() const { return label; }

protected:
    void onSizeChanged() override;

private:
    void refresh();

    Label* label = nullptr;
    std::string text;
    std::string fontName = kDefaultFont;
    float fontSize = kDefaultFontSize;
    Color3B textColor = Color3B::BLACK;
    Alignment alignment = Alignment::CENTER;
};

}  // namespace engine::ui
