/*
 * Checks a scrolling list of sprites in two stages: where items are placed, and what a touch on
 * them does. The layout tests build a view, hand it an adapter and compare item positions, content
 * size and offset with worked numbers. The touch tests share one fixture: `makeList` puts a list
 * on the layer, simulated touches go in at world coordinates, and results are read from the click
 * log, the cancel log and the list's remembered item. That item starts out locked, and the first
 * decisive move either unlocks it to follow the finger or leaves the gesture to scrolling. A
 * release reports a click when the list has not counted as scrolled.
 */
#include "game/widgets/MyScollView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/widgets/MyIapBtnAdapter.h"
#include "tests/game/widgets/ListTestSupport.h"

using namespace engine;
using list_testing::ClickLog;
using list_testing::SizedAdapter;

namespace {

// The three sizes share no width or height, so a formula that takes the wrong axis or a
// neighbour's half size gives a different number. In a plain row B stands at 40 + 30 = 70.
const Size kA(40, 20);
const Size kB(60, 30);
const Size kC(50, 10);

// One layout with its expected result. Positions are item centres in the container's coordinates,
// and y grows upwards: in the plain column the content is 60 high, so A, the first item, is
// centred at 60 - 10 = 50. The offset puts the top of a column's content at the top of the view,
// here 150 - 60 = 90, while a row starts at 0.
struct LayoutCase {
    const char* name;
    bool vertical;
    std::vector<Size> sizes;
    float space;
    float marginLeft, marginRight, marginTop, marginBottom;
    std::vector<Vec2> positions;
    Size content;
    Vec2 offset;
};

class MyScollViewLayout : public list_testing::ListFixture {};

// Along a column the height is the sum of the items, margins and (n - 1) spaces: three items with
// space 10 give 60 + 20 = 80. A row takes (2n - 1) spaces, two between neighbours and one after
// the last: 150 + 50 = 200. With no items both formulas leave one negative space, hence the -10.
// Across the axis the content is half the view plus half the largest item: 100 + 30 = 130 for the
// column.
TEST_F(MyScollViewLayout, ColumnsAndRowsFollowTheirFormulas) {
    // A view of 200 x 150; items of mixed sizes A 40 x 20, B 60 x 30, C 50 x 10.
    const LayoutCase cases[] = {
        {"column of three", true, {kA, kB, kC}, 0, 0, 0, 0, 0, {{100, 50}, {100, 25}, {100, 5}}, {130, 60}, {0, 90}},
        {"column of three, space 10", true, {kA, kB, kC}, 10, 0, 0, 0, 0, {{100, 70}, {100, 35}, {100, 5}}, {130, 80},
         {0, 70}},
        {"column of one", true, {kA}, 10, 0, 0, 0, 0, {{100, 10}}, {120, 20}, {0, 130}},
        {"empty column", true, {}, 0, 0, 0, 0, 0, {}, {100, 0}, {0, 150}},
        {"empty column, space 10: negative height", true, {}, 10, 0, 0, 0, 0, {}, {100, -10}, {0, 160}},
        {"column with margins", true, {kA}, 0, 5, 7, 3, 2, {{105, 12}}, {132, 25}, {0, 125}},
        {"row of three", false, {kA, kB, kC}, 0, 0, 0, 0, 0, {{20, 75}, {70, 75}, {125, 75}}, {150, 90}, {0, 0}},
        {"row of three, space counted twice", false, {kA, kB, kC}, 10, 0, 0, 0, 0, {{20, 75}, {90, 75}, {165, 75}},
         {200, 90}, {0, 0}},
        {"row of one", false, {kA}, 10, 0, 0, 0, 0, {{20, 75}}, {50, 85}, {0, 0}},
        {"empty row, space 10", false, {}, 10, 0, 0, 0, 0, {}, {-10, 75}, {0, 0}},
        {"row with margins", false, {kA}, 0, 5, 7, 3, 2, {{25, 77}}, {52, 90}, {0, 0}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The view is never given a parent and no frame is run, so the layout has to be complete
        // when `setAdapter` returns.
        MyScollView* view = MyScollView::create(200, 150);
        view->setDirection(c.vertical ? ScrollView::Direction::VERTICAL : ScrollView::Direction::HORIZONTAL);
        view->setSpace(c.space);
        view->setMarginLeft(c.marginLeft);
        view->setMarginRight(c.marginRight);
        view->setMarginTop(c.marginTop);
        view->setMarginBottom(c.marginBottom);
        // Draggable items are needed here: the loop below casts each one to `MoveSprite` to read
        // its kept place.
        auto* adapter = SizedAdapter::create(c.sizes, true);
        view->setAdapter(adapter);
        EXPECT_EQ(adapter->getMyScollView(), view);
        // Stops the test on a wrong count, since the loop below indexes the items by the expected
        // positions.
        ASSERT_EQ(view->getItems().size(), c.positions.size());
        for (size_t i = 0; i < c.positions.size(); ++i) {
            auto* item = static_cast<MoveSprite*>(view->getItems().at(i));
            EXPECT_EQ(item->getParent(), view->getContainer());
            EXPECT_EQ(item->getPosition(), c.positions[i]) << "item " << i;
            EXPECT_EQ(item->getOrnPos(), c.positions[i]) << "item " << i << " keeps its place";
        }
        EXPECT_EQ(view->getContentSize(), c.content);
        EXPECT_EQ(view->getContentOffset(), c.offset);
    }
}

// `setAdapter` replaces the item list but leaves the earlier sprites in the container: two old
// ones plus one new make three children. `changeAdapter` empties the container first, makes new
// sprites even for an adapter used before, and returns the offset to zero. `updateButton`
// afterwards must not add the items a second time.
TEST_F(MyScollViewLayout, ASecondSetAdapterKeepsTheOldItemsButChangeAdapterStartsAfresh) {
    MyScollView* view = MyScollView::create(200, 150);
    view->setDirection(ScrollView::Direction::HORIZONTAL);
    layer->addChild(view);
    auto* adapter = SizedAdapter::create({kA, kB});
    view->setAdapter(adapter);
    EventSprite* first = view->getItems().at(0);
    view->setAdapter(SizedAdapter::create({kC}));
    EXPECT_EQ(view->getItems().size(), 1u);
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 3u);

    view->setContentOffset(Vec2(-30, 0));
    view->changeAdapter(adapter);
    EXPECT_EQ(view->getAdapter(), adapter);
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 2u);
    EXPECT_EQ(view->getItems().size(), 2u);
    EXPECT_NE(view->getItems().at(0), first);
    EXPECT_EQ(view->getContentOffset(), Vec2::ZERO);
    view->updateButton();
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 2u);
}

