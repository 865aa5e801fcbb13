/*
 * Exercises the engine's scroll view by dragging it, setting its offset, swapping its container
 * and editing its held touches. The offset is the container's position in the view: for the
 * fixture's view x runs from 0 down to 300 - 900 = -600. A release may start a deceleration or a
 * spring-back, and these, like animated offsets, advance only as frames are stepped, so tests call
 * step() or settle() before reading where the content rests. Small subclasses and a delegate,
 * defined next to their tests, look into the touch handlers and the scroll reports.
 */
#include "engine/ui/scroll/ScrollView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "engine/ui/scroll/ScrollViewDelegate.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

TEST(ScrollViewHello, MakesAViewOverAnEmptyContainer) {
    ScrollView* view = ScrollView::create(Size(300, 100));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getContainer(), nullptr);
    EXPECT_EQ(view->getViewSize(), Size(300, 100));
    EXPECT_TRUE(view->isClippingToBounds());
    EXPECT_TRUE(view->isBounceable());
    EXPECT_EQ(view->getContentOffset(), Vec2::ZERO);
}

namespace {

class AnchoredView : public ScrollView {
public:
    // The constructor runs before any initialisation, which has to leave this choice alone.
    AnchoredView() { setIgnoreAnchorPointForPosition(false); }
};

}  // namespace

TEST(ScrollViewHello, ASubclassMayPositionByTheAnchorFromItsConstructor) {
    auto* view = createInit<AnchoredView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isIgnoreAnchorPointForPosition());
    view->setViewSize(Size(100, 40));
    view->setPosition(300, 100);
    // The position now names the centre, so the corner is at 300 - 50 = 250 and 100 - 20 = 80.
    EXPECT_EQ(view->getBoundingBox(), Rect(250, 80, 100, 40));
}

/// A horizontal 300 × 100 view at (100, 100) over 900 × 100 of content.
class ScrollViewTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        runScene(scene);
        view = ScrollView::create(Size(300, 100));
        view->setPosition(100, 100);
        view->setDirection(ScrollView::Direction::HORIZONTAL);
        view->setContentSize(Size(900, 100));
        scene->addChild(view);
    }

    /// Steps until neither update runs (at most `limit` frames); returns the frames stepped.
    int settle(int limit = 600) {
        int frames = 0;
        while ((view->isDecelerating() || view->isAnimatingOffset()) && frames < limit) {
            step();
            ++frames;
        }
        // A result equal to the limit means the view may still be moving, which lets a caller tell
        // a stop from a timeout.
        return frames;
    }

    Scene* scene = nullptr;
    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, DraggingMovesTheContentAlongTheDirection) {
    touchDown(0, 350, 150);
    EXPECT_TRUE(view->isDragging());
    touchMove(0, 300, 170);
    touchMove(0, 250, 130);
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, 0)) << "a horizontal view ignores vertical movement";
    touchUp(0, 250, 130);
    EXPECT_FALSE(view->isDragging());
}

TEST_F(ScrollViewTest, ReleasingDeceleratesAndStops) {
    touchDown(0, 350, 150);
    touchMove(0, 330, 150);
    touchMove(0, 310, 150);
    touchUp(0, 310, 150);
    EXPECT_TRUE(view->isDecelerating());
    float before = view->getContentOffset().x;
    step();
    float after = view->getContentOffset().x;
    EXPECT_LT(after, before) << "the content keeps moving the way it was dragged";
    int frames = settle();
    EXPECT_LT(frames, 600);
    EXPECT_FALSE(view->isDecelerating());
    float rest = view->getContentOffset().x;
    step(10);
    EXPECT_EQ(view->getContentOffset().x, rest);
    // 20 points a frame shrinking by 5 % a frame travels about 20 / 0.05 = 400 points in all.
    EXPECT_LT(rest, -300.0f);
    EXPECT_GE(rest, view->minContainerOffset().x);
}

// One drag past an edge. A negative restX also tells the test to start from the right end.
struct Overshoot {
    const char* what;
    float dragBy;
    float restX;
};

class ScrollViewBounce : public ScrollViewTest, public testing::WithParamInterface<Overshoot> {};

