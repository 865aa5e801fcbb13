/*
 * Checks how a grid places equal cells, how it sizes and offsets its content, and when a touch
 * still counts as a tap. A grid takes the same adapters as the list view, but positions come from
 * the cell size and the column or row count, which are therefore set before setAdapter builds the
 * items.
 */
#include "game/widgets/MyGridView.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/widgets/ListTestSupport.h"

using namespace engine;
using list_testing::ClickLog;
using list_testing::SizedAdapter;

namespace {

class MyGridViewTest : public list_testing::ListFixture {};

// Positions are the cells' top left corners, since the anchor is (0, 1). The content is 2 * 50 + 5
// = 105 wide and 2 * 40 + 5 = 85 high, with the spacing counted once per gap. Cell 2 opens the
// second row at y 85 - 45 = 40, or the second column at x 55. A vertical grid starts at offset 150
// - 85 = 65, which brings the top of the content to the top of the view.
TEST_F(MyGridViewTest, CellsFillRowsWhenVerticalAndColumnsOtherwise) {
    struct Case {
        const char* name;
        bool vertical;
        std::vector<Vec2> positions;
        Size content;
        Vec2 offset;
    };
    // Two columns (vertical) or two rows, three cells of 50 x 40, spacing 5, a 200 x 150 view.
    const Case cases[] = {
        {"vertical", true, {{0, 85}, {55, 85}, {0, 40}}, {105, 85}, {0, 65}},
        {"horizontal", false, {{0, 85}, {0, 40}, {55, 85}}, {105, 85}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MyGridView* grid = MyGridView::create(200, 150);
        grid->setDirection(c.vertical ? ScrollView::Direction::VERTICAL : ScrollView::Direction::HORIZONTAL);
        grid->setCol(2);
        grid->setRow(2);
        grid->setItemSize(Size(50, 40));
        grid->setSpace(5);
        auto* adapter = SizedAdapter::create(std::vector<Size>(3, Size(50, 40)));
        grid->setAdapter(adapter);
        EXPECT_EQ(grid->getAdapter(), adapter);
        // Unlike MyScollView, the grid does not enter itself in the adapter.
        EXPECT_EQ(adapter->getMyScollView(), nullptr);
        ASSERT_EQ(grid->getItems().size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EventSprite* item = grid->getItems().at(i);
            EXPECT_EQ(item->getPosition(), c.positions[i]) << "cell " << i;
            EXPECT_EQ(item->getTag(), static_cast<int>(i));
            EXPECT_EQ(item->getAnchorPoint(), Vec2(0, 1));
        }
        EXPECT_EQ(grid->getContentSize(), c.content);
        EXPECT_EQ(grid->getContentOffset(), c.offset);
    }
}

TEST_F(MyGridViewTest, ZeroColumnsOrRowsCountAsOne) {
    MyGridView* grid = MyGridView::create();
    EXPECT_EQ(grid->getViewSize(), ScrollView::kDefaultViewSize);
    grid->setDirection(ScrollView::Direction::VERTICAL);
    grid->setCol(0);
    grid->setItemSize(Size(50, 40));
    grid->setAdapter(SizedAdapter::create(std::vector<Size>(2, Size(50, 40))));
    // With zero columns treated as one, the two cells stack: the content is 80 high and the second
    // cell's top is at 40.
    EXPECT_EQ(grid->getItems().at(1)->getPosition(), Vec2(0, 40));
    grid->setSize(300, 100);
    EXPECT_EQ(grid->getViewSize(), Size(300, 100));
}

// The straight distance decides, not either coordinate: (7, 7) is 9.9 long and still clicks, while
// (8, 8) is 11.3 long and does not, although neither part exceeds 10.
TEST_F(MyGridViewTest, AMoveOfMoreThanTenInAnyDirectionCancelsTheTap) {
    struct Case {
        Vec2 d;
        bool clicks;
    };
    const Case cases[] = {{{7, 7}, true}, {{8, 8}, false}, {{0, -11}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d.x << ", " << c.d.y);
        MyGridView* grid = MyGridView::create(200, 150);
        grid->setDirection(ScrollView::Direction::VERTICAL);
        grid->setItemSize(Size(100, 100));
        // The view spans world (100, 100) to (300, 250); the cell covers x 100..200, y 150..250.
        grid->setPosition(200, 175);
        auto* adapter = SizedAdapter::create({Size(100, 100)});
        ClickLog clicks;
        adapter->setItemClick(clicks.recorder());
        grid->setAdapter(adapter);
        layer->addChild(grid);
        step();
        touchDown(0, 150, 200);
        touchMove(0, 150 + c.d.x, 200 + c.d.y);
        touchUp(0, 150 + c.d.x, 200 + c.d.y);
        EXPECT_EQ(clicks.indices, c.clicks ? std::vector<int>{0} : std::vector<int>{});
        // The next case puts its grid in the same place, so this one must leave the layer or it
        // would compete for the touches.
        grid->removeFromParent();
    }
}

}  // namespace