/// A 600 x 104 row of three 96 x 96 items, spacing 10, centred at (320, 200):
/// the view spans x 20..620, y 148..252; item i stands at world (68 + 116 i, 200).
class MyScollViewTouch : public list_testing::ListFixture {
protected:
    // Replaces the list of an earlier call, so a test may call it repeatedly. The click recorder
    // belongs to the adapter and still works after `changeAdapter`; the cancel callback is set on
    // the present sprites, so sprites made by a later rebuild do not have it.
    MyScollView* makeList(bool vertical, bool draggable, int count = 3) {
        if (list) list->removeFromParent();
        list = vertical ? MyScollView::create(104, 600) : MyScollView::create(600, 104);
        list->setDirection(vertical ? ScrollView::Direction::VERTICAL : ScrollView::Direction::HORIZONTAL);
        list->setSpace(10);
        list->setPosition(320, vertical ? 480 : 200);
        auto* adapter = SizedAdapter::create(std::vector<Size>(static_cast<size_t>(count), Size(96, 96)), draggable);
        adapter->setItemClick(clicks.recorder());
        list->setAdapter(adapter);
        for (EventSprite* item : list->getItems()) {
            item->cancelCallback = [this](EventSprite* s, int, Touch*) { cancels.push_back(s); };
        }
        layer->addChild(list);
        step();
        return list;
    }
    // An item's position is relative to the container, which moves as the list scrolls, so the
    // conversion has to go through the parent.
    Vec2 worldOf(EventSprite* item) const { return item->getParent()->convertToWorldSpace(item->getPosition()); }

