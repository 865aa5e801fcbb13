#pragma once

#include <functional>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {
class ClippingNode;
class Sprite;
}  // namespace engine

/// Which way a ShadeSprite's source slides.
enum shde_action_type : int {
    /// Anchored at its top-left corner (0, 1); slides up by the distance.
    shde_action_up = 0,
    /// Anchored at its lower-left corner (0, 0); slides down by the distance.
    shde_action_down = 1,
};

/// A picture (the source) sliding under a clipping mask to show a level
/// rising or sinking: `resumAction` slides it by the distance (the source's
/// height unless set) at `speed` points per second, `pasuAction` stops it
/// where it is, and a later `resumAction` finishes the slide at the same speed.
/// Once the slide has ended, `resumAction` does nothing until `resetScrSprite`.
class ShadeSprite : public engine::Node {
public:
    using EndCallback = std::function<void(ShadeSprite* sender)>;

    static constexpr int kActionTag = 9876;
    static constexpr float kAlphaThreshold = 0.05f;

    /// Null when either picture cannot be loaded.
    static ShadeSprite* create(const std::string& sourcePath, const std::string& maskPath,
                               const engine::Vec2& sourcePosition, const engine::Vec2& maskPosition, int type);
    /// With sprites of the caller's; never null (null sprites leave it without a picture).
    static ShadeSprite* create(engine::Sprite* source, engine::Sprite* mask, int type);

    ~ShadeSprite() override;

    /// Loads both pictures, anchors the mask at (0, 0) and the source by `type`,
    /// places them and clips the source to the mask. False when a picture is missing.
    virtual bool initSprite(const std::string& sourcePath, const std::string& maskPath,
                            const engine::Vec2& sourcePosition, const engine::Vec2& maskPosition, int type);
    /// The same with given sprites, as they are placed and anchored. False for a null sprite.
    virtual bool initSprite(engine::Sprite* source, engine::Sprite* mask);
    /// The slide has reached its end: `endCallback` is told.
    virtual void endAction();

    /// Starts or continues the slide (not while running or once ended).
    void resumAction();
    /// Stops the slide where it is.
    void pasuAction();
    /// Stops the slide and puts the source back at its starting height.
    void resetScrSprite();
    /// Points per second.
    void setSpeed(float s) { speed = s; }
    void setDistance(float d) { distance = d; }
    engine::Sprite* getSrcSprite() const { return source; }
    engine::Sprite* getMaskSprite() const { return mask; }
    /// Makes `sprite` the source (the old one stays in the clip, no longer moved).
    void setNewSrc(engine::Sprite* sprite);
    void drink(float amount);

    bool isRunningSlide() const { return running; }
    bool isEnded() const { return ended; }

    EndCallback endCallback;

protected:
    ShadeSprite() = default;
    /// Slides `target` towards startY + t at `speed`, tagged kActionTag.
    void slide(engine::Sprite* target, float t);
    void setSprites(engine::Sprite* newSource, engine::Sprite* newMask);

    engine::Sprite* source = nullptr;
    engine::Sprite* mask = nullptr;
    engine::ClippingNode* clip = nullptr;
    float speed = 30.0f;
    float distance = 0.0f;
    bool running = false;
    bool ended = false;
    int type = shde_action_up;
    float startY = 0.0f;
    int actionTag = kActionTag;
};
