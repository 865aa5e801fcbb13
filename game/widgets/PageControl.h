#pragma once

#include <functional>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "game/widgets/MyScollView.h"

/// A horizontal carousel: the current page stands centred at full size; the
/// others shrink linearly to `minScale` at half a view width from the centre
/// and rise by a fifth of their distance from it. A horizontal move of more
/// than 8 makes the touch a swipe; a release then shows the page nearest the
/// centre (or whose edge is nearest, after a move of 10 or more). A tap on a
/// side page centres it; a tap on the current page is the adapter's item click.
class PageControl : public MyScollView {
public:
    using MoveCallback = std::function<void()>;
    using PageCallback = std::function<void(int index, EventSprite* page)>;

    /// Beyond this horizontal distance (design points) a touch is a swipe.
    static constexpr float kSwipeDistance = 8.0f;
    /// From this horizontal distance (design points) a release picks by the pages' edges.
    static constexpr float kEdgeDistance = 10.0f;
    /// Seconds between scale updates while pages move.
    static constexpr float kScaleInterval = 0.01f;
    static constexpr const char* kScaleKey = "scaleNode";

    static PageControl* create(float width, float height);

    /// The scale at half a view width or more from the centre; used from the next scale update.
    void setMinScale(float value) { minScale = value; }
    float getMinScale() const { return minScale; }

    /// Lays the pages out in a row, keeps every `Button` page untinted and shows page 0 at once.
    void setAdapter(MyBaseAdapter* adapter) override;
    /// Nothing: the carousel's own ended phase handles taps.
    void touchEnd(EventSprite* item, int tag, engine::Touch* touch) override;

    /// Does nothing for an index out of range.
    void showPage(int index, bool animated);
    /// Centres `page` (over 0.15 s when animated) and reports it through
    /// `pageCallback` (after the move when animated). Nothing for null, an
    /// empty carousel or a page that is not one of its items.
    void showPage(EventSprite* page, bool animated);
    /// Centres page `index` over `duration` seconds and reports it after that long.
    void showPage(int index, float duration);
    /// Scales and raises every page by its distance from the centre.
    void scaleNode(float dt);

    EventSprite* getCurrentPage() const { return currentPage; }
    bool isScaleUpdating() const { return isScheduled(kScaleKey); }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    /// Called on every move of a touch once it is a swipe.
    MoveCallback moveCallback;
    /// Told which page became current.
    PageCallback pageCallback;

private:
    void startScaleUpdate();
    void stopScaleUpdate() { unschedule(kScaleKey); }
    void stopScrolling();
    /// The page's position in the carousel's own space.
    engine::Vec2 pageInView(EventSprite* page) const;
    void reportCurrentPage();

    engine::Vec2 beganLocation;
    engine::Size itemSize;
    EventSprite* currentPage = nullptr;
    float minScale = 0.8f;
};
