#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

/// A button with a picture at rest, one while pressed and one while disabled
/// (both default to the picture at rest), an optional pressed-zoom and an
/// optional title centred on it. Takes touches by default.
class Button : public Widget {
public:
    /// The pressed-zoom draws the picture at this factor of its scale while pressed.
    static constexpr float kPressedZoom = 1.1f;
    static constexpr float kDefaultTitleFontSize = 24.0f;
    static constexpr const char* kDefaultTitleFont = "trellisUi/DejaVuSans.ttf";

    Button();
    ~Button() override;
    /// A button without pictures (size 0 × 0 until a picture is loaded).
    static Button* create();
    /// Empty `pressed` or `disabled` paths use `normal`. A picture that cannot be
    /// loaded logs one line and leaves that picture empty; the button is still made.
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    bool init() override;
    virtual bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    /// False (one log line) when the picture cannot be loaded; the size follows
    /// the picture unless a size was set explicitly.
    bool loadTextureNormal(const std::string& path);
    bool loadTexturePressed(const std::string& path);
    bool loadTextureDisabled(const std::string& path);

    /// The pressed-zoom on or off (off by default).
    void setPressedActionEnabled(bool on);
    bool isPressedActionEnabled() const { return pressedActionEnabled; }

    /// The title is drawn centred over the pictures; an empty text removes it.
    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return titleText; }
    void setTitleFontSize(float points);
    float getTitleFontSize() const { return titleFontSize; }
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const { return titleColor; }
    /// A font file found through FileUtils (default "trellisUi/DejaVuSans.ttf").
    void setTitleFontName(const std::string& path);
    const std::string& getTitleFontName() const { return titleFontName; }
    /// The title's render node (not a child of the button), or null.
    Label* getTitleRenderer() const { return title; }

    /// The picture now shown (normal, pressed or disabled), or null when it is missing.
    Node* getShownPicture() const { return shown; }
    /// The render node of the picture at rest (not a child of the button), or null.
    Node* getNormalPicture() const { return normalPicture; }

protected:
    void onPressStateChanged() override;
    void onBrightStateChanged() override;
    void onSizeChanged() override;

private:
    bool loadInto(Node*& slot, const std::string& path);
    void updateShownPicture();
    void updateTitle();

    Node* normalPicture = nullptr;
    Node* pressedPicture = nullptr;
    Node* disabledPicture = nullptr;
    Node* shown = nullptr;
    bool pressedActionEnabled = false;
    std::string titleText;
    float titleFontSize = kDefaultTitleFontSize;
    Color3B titleColor = Color3B::WHITE;
    std::string titleFontName = kDefaultTitleFont;
    Label* title = nullptr;
};

}  // namespace engine::ui
