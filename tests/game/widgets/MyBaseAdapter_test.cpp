/*
 * Runs three adapters through a real list view: each turns image paths into items, and the view
 * places them and routes taps back through the adapter's item click. showList puts an adapter into
 * a fixed row so that item positions in the world can be computed, and the tests tap those points.
 * The adapters differ in the kind of item they make and in how the click reaches the caller.
 */
#include "game/widgets/MyBaseAdapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/widgets/DragBtnAdapter.h"
#include "game/widgets/MyIapBtnAdapter.h"
#include "game/widgets/MyScollView.h"
#include "tests/game/widgets/ListTestSupport.h"

using namespace engine;
using list_testing::ClickLog;

namespace {

std::vector<std::string> cupIcons(int n) {
    std::vector<std::string> paths;
    for (int i = 0; i < n; ++i) paths.push_back("ui/choose cup/icon/cup_" + std::to_string(i) + ".png");
    return paths;
}

class MyBaseAdapterTest : public list_testing::ListFixture {
protected:
    /// A 600 x 104 row of 96 x 96 icons, spacing 10, centred at (320, 200): icon i at world (68 + 116 i, 200).
    MyScollView* showList(MyBaseAdapter* adapter) {
        MyScollView* list = MyScollView::create(600, 104);
        list->setDirection(ScrollView::Direction::HORIZONTAL);
        list->setSpace(10);
        list->setPosition(320, 200);
        // setAdapter builds and places the items at once, so direction and spacing are set before
        // it.
        list->setAdapter(adapter);
        layer->addChild(list);
        step();
        return list;
    }
};

TEST_F(MyBaseAdapterTest, ButtonItemsFromThePathsAndTheClickThroughTheView) {
    auto* adapter = MyBaseAdapter::create(cupIcons(3));
    EXPECT_EQ(adapter->getCount(), 3);
    EXPECT_EQ(adapter->getFilePath(), cupIcons(3));
    ClickLog clicks;
    adapter->setItemClick(clicks.recorder());
    MyScollView* list = showList(adapter);
    ASSERT_EQ(list->getItems().size(), 3u);
    for (EventSprite* item : list->getItems()) {
        EXPECT_NE(dynamic_cast<Button*>(item), nullptr);
        EXPECT_EQ(item->getContentSize(), Size(96, 96));
    }
    // Item 2 stands at 68 + 2 * 116 = 300; the step of 116 is the 96 wide icon plus the spacing of
    // 10 counted twice.
    tap(300, 200);
    EXPECT_EQ(clicks.indices, std::vector<int>{2});
}

TEST_F(MyBaseAdapterTest, AnAdapterWithoutPathsGivesAListWithoutItems) {
    auto* adapter = MyIapBtnAdapter::create({});
    EXPECT_EQ(adapter->getCount(), 0);
    MyScollView* list = showList(adapter);
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getContainer()->getChildrenCount(), 0u);
    // Nothing is expected of this tap except that a list without items survives it.
    tap(320, 200);
}

TEST_F(MyBaseAdapterTest, AnItemThatCannotBeMadeIsLeftOut) {
    // The middle path has no image. The view skips that item and logs its index, 1, and the items
    // on either side still get in, so getItems() is shorter than the adapter's path list.
    auto* adapter = MyIapBtnAdapter::create({"ui/choose cup/icon/cup_0.png", "no/such.png", "ui/choose cup/icon/cup_1.png"});
    MyScollView* list = showList(adapter);
    EXPECT_EQ(list->getItems().size(), 2u);
    EXPECT_TRUE(log.contains("list: no item 1"));
}

TEST_F(MyBaseAdapterTest, TheIapAdapterForwardsTapsToTheScreensCallback) {
    auto* adapter = MyIapBtnAdapter::create(cupIcons(3));
    MyScollView* list = showList(adapter);
    // No callback set: the tap reaches the adapter and goes no further.
    ASSERT_TRUE(static_cast<bool>(adapter->getItemClick()));
    // Lands on item 1, at 68 + 116, while the adapter has no callback to forward to; this must
    // pass quietly, and the log created below must not see it.
    tap(184, 200);

    ClickLog clicks;
    adapter->setItemClick(clicks.recorder());
    tap(184, 200);
    EXPECT_EQ(clicks.indices, std::vector<int>{1});
    EXPECT_EQ(clicks.items, std::vector<EventSprite*>{list->getItems().at(1)});
    // The view calls what getItemClick hands it, which forwards as well.
    adapter->getItemClick()(list->getItems().at(0), 0, list);
    EXPECT_EQ(clicks.indices, (std::vector<int>{1, 0}));
}

TEST_F(MyBaseAdapterTest, DragItemsAreMoveBackSpritesWithTheirRectanglesWhereGiven) {
    auto* adapter = DragBtnAdapter::create(cupIcons(3));
    const Rect first(10, 20, 30, 40);
    // One rectangle for three paths: item 0 gets it, and items 1 and 2 keep a default Rect.
    adapter->setRects({first});
    MyScollView* list = showList(adapter);
    ASSERT_EQ(list->getItems().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        auto* item = dynamic_cast<MoveSprite*>(list->getItems().at(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getMoveType(), kMoveBackOutside);
        EXPECT_EQ(item->getRect(), i == 0 ? first : Rect()) << "item " << i;
        // The remembered place must equal the position given by the layout, because that is where
        // a dragged item returns to.
        EXPECT_EQ(item->getOrnPos(), item->getPosition());
    }
}

}  // namespace
