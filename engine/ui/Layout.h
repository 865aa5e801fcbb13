#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

/// A Panel: a rectangle that groups child widgets, with an optional colour
/// fill, an optional picture stretched over it (drawn over the fill) and
/// optional clipping of its children to the rectangle. Anchor (0, 0) by
/// default; takes no touches unless switched on (then it swallows the touches
/// on its rectangle).
class Layout : public Widget {
public:
    Layout();
    ~Layout() override;
    static Layout* create();
    bool init() override;

    /// Fills the rectangle with `color` at `opacity` (0..255).
    void setBackGroundColor(const Color3B& color, uint8_t opacity = 255);
    /// Removes the fill.
    void removeBackGroundColor();
    bool hasBackGroundColor() const { return colorFill != nullptr; }
    const Color3B& getBackGroundColor() const { return fillColor; }
    uint8_t getBackGroundColorOpacity() const { return fillOpacity; }
    /// A picture stretched over the rectangle; false (and one log line) when it cannot be loaded.
    bool setBackGroundImage(const std::string& path);
    void removeBackGroundImage();
    const std::string& getBackGroundImageFile() const { return imageFile; }

    /// Children (not the panel's own pictures) are clipped to the rectangle
    /// (a scissor, so a rotated panel clips to its bounding box on screen).
    void setClippingEnabled(bool on) { clipping = on; }
    bool isClippingEnabled() const { return clipping; }

    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;

protected:
    void onSizeChanged() override;
    void applyDisplayedLook() override;

private:
    Node* colorFill = nullptr;
    Node* image = nullptr;
    std::string imageFile;
    Color3B fillColor = Color3B::WHITE;
    uint8_t fillOpacity = 255;
    bool clipping = false;
};

}  // namespace engine::ui