TEST_P(ScrollViewBounce, ContentPastAnEdgeSpringsBackIn) {
    const Overshoot& c = GetParam();
    // The right case starts at -600 and is dragged by -80 to -680; the left one starts at 0 and is
    // dragged to 60. Both end outside the range, so the release has to bring the content back.
    if (c.restX < 0.0f) view->setContentOffset(Vec2(-600, 0));
    touchDown(0, 250, 150);
    touchMove(0, 250 + c.dragBy, 150);
    EXPECT_EQ(view->getContentOffset().x, (c.restX < 0.0f ? -600.0f : 0.0f) + c.dragBy) << "bounce lets it past";
    touchUp(0, 250 + c.dragBy, 150);
    settle();
    EXPECT_EQ(view->getContentOffset(), Vec2(c.restX, 0));
    EXPECT_FALSE(view->isAnimatingOffset());
}

INSTANTIATE_TEST_SUITE_P(Edges, ScrollViewBounce,
                         testing::Values(Overshoot{"left", 60.0f, 0.0f}, Overshoot{"right", -80.0f, -600.0f}),
                         [](const testing::TestParamInfo<Overshoot>& info) { return std::string(info.param.what); });

TEST_F(ScrollViewTest, WithoutBounceTheContentStopsAtTheEdge) {
    view->setBounceable(false);
    touchDown(0, 250, 150);
    touchMove(0, 310, 150);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    // Sets the offset while the finger is still down. The next move counts from the last touch
    // point, 310 to 290, so -590 - 20 = -610 is cut to -600.
    view->setContentOffset(Vec2(-590, 0));
    touchMove(0, 290, 150);
    touchUp(0, 290, 150);
    settle();
    EXPECT_EQ(view->getContentOffset(), Vec2(-600, 0));
}

TEST_F(ScrollViewTest, TheAnimatedOffsetTakesNineFramesOfASixtieth) {
    view->setContentOffset(Vec2(-150, 0), true);
    EXPECT_TRUE(view->isAnimatingOffset());
    // One frame short of the end: nine frames of a sixtieth make 0.15 s.
    step(8);
    EXPECT_GT(view->getContentOffset().x, -150.0f);
    EXPECT_LT(view->getContentOffset().x, 0.0f);
    step();
    EXPECT_EQ(view->getContentOffset(), Vec2(-150, 0));
    EXPECT_FALSE(view->isAnimatingOffset());
}

TEST_F(ScrollViewTest, AnOffsetInADurationAndItsStop) {
    view->setContentOffsetInDuration(Vec2(-300, 0), 1.2f);
    // Half of the duration has to give half of the way to -300.
    advance(0.6);
    EXPECT_NEAR(view->getContentOffset().x, -150.0f, 0.5f);
    view->stopAnimatedContentOffset();
    float there = view->getContentOffset().x;
    step(10);
    EXPECT_EQ(view->getContentOffset().x, there);
}

TEST_F(ScrollViewTest, StoppingTheDecelerationAloneLeavesAnAnimationRunning) {
    touchDown(0, 350, 150);
    touchMove(0, 320, 150);
    touchUp(0, 320, 150);
    ASSERT_TRUE(view->isDecelerating());
    // The deceleration is an update scheduled under a public key, so removing that key stops the
    // content where the drag left it, at -30.
    view->unschedule(ScrollView::kDeaccelerateScrollingKey);
    float there = view->getContentOffset().x;
    step(5);
    EXPECT_EQ(view->getContentOffset().x, there);

    // An animation is a separate update: unscheduling the deceleration key does not touch it.
    view->setContentOffset(Vec2(-200, 0), true);
    view->unschedule(ScrollView::kDeaccelerateScrollingKey);
    step(9);
    EXPECT_EQ(view->getContentOffset(), Vec2(-200, 0));
}

TEST_F(ScrollViewTest, UnschedulingEverythingStopsBothUpdates) {
    view->setContentOffset(Vec2(-200, 0), true);
    step();
    // isAnimatingOffset() has to turn false as well, though stopAnimatedContentOffset() is not
    // called here.
    view->unscheduleAllCallbacks();
    float there = view->getContentOffset().x;
    step(10);
    EXPECT_EQ(view->getContentOffset().x, there);
    EXPECT_FALSE(view->isAnimatingOffset());
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewOrOnAHiddenViewAreRefused) {
    touchDown(0, 50, 150);
    EXPECT_TRUE(view->getTouches().empty());
    touchUp(0, 50, 150);
    // Hides the scene and not the view: a hidden ancestor is enough to refuse the touch.
    scene->setVisible(false);
    touchDown(0, 250, 150);
    EXPECT_TRUE(view->getTouches().empty());
    touchUp(0, 250, 150);
}

