#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

/// One string (UTF-8, "\n" breaks lines) in one font, size and colour,
/// aligned within the widget's size. The size follows the text unless set
/// explicitly. Takes no touches by default.
class Text : public Widget {
public:
    enum class Alignment { LEFT, CENTER, RIGHT };
    static constexpr float kDefaultFontSize = 20.0f;
    static constexpr const char* kDefaultFont = "trellisUi/DejaVuSans.ttf";

    Text();
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontPath, float fontSize);
    bool init() override;
    virtual bool init(const std::string& text, const std::string& fontPath, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text; }
    void setFontSize(float points);
    float getFontSize() const { return fontSize; }
    void setFontName(const std::string& path);
    const std::string& getFontName() const { return fontName; }
    void setTextColor(const Color3B& color) { textColor = color; }
    const Color3B& getTextColor() const { return textColor; }
    void setTextHorizontalAlignment(Alignment alignment) { alignment_ = alignment; }
    Alignment getTextHorizontalAlignment() const { return alignment_; }

private:
    void updateSize();

    std::string text;
    std::string fontName = kDefaultFont;
    float fontSize = kDefaultFontSize;
    Color3B textColor = Color3B::BLACK;
    Alignment alignment_ = Alignment::CENTER;
};

}  // namespace engine::ui