    MyScollView* list = nullptr;
    ClickLog clicks;
    std::vector<EventSprite*> cancels;
};

// Both lists write to the same log, so the expected {1, 0} is the row's tap followed by the
// column's. In the row, x 184 is the centre of item 1: 68 + 116.
TEST_F(MyScollViewTouch, ATapReportsTheItemsPlaceInTheList) {
    makeList(false, false);
    tap(184, 200);
    makeList(true, false);
    // Item 0 is the top one of a column.
    EXPECT_EQ(worldOf(list->getItems().at(0)).y, 480 + 300 - 48);
    Vec2 top = worldOf(list->getItems().at(0));
    tap(top.x, top.y);
    EXPECT_EQ(clicks.indices, (std::vector<int>{1, 0}));
    EXPECT_TRUE(cancels.empty());
}

// One press at the centre of item 1, a single move by `d`, and a release there. `scrolled` is the
// list's own verdict, not whether its content shifted: a move of 10 along the axis shifts the
// content by 10 and still counts as a tap.
struct MoveCase {
    const char* name;
    bool vertical;
    Vec2 d;
    bool scrolled;
    bool takesItem;   // lockMove cleared: the item follows the next moves
    bool keepsItem;   // the list still remembers the item
    bool clicks;
};

// Angles run anticlockwise from the positive x axis. The default length of 20 lets both limits
// matter: at 31 degrees the move is about 17.1 along a row and 10.3 across it.
Vec2 polar(float degrees, float length = 20) {
    float r = degrees * static_cast<float>(M_PI) / 180.0f;
    return Vec2(length * std::cos(r), length * std::sin(r));
}