TEST_F(ScrollViewTest, ToleratesZeroAndNegativeContentSizes) {
    // Negative sizes count as zero. A height of -120 taken as it is would put the offset at 100 -
    // (-120) = 220, but all three sizes have to end at 100 - 0 = 100.
    for (Size content : {Size(0, 0), Size(-40, -120), Size(100, -10)}) {
        view->setDirection(ScrollView::Direction::BOTH);
        view->setContentSize(content);
        view->setContentOffset(Vec2(0, 0));
        touchDown(0, 250, 150);
        touchMove(0, 270, 130);
        touchUp(0, 270, 130);
        settle();
        Vec2 offset = view->getContentOffset();
        EXPECT_TRUE(std::isfinite(offset.x) && std::isfinite(offset.y));
        EXPECT_EQ(offset, Vec2(0, 100)) << "empty content rests at the top-left";
    }
}

TEST_F(ScrollViewTest, AReplacedContainerTakesTheOldItemsAway) {
    Node* item = Node::create();
    view->addChild(item);
    EXPECT_EQ(item->getParent(), view->getContainer()) << "children go into the container";
    step();  // drains the pool that still holds the new nodes
    Node* old = view->getContainer();
    // Without this reference the replacement could free the old container before the checks look
    // at it.
    old->retain();
    // An animation is under way when the container changes; the checks below require it to stop
    // and the offset to start over at zero.
    view->setContentOffset(Vec2(-120, 0), true);
    Node* fresh = Node::create();
    view->setContainer(fresh);
    EXPECT_EQ(view->getContainer(), fresh);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(old->getReferenceCount(), 1u) << "only this test holds the old container";
    old->release();
    EXPECT_EQ(view->getContentOffset(), Vec2::ZERO);
    EXPECT_FALSE(view->isAnimatingOffset());
}

namespace {

struct Recorder : ScrollViewDelegate {
    // Reads the offset back from the view, so the call has to come after the new offset is in
    // place.
    void scrollViewDidScroll(ScrollView* v) override { offsets.push_back(v->getContentOffset()); }
    std::vector<Vec2> offsets;
};

}  // namespace

TEST_F(ScrollViewTest, TheDelegateHearsEveryMove) {
    Recorder recorder;
    view->setDelegate(&recorder);
    touchDown(0, 250, 150);
    touchMove(0, 240, 150);
    EXPECT_EQ(recorder.offsets.back(), Vec2(-10, 0));
    view->setContentOffset(Vec2(-30, 0), true);
    step(9);
    EXPECT_EQ(recorder.offsets.back(), Vec2(-30, 0));
    // The recorder lives on this test's stack while the view stays in the scene, so it is detached
    // before the test returns.
    view->setDelegate(nullptr);
    touchUp(0, 240, 150);
}

namespace {

/// Like the game's lists: empties the held touches before each began and
/// drops the oldest while more than one is held.
class SingleFingerView : public ScrollView {
public:
    static SingleFingerView* create(const Size& size) {
        auto* view = new SingleFingerView();
        if (view->initWithViewSize(size)) {
            // Hands the reference from new to the pool, so a caller that wants to keep the view
            // adds it to a parent or retains it.
            view->autorelease();
            return view;
        }
        delete view;
        return nullptr;
    }
    // Notes how many touches were held before this one, then empties the list, so the base class
    // starts from nothing and the newest finger is the only one held.
    bool onTouchBegan(Touch* touch, Event* event) override {
        seenBefore.push_back(getTouches().size());
        getTouches().clear();
        return ScrollView::onTouchBegan(touch, event);
    }
    // Erases from the front, where the oldest touch is, and stops at one so that the newest finger
    // can go on scrolling.
    void onTouchMoved(Touch* touch, Event* event) override {
        while (getTouches().size() > 1) getTouches().erase(getTouches().begin());
        ScrollView::onTouchMoved(touch, event);
    }
    std::vector<size_t> seenBefore;
};

}  // namespace

