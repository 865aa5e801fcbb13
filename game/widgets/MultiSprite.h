#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "game/widgets/EventSprite.h"

/// A picture moved with one finger and turned and scaled with two (the photo
/// being fitted to a face). A gesture must start inside the focus rectangle;
/// the sprite's centre may not be pushed further out of the move rectangle;
/// the scale stays within [0.4, 1.5]. It replaces the four touch phases and
/// calls none of the EventSprite callbacks. Fingers are followed by touch id,
/// at most two, and forgotten when the listener goes at exit-start or is disabled.
class MultiSprite : public EventSprite {
public:
    /// Content diagonals and finger vectors at or below this length are treated as zero.
    static constexpr float kDegenerateLength = 1e-4f;
    /// The largest scale a pinch reaches.
    static constexpr float kLargestScale = 1.5f;

    /// No focus rectangle: nothing is taken until `setFocusrect`.
    static MultiSprite* createWithTex(engine::Texture2D* texture);
    /// `rect` in the texture's pixels, origin top-left.
    static MultiSprite* createWithTex(engine::Texture2D* texture, const engine::Rect& rect);
    /// The focus rectangle becomes (0, 0, content width, content height).
    static MultiSprite* create(const std::string& path);

    MultiSprite();

    /// World coordinates.
    void setFocusrect(const engine::Rect& rect) { focusRect = rect; }
    /// World coordinates; the window by default.
    void setMoveRect(const engine::Rect& rect) { moveRect = rect; }
    /// A fixed world pivot for every later turn and scaling.
    void setCenterPoint(const engine::Vec2& worldPoint);
    /// Back to the position, anchor and scale of the first one-finger touch
    /// ever, unturned; nothing before any touch.
    void resetSprite();

    /// Moves by `delta` (world), unless that takes the centre further out of the move rectangle.
    void move(const engine::Vec2& delta);
    /// Turns by `degrees` (clockwise) about the pivot.
    void rote(float degrees);
    /// Scales by `distanceChange` ÷ the content diagonal about the pivot, when
    /// the result stays within [min, max].
    void scale(float distanceChange);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancle(engine::Touch* touch, engine::Event* event) override;
    void onExitTransitionDidStart() override;
    /// Disabling also forgets the fingers down: their ends will not be delivered.
    void setEnable(bool enable) override;

    const engine::Rect& getFocusrect() const { return focusRect; }
    const engine::Rect& getMoveRect() const { return moveRect; }
    size_t getTrackedCount() const { return tracked.size(); }

protected:
    /// A followed finger and where it was at its last event (world).
    struct TrackedTouch {
        int id = 0;
        engine::Vec2 location;
    };

    TrackedTouch* findTracked(int id);
    /// The finished touch is forgotten; a remaining finger takes over the gesture point.
    void releaseTouch(engine::Touch* touch);
    engine::Vec2 pivot() const;

    engine::Rect focusRect;
    engine::Rect moveRect;
    std::vector<TrackedTouch> tracked;
    /// The world position, then the anchor point, at the first one-finger touch.
    std::vector<engine::Vec2> firstState;
    std::vector<engine::Vec2> centerPoint;
    engine::Vec2 gesturePoint;
    engine::Vec2 fingerVector;
    float maxScale = kLargestScale;
    float minScale = 0.4f;
    float fingerDistance = 0.0f;
    float firstScale = 1.0f;
};