// Scrolling starts above 10 along the axis, taking an item needs more than 8 across it, and the
// angle must also be steep enough. At 29 degrees in a row the move is 9.7 across, yet the item is
// not taken. For a column the limit lies between 59 and 61 degrees on the right but between 149
// and 151 on the left, so the sides are not mirror images.
TEST_F(MyScollViewTouch, TheFirstMoveDecidesBetweenTapScrollAndDragOut) {
    const MoveCase cases[] = {
        {"row: 10 along is still a tap", false, {10, 0}, false, false, false, true},
        {"row: 11 along scrolls", false, {11, 0}, true, false, false, false},
        {"row: 8 up decides nothing", false, {0, 8}, false, false, true, true},
        {"row: 9 up takes the item", false, {0, 9}, false, true, true, true},
        {"row: 20 down takes the item", false, {0, -20}, false, true, true, true},
        {"row: 31 degrees takes the item and scrolls", false, polar(31), true, true, true, false},
        {"row: 29 degrees scrolls", false, polar(29), true, false, false, false},
        {"row: 149 degrees takes the item", false, polar(149), true, true, true, false},
        {"row: 151 degrees scrolls", false, polar(151), true, false, false, false},
        {"row: a fast first move (12, 20) both drags and scrolls", false, {12, 20}, true, true, true, false},
        {"column: 10 along is still a tap", true, {0, 10}, false, false, false, true},
        {"column: 11 along scrolls", true, {0, 11}, true, false, false, false},
        {"column: 8 sideways decides nothing", true, {8, 0}, false, false, true, true},
        {"column: 20 left takes the item", true, {-20, 0}, false, true, true, true},
        {"column: 59 degrees takes the item and scrolls", true, polar(59), true, true, true, false},
        {"column: 61 degrees scrolls", true, polar(61), true, false, false, false},
        {"column: -59 degrees takes the item", true, polar(-59), true, true, true, false},
        {"column: 151 degrees takes the item", true, polar(151), false, true, true, true},
        {"column: 149 degrees scrolls", true, polar(149), true, false, false, false},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        makeList(c.vertical, true);
        // The recorder holds a pointer to this log, so it is emptied by assignment in place and
        // the new list's clicks still arrive here.
        clicks = ClickLog();
        cancels.clear();
        EventSprite* item = list->getItems().at(1);
        Vec2 at = worldOf(item);
        touchDown(0, at.x, at.y);
        ASSERT_EQ(list->getTouchedItem(), item);
        // The lock set at touch down keeps the item from following the finger until a move has
        // taken it.
        EXPECT_TRUE(item->isLockMove());
        touchMove(0, at.x + c.d.x, at.y + c.d.y);
        EXPECT_EQ(list->isScrolled(), c.scrolled);
        EXPECT_EQ(!item->isLockMove(), c.takesItem);
        EXPECT_EQ(list->getTouchedItem() == item, c.keepsItem);
        // The list moved with the finger along its axis.
        Vec2 offset = list->getContentOffset() - (c.vertical ? Vec2(0, 600 - list->getContentSize().height) : Vec2());
        // The shift is checked in unscrolled cases too. A column rests at 600 - 308 = 292 rather
        // than zero, which is why that is subtracted above.
        EXPECT_NEAR(c.vertical ? offset.y : offset.x, c.vertical ? c.d.y : c.d.x, 1e-3);
        touchUp(0, at.x + c.d.x, at.y + c.d.y);
        // The click does not depend on the remembered item: after 10 along a row the list has
        // forgotten it, and the release still reports index 1. Each release gives either one click
        // or one cancel.
        EXPECT_EQ(clicks.indices, c.clicks ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(cancels.size(), c.clicks ? 0u : 1u);
        EXPECT_EQ(list->getTouchedItem(), nullptr);
        EXPECT_FALSE(item->isLockMove());
        if (!c.clicks) {
            EXPECT_NE(item->getActionByTag(moveBackActionTag), nullptr) << "the item glides back";
        }
    }
}

// The first move, 9 up, takes the item. The next is 30 along the row, well past the scroll limit,
// but the choice is already made and the offset stays zero.
TEST_F(MyScollViewTouch, AnItemDraggedOutFollowsTheFingerWhileTheListStandsStill) {
    makeList(false, true);
    auto* item = static_cast<MoveSprite*>(list->getItems().at(1));
    touchDown(0, 184, 200);
    touchMove(0, 184, 209);
    touchMove(0, 214, 260);
    touchMove(0, 234, 320);
    EXPECT_EQ(list->getContentOffset(), Vec2::ZERO);
    EXPECT_EQ(worldOf(item), Vec2(234, 320));
    EXPECT_FALSE(list->isScrolled());
    touchUp(0, 234, 320);
    EXPECT_EQ(clicks.indices, std::vector<int>{1});
}

// The finger strays only 5 across, under the limit of 8, so the item stays locked. Its position is
// constant because the container moves instead, by 264 - 184 = 80, with the first small step of 6
// included.
TEST_F(MyScollViewTouch, ADragAlongTheRowScrollsTheListAndNeverMovesTheItem) {
    makeList(false, true);
    auto* item = static_cast<MoveSprite*>(list->getItems().at(1));
    const Vec2 place = item->getPosition();
    touchDown(0, 184, 200);
    for (float x : {190.0f, 210.0f, 240.0f, 264.0f}) {
        touchMove(0, x, 205);
        EXPECT_EQ(item->getPosition(), place);
    }
    EXPECT_FLOAT_EQ(list->getContentOffset().x, 80);
    touchUp(0, 264, 205);
    EXPECT_TRUE(clicks.indices.empty());
    EXPECT_EQ(cancels.size(), 1u);
}

// A move of 16 along the row passes the limit of 10, so the release cancels the press. The button
// must lose its grey on that path as well as on a click.
TEST_F(MyScollViewTouch, AScrolledReleaseTurnsAButtonWhiteWithoutAClick) {
    makeList(false, false);
    auto* button = static_cast<Button*>(list->getItems().at(1));
    touchDown(0, 184, 200);
    EXPECT_EQ(button->getColor(), Color3B::GRAY);
    touchMove(0, 200, 200);
    touchUp(0, 200, 200);
    EXPECT_EQ(button->getColor(), Color3B::WHITE);
    EXPECT_TRUE(clicks.indices.empty());
    EXPECT_EQ(cancels.size(), 1u);
}

TEST_F(MyScollViewTouch, TouchesOutsideTheVisibleListAreRefused) {
    // Seven items: item 5 spans x 600..696 of the world, half of it past the view's edge at 620.
    makeList(false, false, 7);
    // This point is on item 5 but beyond the view's edge at 620; the tap at 610 below hits the
    // same item inside the view.
    tap(630, 200);
    EXPECT_TRUE(clicks.indices.empty());
    tap(610, 200);
    EXPECT_EQ(clicks.indices, std::vector<int>{5});

    list->setVisible(false);
    tap(184, 200);
    EXPECT_EQ(clicks.indices, std::vector<int>{5});
}

// If a refused touch left the item remembered or locked, the rebuild below would take that sprite
// out of the list while the list still pointed at it.
TEST_F(MyScollViewTouch, ATouchTheListRefusesLeavesNoItemBehind) {
    makeList(false, true);
    EventSprite* item = list->getItems().at(1);
    // The list's own began looks at its parents; the item's does not.
    layer->setVisible(false);
    touchDown(0, 184, 200);
    EXPECT_EQ(list->getTouchedItem(), nullptr);
    EXPECT_FALSE(item->isLockMove());
    touchUp(0, 184, 200);
    layer->setVisible(true);
    // The next touch is on no item and must not reach the old one.
    list->changeAdapter(list->getAdapter());
    step();
    // Below the items, which start at y 152, but within the view, which starts at 148: the list is
    // touched and no item is.
    touchDown(0, 300, 150);
    EXPECT_EQ(list->getTouchedItem(), nullptr);
    touchUp(0, 300, 150);
}

// The callback removes the sprite whose click is being delivered, so the list must be finished
// with it, or keep it alive, until the call returns.
TEST_F(MyScollViewTouch, TheClickMayRebuildTheList) {
    makeList(false, true);
    MyBaseAdapter* adapter = list->getAdapter();
    int rebuilt = 0;
    adapter->setItemClick([&](EventSprite*, int, MyScollView* view) {
        ++rebuilt;
        view->changeAdapter(view->getAdapter());
    });
    EventSprite* old = list->getItems().at(1);
    // Holds the sprite through the rebuild, so that its parent can be read afterwards and its
    // address cannot be reused by a new item.
    old->retain();
    tap(184, 200);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_NE(list->getItems().at(1), old);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(list->getTouchedItem(), nullptr);
    old->release();
    step();
    tap(184, 200);
    EXPECT_EQ(rebuilt, 2);
}

TEST_F(MyScollViewTouch, ChangingTheAdapterDuringATouchDropsTheTouchedItem) {
    makeList(false, true);
    touchDown(0, 184, 200);
    ASSERT_NE(list->getTouchedItem(), nullptr);
    // As a screen switching categories under the finger: the old items go with the old content.
    list->changeAdapter(list->getAdapter());
    EXPECT_EQ(list->getTouchedItem(), nullptr);
    // Moves of 30 and 60 across the row would normally take the item out. After the rebuild they
    // must reach neither the old sprite nor the new one in its place.
    touchMove(0, 184, 230);
    touchMove(0, 184, 260);
    touchUp(0, 184, 260);
    EXPECT_TRUE(clicks.indices.empty());
    step();
    tap(184, 200);
    EXPECT_EQ(clicks.indices, std::vector<int>{1});
}

// Both adapters report to the same log, so a click from a leftover sprite would show up as an
// extra entry. At x 68 an old and a new item overlap, and one entry is expected.
TEST_F(MyScollViewTouch, AnItemLeftFromAnEarlierAdapterReportsNoClick) {
    makeList(false, false);
    // A second setAdapter keeps the old items in the content, behind the new ones.
    auto* adapter = SizedAdapter::create({Size(96, 96)});
    adapter->setItemClick(clicks.recorder());
    list->setAdapter(adapter);
    step();
    tap(184, 200);  // old item 1
    tap(68, 200);   // new item 0, over old item 0
    EXPECT_EQ(clicks.indices, std::vector<int>{0});
}

}  // namespace
