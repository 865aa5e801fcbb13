#pragma once

#include "game/widgets/MoveSprite.h"

/// A MoveSprite that takes a touch only where its picture is not transparent.
/// The probe is the top-left pixel of a 6 × 6 area centred on the finger, so
/// it lies a few points up and to the left of it. The MoveSprite's began runs
/// first: a touch refused by the probe has already been offered to
/// `beganCallback` and has raised the sprite.
class TranslatnMoveSprite : public MoveSprite {
public:
    static TranslatnMoveSprite* create(const std::string& path);
    static TranslatnMoveSprite* createWithTex(engine::Texture2D* texture);
    static TranslatnMoveSprite* createWithNocache(const std::string& path);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    /// The alpha (0..255) of the probe pixel for `point` in node space; 0 when
    /// transparent or when nothing can be drawn (no renderer). Needs a renderer.
    float getPixelAt(const engine::Vec2& point);
};
