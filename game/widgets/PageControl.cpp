/*
 * Shows a row of pages, shrinking and raising those away from the view's middle. The showPage
 * overloads record currentPage, scroll the container until that page is in the middle and report
 * it through pageCallback. A finished touch stops the base's own motion and ends in a click on the
 * current page or a showPage. scaleNode works out the sizes from where the pages stand in the
 * view, on a timer while the row may be moving and once after a jump.
 */
#include "game/widgets/PageControl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "game/widgets/Button.h"
#include "game/widgets/MyBaseAdapter.h"

using namespace engine;

PageControl* PageControl::create(float width, float height) {
    auto* view = new PageControl();
    if (view->init()) {
        view->setViewSize(Size(width, height));
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

void PageControl::setAdapter(MyBaseAdapter* fresh) {
    MyScollView::setAdapter(fresh);
    for (EventSprite* item : items) {
        // Pages need not be buttons; only buttons have a tint to switch off.
        if (auto* button = dynamic_cast<Button*>(item)) button->setDownColor(Color3B::WHITE);
    }
    if (!items.empty()) itemSize = items.front()->getContentSize();
    stopScrolling();
    stopAllActions();
    // Reset before showPage, which returns early for an empty list and would leave the old page
    // here.
    currentPage = nullptr;
    showPage(0, false);
}

// Clicks come from onTouchEnded's own hit test, so the item's callback must not add a second one.
void PageControl::touchEnd(EventSprite*, int, Touch*) {}

void PageControl::stopScrolling() {
    stopDeceleration();
    stopAnimatedContentOffset();
    getContainer()->stopAllActions();
}

void PageControl::startScaleUpdate() {
    schedule([this](float dt) { scaleNode(dt); }, kScaleInterval, kScaleKey);
}

Vec2 PageControl::pageInView(EventSprite* page) const {
    return convertToNodeSpace(getContainer()->convertToWorldSpace(page->getPosition()));
}

void PageControl::scaleNode(float) {
    const Size& view = getViewSize();
    const float half = view.width / 2.0f;
    for (EventSprite* item : items) {
        // The distance is capped at half the view: 400 wide with minScale 0.8, a page 100 off the
        // middle gets scale 0.9 and sits 20 higher; one 200 or more off gets 0.8 and 40.
        float d = std::min(std::fabs(pageInView(item).x - half), half);
        float t = half > 0.0f ? d / half : 0.0f;
        item->setScale(1.0f - t * (1.0f - minScale));
        item->setPositionY(view.height * 0.5f + 0.2f * d);
    }
}

void PageControl::reportCurrentPage() {
    if (PageCallback report = pageCallback) {
        report(static_cast<int>(items.getIndex(currentPage)), currentPage);
    }
}

void PageControl::showPage(int index, bool animated) {
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return;
    showPage(items.at(static_cast<size_t>(index)), animated);
}

void PageControl::showPage(EventSprite* page, bool animated) {
    if (!page || items.empty() || !items.contains(page)) return;
    stopScrolling();
    // Also drops a report still waiting from an earlier animated call.
    stopAllActions();
    currentPage = page;
    // In a view 400 wide, a page at x 600 needs offset -400 to appear at 200.
    setContentOffset(Vec2(getViewSize().width / 2.0f - page->getPositionX(), 0.0f), animated);
    if (animated) {
        startScaleUpdate();
        runAction(Sequence::create(DelayTime::create(kBounceDuration), CallFunc::create([this] {
                                       // With no one to tell, the scale update keeps running.
                                       if (!pageCallback) return;
                                       reportCurrentPage();
                                       stopScaleUpdate();
                                   })));
    } else {
        scaleNode(0.0f);
        reportCurrentPage();
    }
}

void PageControl::showPage(int index, float duration) {
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return;
    // A second call before the first has finished cancels the first one's report, so only the last
    // page chosen is reported.
    stopAllActions();
    currentPage = items.at(static_cast<size_t>(index));
    setContentOffsetInDuration(Vec2(getViewSize().width / 2.0f - currentPage->getPositionX(), 0.0f), duration);
    runAction(Sequence::create(DelayTime::create(std::max(0.0f, duration)),
                               CallFunc::create([this] { reportCurrentPage(); })));
}

bool PageControl::onTouchBegan(Touch* touch, Event* event) {
    bool taken = MyScollView::onTouchBegan(touch, event);
    if (taken) beganLocation = touch->getLocation();
    return taken;
}

void PageControl::onTouchMoved(Touch* touch, Event* event) {
    if (!isVisible() || !touch) return;
    auto& held = getTouches();
    while (held.size() >= 2) held.erase(held.begin());
    // Goes past the base list's version, so its drag-out step is skipped, and tests the sideways
    // distance from beganLocation instead.
    ScrollView::onTouchMoved(touch, event);
    if (!scrolled && std::fabs(touch->getLocation().x - beganLocation.x) > kSwipeDistance) scrolled = true;
    if (!isScaleUpdating()) startScaleUpdate();
    if (scrolled) {
        if (MoveCallback moved = moveCallback) moved();
    }
}

void PageControl::onTouchEnded(Touch* touch, Event* event) {
    MyScollView::onTouchEnded(touch, event);
    // Paging picks its own target, so a glide or bounce started by the base must not carry on.
    stopDeceleration();
    stopAnimatedContentOffset();
    stopScaleUpdate();
    if (!touch) return;
    // A tap that hits no page falls through to the nearest-page search below.
    if (!scrolled) {
        // The pages' boxes are in the container's space.
        Vec2 p = getContainer()->convertToNodeSpace(touch->getLocation());
        for (EventSprite* item : items) {
            if (!item->getBoundingBox().containsPoint(p)) continue;
            if (item == currentPage) {
                clickItem(item);
            } else {
                showPage(item, true);
            }
            return;
        }
    }
    const float dx = touch->getLocation().x - beganLocation.x;
    const Size& view = getViewSize();
    const Vec2 c(view.width / 2.0f, view.height / 2.0f);
    // Half a page of bias lets a short swipe turn the page. With pages 200 wide and 200 apart in a
    // 400 view, a drag of 50 to the right leaves the current page at 250 and its left neighbour at
    // 50. If 50 reaches kEdgeDistance, adding 100 puts them 150 and 50 from the middle, so the
    // neighbour wins.
    const float h = itemSize.width / 2.0f;
    float shift = 0.0f;
    if (dx >= kEdgeDistance) shift = h;
    if (dx <= -kEdgeDistance) shift = -h;
    EventSprite* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (EventSprite* item : items) {
        float distance = (pageInView(item) + Vec2(shift, 0.0f) - c).length();
        // On a tie the later page wins; with no items best stays null and showPage ignores it.
        if (distance <= bestDistance) {
            bestDistance = distance;
            best = item;
        }
    }
    showPage(best, true);
}

void PageControl::onTouchCancelled(Touch* touch, Event* event) {
    MyScollView::onTouchCancelled(touch, event);
    stopDeceleration();
    stopAnimatedContentOffset();
    stopScaleUpdate();
    // Jumps back to the page chosen before the touch, which also reports it again.
    showPage(currentPage, false);
}

void PageControl::onEnterTransitionDidFinish() {
    MyScollView::onEnterTransitionDidFinish();
    startScaleUpdate();
}

void PageControl::onExitTransitionDidStart() {
    MyScollView::onExitTransitionDidStart();
    stopScaleUpdate();
}
