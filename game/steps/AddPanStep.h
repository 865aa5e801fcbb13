#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "game/screens/GameLayer.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine
class EventSprite;
class MyScollView;

/// The paper-cup screen: a six-hole pan slides in from the right and a row of
/// cup designs below it; the player drags cups up out of the row into the
/// holes (any design into any hole, as often as wanted). Each hole's design
/// goes into `addCupPanData::cupIndex`; at the sixth the screen celebrates and
/// its next button opens the pouring screen.
class AddPanStep : public GameLayer {
public:
    static constexpr int kHoles = 6;
    /// The holes in the pan's node space, in `cupIndex` order: 0 to 2 the front row, 3 to 5 the back row.
    static const engine::Vec2 kHolePoints[kHoles];

    /// Null (and a log line naming the file) when the background or the pan picture cannot be loaded.
    static AddPanStep* create();

    AddPanStep();

    bool init() override;
    /// On the first entry the pan's entrance, then the base's step and the banner.
    void onEnterTransitionDidFinish() override;
    /// Stars over the pan, the side characters jump in from the right, next shows.
    void endAllStep() override;
    /// Opens the pouring screen.
    void nextClick() override;

    /// Every move of a list cup that has left the row: the first one starts the
    /// drag (a copy of the cup drawn above the row), each one places the copy.
    void moveCupFun(EventSprite* sender, int tag, engine::Touch* touch);
    /// A list cup released without the row scrolling: the first free hole whose
    /// drop rectangle holds the cup's centre takes the dragged design, else the
    /// cup goes home. A release with no drag under way changes nothing.
    void touchEndItem(EventSprite* item, int index, MyScollView* list);
    /// The copy glides back to the cup's place in the row (0.2 s), then `backItem`.
    void bakeMOve();
    /// The dragged cup glides home and pops back into the row; the drag is over.
    void backItem();
    /// The pan is full.
    void addEnd();

    MyScollView* getCupList() const { return cupList; }
    engine::Sprite* getDragCopy() const { return dragCopy; }
    int getDragIndex() const { return dragIndex; }
    /// The drop rectangles (world), built when the pan has arrived; empty before.
    const std::vector<engine::Rect>& getHoleRects() const { return holeRects; }
    engine::Sprite* getPan() const { return pan; }
    engine::Sprite* getFingerHint() const { return fingerHint; }

private:
    /// Slides the pan in, then the row and the finger hint.
    void showPan();
    void panArrived();

    MyScollView* cupList = nullptr;
    engine::Sprite* dragCopy = nullptr;
    int dragIndex = -1;
    std::vector<engine::Rect> holeRects;
    engine::Sprite* pan = nullptr;
    engine::Sprite* fingerHint = nullptr;
};
