#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "game/widgets/EventSprite.h"

/// How a drag treats the limit rectangle (tested at the target point).
enum MoveSpriteType : int {
    /// A release with the target point outside the rectangle glides back.
    kMoveBackOutside = 0,
    /// No limit.
    kMoveFree = 1,
    /// Moves that would take the target point outside are refused.
    kMoveKeepInside = 2,
};

/// The tag of the glide back to the saved place.
inline constexpr int moveBackActionTag = 98765;

/// An EventSprite that follows the finger: its anchor point jumps under the
/// finger at the first move and stays there. A touch raises it to z-order 500
/// (unless `setBrintToTop(false)`); `moveBack` glides it to `ornPos` in 0.2 s,
/// refusing touches meanwhile, and restores the z-order it had at its first
/// raised touch.
class MoveSprite : public EventSprite {
public:
    static constexpr int kTopZOrder = 500;
    /// Seconds the glide back takes.
    static constexpr float kMoveBackDuration = 0.2f;

    static MoveSprite* create(const std::string& path);
    static MoveSprite* createWithNoCache(const std::string& path);
    /// Also shadows EventSprite::createWithTex, which would make a plain EventSprite.
    static MoveSprite* createWithTex(engine::Texture2D* texture);

    /// True while `lockMove` is false: the sprite would follow a drag.
    bool isRequsetMove() override;
    /// `ornPos` = the current position.
    void savePosition() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    /// Glides back, then reports the cancel.
    void onTouchCancle(engine::Touch* touch, engine::Event* event) override;

    /// The limit rectangle, in world coordinates.
    virtual void setRect(const engine::Rect& rect) { limitRect = rect; }
    /// The limit rectangle contains the target point (edges included).
    virtual bool isInLimitRect();
    /// The end of a glide back: the saved z-order comes back and touches are taken again.
    virtual void backEnd();

    void setMoveType(int type) { moveType = type; }
    int getMoveType() const { return moveType; }
    const engine::Rect& getRect() const { return limitRect; }
    /// The target point, normalised to the content size.
    void setTargetAnPoint(const engine::Vec2& point) { targetAnPoint = point; }
    const engine::Vec2& getTargetAnPoint() const { return targetAnPoint; }
    void setBrintToTop(bool raise) { brintToTop = raise; }
    const engine::Vec2& getOrnPos() const { return ornPos; }
    bool isCanTouch() const { return canTouch; }

    /// The target point in world coordinates.
    engine::Vec2 getTargetPoint();
    /// Where the target point would be (world) with the sprite at `position` in its parent.
    engine::Vec2 getTargetPoint(const engine::Vec2& position);
    /// Places the sprite so that its target point lies on `worldPoint`.
    void setPositionWithTarget(const engine::Vec2& worldPoint);
    /// Glides to `ornPos` (restarting any glide under way from where the sprite is).
    void moveBack();

protected:
    engine::Vec2 ornPos;
    engine::Vec2 lastPoint;
    engine::Rect limitRect;
    int moveType = kMoveFree;
    engine::Vec2 targetAnPoint{0.5f, 0.5f};
    bool brintToTop = true;
    /// Meaningful once `firstTouch` is false.
    int savedZOrder = 0;
    bool firstTouch = true;
    bool canTouch = true;
};
