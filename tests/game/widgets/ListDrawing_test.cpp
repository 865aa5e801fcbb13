#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/widgets/DragBtnAdapter.h"
#include "game/widgets/MyIapBtnAdapter.h"
#include "game/widgets/PageControl.h"
#include "tests/game/widgets/ListTestSupport.h"

using namespace engine;

namespace {

/// The lists drawn on a 640 x 960 screen cleared to black; rows are counted from the top.
class ListDrawingTest : public list_testing::ListFixture {
protected:
    static bool drawn(const testing_support::Pixels& p, int x, int worldY) {
        Color4B c = p.at(x, 960 - worldY);
        return c.r > 20 || c.g > 20 || c.b > 20;
    }
};

TEST_F(ListDrawingTest, TheCentredCardIsFullSizeAndTheSideCardsSmallerAndHigher) {
    testing_support::GLHarness gl(640, 960);
    ASSERT_TRUE(gl.ok());
    std::vector<std::string> cards;
    for (const char* n : {"Chocolate", "KeyLime", "Vanilla"}) cards.push_back(std::string("PNG/Cake choice/flavor/") + n + ".png");
    PageControl* carousel = PageControl::create(640, 700);
    carousel->setSpace(-5);
    carousel->setPosition(320, 480);
    carousel->setDirection(ScrollView::Direction::HORIZONTAL);
    carousel->setMinScale(0.68f);
    carousel->setAdapter(MyIapBtnAdapter::create(cards));
    layer->addChild(carousel);
    carousel->showPage(1, false);
    step(2);
    testing_support::Pixels p = gl.renderScenePixels();
    ASSERT_FALSE(p.empty());
    // The 300 x 440 card in the middle spans x 170..470 and y 260..700.
    EXPECT_TRUE(drawn(p, 175, 480));
    EXPECT_TRUE(drawn(p, 465, 480));
    EXPECT_TRUE(drawn(p, 320, 270));
    // The side cards, 290 away, are scaled 0.71 (213 wide) and centred 58 higher: x up to 136 and y 382..694.
    EXPECT_FALSE(drawn(p, 153, 480));
    EXPECT_TRUE(drawn(p, 30, 600));
    EXPECT_TRUE(drawn(p, 610, 600));
    EXPECT_FALSE(drawn(p, 30, 360));
}

TEST_F(ListDrawingTest, TheRowIsClippedToTheView) {
    testing_support::GLHarness gl(640, 960);
    ASSERT_TRUE(gl.ok());
    std::vector<std::string> cups;
    for (int i = 0; i < 8; ++i) cups.push_back("ui/choose cup/icon/cup_" + std::to_string(i) + ".png");
    MyScollView* list = MyScollView::create(600, 104);
    list->setDirection(ScrollView::Direction::HORIZONTAL);
    list->setSpace(10);
    list->setPosition(320, 200);
    list->setAdapter(DragBtnAdapter::create(cups));
    layer->addChild(list);
    step();
    testing_support::Pixels p = gl.renderScenePixels();
    ASSERT_FALSE(p.empty());
    // Cup 0 spans x 20..116; cup 5 spans 600..696 but the view ends at 620.
    EXPECT_TRUE(drawn(p, 68, 200));
    EXPECT_TRUE(drawn(p, 610, 200));
    EXPECT_FALSE(drawn(p, 630, 200));
    EXPECT_FALSE(drawn(p, 125, 200)) << "the gap between two cups";
}

}  // namespace
