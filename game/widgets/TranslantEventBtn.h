#pragma once

#include "engine/base/Vector.h"
#include "game/widgets/Button.h"

namespace engine {
class Sprite;
}

/// A Button that answers only where its picture (with its overlays) is not
/// transparent, probed like TranslatnMoveSprite: the top-left pixel of a 6 × 6
/// area centred on the finger. A release outside or on a transparent pixel is
/// reported as a cancel.
class TranslantEventBtn : public Button {
public:
    static TranslantEventBtn* create(const std::string& path);
    static TranslantEventBtn* createWithTex(engine::Texture2D* texture);
    static TranslantEventBtn* createWithSpriteFrame(engine::SpriteFrame* frame);
    static TranslantEventBtn* createWithNoCache(const std::string& path);

    /// The alpha (0..255) of the probe pixel for `point` in node space, drawn
    /// from the current frame and the overlays; 0 without a renderer.
    float getPixelAt(const engine::Vec2& point);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    /// Pictures drawn over the button for the probe, at their own position and z-order (retained).
    engine::Vector<engine::Sprite*>& getOverlays() { return overlays; }

protected:
    engine::Vector<engine::Sprite*> overlays;
};