TEST_F(ScrollViewTest, ASubclassSeesAndEditsTheHeldTouches) {
    dispatcher()->setMultiTouchEnabled(true);
    auto* list = SingleFingerView::create(Size(300, 100));
    list->setDirection(ScrollView::Direction::HORIZONTAL);
    list->setContentSize(Size(900, 100));
    // The list covers y 300 to 400, clear of the fixture's own view at 100 to 200, so only the
    // list gets these touches.
    list->setPosition(100, 300);
    scene->addChild(list);

    touchDown(0, 200, 350);
    touchDown(1, 300, 350);
    EXPECT_EQ(list->seenBefore, (std::vector<size_t>{0, 1}));
    ASSERT_EQ(list->getTouches().size(), 1u) << "the second began emptied the list first";

    // Finger 0 is no longer held, so its moves do nothing; finger 1 scrolls.
    touchMove(0, 150, 350);
    EXPECT_EQ(list->getContentOffset(), Vec2::ZERO);
    touchMove(1, 260, 350);
    EXPECT_EQ(list->getContentOffset(), Vec2(-40, 0));
    touchUp(0, 150, 350);
    touchUp(1, 260, 350);
    EXPECT_TRUE(list->getTouches().empty());
}

TEST_F(ScrollViewTest, TwoHeldFingersDoNotScrollUntilOneIsDropped) {
    dispatcher()->setMultiTouchEnabled(true);
    touchDown(0, 200, 150);
    touchDown(1, 300, 150);
    EXPECT_EQ(view->getTouches().size(), 2u);
    touchMove(1, 250, 150);
    EXPECT_EQ(view->getContentOffset(), Vec2::ZERO);
    // getTouches() gives access to the view's own list, so this drops finger 0 and leaves finger 1
    // to scroll alone.
    view->getTouches().erase(view->getTouches().begin());
    // Counted from 250 and not from 300: the move made while two fingers were held is not caught
    // up later, so the offset is -20 and not -70.
    touchMove(1, 230, 150);
    EXPECT_EQ(view->getContentOffset(), Vec2(-20, 0));
    touchUp(0, 200, 150);
    touchUp(1, 230, 150);
}

TEST_F(ScrollViewTest, AVerticalListRestsWithItsTopShowing) {
    view->setDirection(ScrollView::Direction::VERTICAL);
    view->setContentSize(Size(300, 40));
    view->setContentOffset(Vec2(0, 0));
    // Content lower than the view leaves 100 - 40 = 60 below it. With false the offset changes at
    // once, so no frame is stepped before the check.
    view->relocateContainer(false);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 60));
    view->setContentSize(Size(300, 400));
    // Brings the offset into the new range of -300 to 0 at its nearest end: the 60 left from
    // before is above it, so the content lands on 0.
    view->relocateContainer(false);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(view->minContainerOffset(), Vec2(-0.0f, -300));
}

namespace {

// Logs whether the view took a touch, after the base class has decided. The log belongs to the
// caller and has to outlive the touches the view receives.
class OrderView : public ScrollView {
public:
    static OrderView* create(const Size& size, std::vector<std::string>* order) {
        auto* view = new OrderView();
        view->order = order;
        if (view->initWithViewSize(size)) {
            view->autorelease();
            return view;
        }
        delete view;
        return nullptr;
    }
    bool onTouchBegan(Touch* touch, Event* event) override {
        bool taken = ScrollView::onTouchBegan(touch, event);
        order->push_back(taken ? "view took" : "view refused");
        return taken;
    }
    std::vector<std::string>* order = nullptr;
};

}  // namespace

TEST_F(ScrollViewTest, ItsContentHearsATouchBeforeTheViewDoes) {
    std::vector<std::string> order;
    auto* list = OrderView::create(Size(300, 100), &order);
    list->setPosition(100, 300);
    Node* item = Node::create();
    item->setContentSize(Size(50, 50));
    auto* listener = EventListenerTouchOneByOne::create();
    // Claims the touch without asking to swallow it, so the view still gets it and both entries
    // show up in order.
    listener->onTouchBegan = [&](Touch*, Event*) {
        order.push_back("item");
        return true;
    };
    list->addChild(item);
    scene->addChild(list);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, item);
    // The item covers (100, 300) to (150, 350) in the scene, so this point is over the item and
    // the view alike.
    touchDown(0, 120, 320);
    touchUp(0, 120, 320);
    EXPECT_EQ(order, (std::vector<std::string>{"item", "view took"}));
}
