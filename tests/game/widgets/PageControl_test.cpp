/*
 * Checks a carousel that keeps one page centred: pages scale with their distance from the middle,
 * and a release, a tap on a side page or showPage moves a chosen page there. The content offset
 * drives it all; the scale update reads it, and pageCallback reports the page once the move has
 * ended. makeCarousel counts move callbacks and collects page reports and clicks, which tests
 * clear after placing the carousel. Animated moves need advance() before their result can be
 * checked, whereas unanimated ones report at once.
 */
#include "game/widgets/PageControl.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/game/widgets/ListTestSupport.h"

using namespace engine;
using list_testing::ClickLog;
using list_testing::SizedAdapter;

namespace {

/// A 640 x 700 carousel centred at (320, 480), so its view starts at world
/// (0, 130), with pages of `pageSize` and the given spacing.
class PageControlTest : public list_testing::ListFixture {
protected:
    PageControl* makeCarousel(int pages, Size pageSize = Size(200, 300), float space = 0, float minScale = 0.68f,
                              bool buttons = true) {
        carousel = PageControl::create(640, 700);
        carousel->setSpace(space);
        carousel->setPosition(320, 480);
        carousel->setDirection(ScrollView::Direction::HORIZONTAL);
        carousel->setMinScale(minScale);
        auto* adapter = SizedAdapter::create(std::vector<Size>(static_cast<size_t>(pages), pageSize), !buttons);
        adapter->setItemClick(clicks.recorder());
        carousel->setAdapter(adapter);
        carousel->moveCallback = [this] { ++moves; };
        carousel->pageCallback = [this](int index, EventSprite* page) { reports.emplace_back(index, page); };
        layer->addChild(carousel);
        step();
        return carousel;
    }
    EventSprite* page(int i) const { return carousel->getItems().at(static_cast<size_t>(i)); }
    // The view's centre is at 320, so the page at content x is centred by the offset 320 - x.
    // Pages 200 wide without spacing stand at 100, 300 and 500, giving 220, 20 and -180.
    float centredOffset(int i) const { return 320 - page(i)->getPositionX(); }
    /// A finger on the carousel below every page, moved by each of `dxs` in turn, then lifted.
    void swipe(const std::vector<float>& dxs) {
        // The view starts at y 130 and a centred 300 high page at 330, so a touch at 150 is in the
        // carousel but on no page.
        touchDown(0, 320, 150);
        float x = 320;
        for (float dx : dxs) {
            // Each value counts from the touch down point, not from the previous move: {40, 5}
            // ends 5 points right of the start.
            x = 320 + dx;
            touchMove(0, x, 150);
        }
        touchUp(0, x, 150);
    }

    PageControl* carousel = nullptr;
    ClickLog clicks;
    int moves = 0;
    std::vector<std::pair<int, EventSprite*>> reports;
};

// The scale falls evenly from 1 at the centre to the minimum at half the view width and stays
// there: a quarter away gives 1 - 0.32 / 2 = 0.84. The page rises by 200 times the scale it lost,
// so 0.84 puts it at 350 + 32 = 382.
TEST_F(PageControlTest, PagesShrinkAndRiseWithTheirDistanceFromTheCentre) {
    // Pages 100 wide, spacing 30 twice per gap: 160 = a quarter view width apart.
    makeCarousel(5, Size(100, 100), 30, 0.68f);
    struct Expect {
        float scale;
        float y;
    };
    // By distance in pages from the centred one: d = 0, W/4, W/2, 3W/4, W.
    const Expect byDistance[] = {{1.0f, 350}, {0.84f, 382}, {0.68f, 414}, {0.68f, 414}, {0.68f, 414}};
    for (int shown : {0, 2, 4}) {
        SCOPED_TRACE(shown);
        carousel->showPage(shown, false);
        EXPECT_EQ(carousel->getCurrentPage(), page(shown));
        EXPECT_FLOAT_EQ(carousel->getContentOffset().x, centredOffset(shown));
        for (int i = 0; i < 5; ++i) {
            const Expect& e = byDistance[std::abs(i - shown)];
            EXPECT_NEAR(page(i)->getScale(), e.scale, 1e-5) << "page " << i;
            EXPECT_NEAR(page(i)->getPositionY(), e.y, 1e-3) << "page " << i;
        }
    }
}

// A move counts by its distance from the start: 8 does not qualify and 9 does, in either
// direction. Once the swipe has begun, each further move calls moveCallback, hence 3 calls for
// three moves.
TEST_F(PageControlTest, AMoveOfMoreThanEightIsASwipe) {
    struct Case {
        const char* name;
        std::vector<float> dxs;
        int moveCalls;
    };
    const Case cases[] = {
        {"exactly 8", {4, 8}, 0},
        {"9, then two more moves", {9, 12, 9}, 3},
        {"-9", {-9}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeCarousel(3);
        carousel->showPage(1, false);
        moves = 0;
        // Centring page 1 in the setup has already reported it, and only the report from the swipe
        // is to be counted.
        reports.clear();
        swipe(c.dxs);
        EXPECT_EQ(moves, c.moveCalls);
        // |dx| < 10: the page nearest the centre, which is still page 1.
        advance(0.2);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].first, 1);
        EXPECT_FLOAT_EQ(carousel->getContentOffset().x, centredOffset(1));
        carousel->removeFromParent();
    }
}

// The distance at release selects the rule: below 10 the nearest page centre wins, from 10 on the
// nearest left edge after a move left or right edge after a move right. Moving 60 left from offset
// 20 gives -40, so the view's centre is at content x 360, and page 2's edge at 400 is the closest
// left edge. From -110, 10 right puts it at 420, nearest to page 1's right edge at 400, while 9
// right gives 421, nearest to page 2's centre at 500.
TEST_F(PageControlTest, AReleasePicksTheNearestCentreOrFromTenTheNearestEdge) {
    struct Case {
        const char* name;
        float startOffset;  // content offset before the touch; page 1 centred is 20
        std::vector<float> dxs;
        int expected;
    };
    const Case cases[] = {
        {"60 left: page 2's left edge is nearest", 20, {-30, -60}, 2},
        {"60 right: page 0's right edge is nearest", 20, {30, 60}, 0},
        {"9 left: the page nearest the centre", 20, {-9}, 1},
        {"40 right and back to 5: the page nearest the centre", 20, {40, 5}, 1},
        {"10 right counts as a move right: page 1's right edge", -110, {10}, 1},
        {"9 right does not: page 2's centre", -110, {9}, 2},
        {"a touch on no page between two: the tie goes to the later page", 120, {}, 1},
        {"one point off the tie", 121, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeCarousel(3);
        carousel->setContentOffset(Vec2(c.startOffset, 0));
        carousel->scaleNode(0);
        reports.clear();
        swipe(c.dxs);
        advance(0.2);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].first, c.expected);
        EXPECT_EQ(reports[0].second, page(c.expected));
        EXPECT_FLOAT_EQ(carousel->getContentOffset().x, centredOffset(c.expected));
        EXPECT_TRUE(clicks.indices.empty());
        carousel->removeFromParent();
    }
}

// Page 2 is 200 from the centre, so its scale is 1 - 0.32 * 200 / 320 = 0.8 and it stands at 350 +
// 40 = 390 in the view, or 520 in the world. Its tap only moves the carousel; a click needs the
// page to be current.
TEST_F(PageControlTest, ATapOnASidePageCentresItAndATapOnTheCurrentPageClicks) {
    makeCarousel(3);
    carousel->showPage(1, false);
    reports.clear();
    // Page 2 stands at view (520, 390): world (520, 520).
    tap(520, 520);
    EXPECT_TRUE(carousel->isScaleUpdating());
    // Halfway through the 0.2 second move nothing may be reported yet.
    advance(0.1);
    EXPECT_TRUE(reports.empty());
    advance(0.1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(2, page(2)));
    EXPECT_FLOAT_EQ(carousel->getContentOffset().x, centredOffset(2));
    EXPECT_FALSE(carousel->isScaleUpdating());
    EXPECT_TRUE(clicks.indices.empty());

    // Pages are never tinted.
    touchDown(0, 320, 480);
    EXPECT_EQ(page(2)->getColor(), Color3B::WHITE);
    touchUp(0, 320, 480);
    EXPECT_EQ(clicks.indices, std::vector<int>{2});
    EXPECT_EQ(clicks.items, std::vector<EventSprite*>{page(2)});
    // Clicking the current page moves nothing, so the count stays at the one report from before.
    EXPECT_EQ(reports.size(), 1u);
}

// The scale update is stopped together with the page report. Without a callback it goes on after
// the page has arrived, unlike in the tap test above.
TEST_F(PageControlTest, WithNoPageCallbackTheScaleUpdateRunsOnAfterAnAnimatedMove) {
    makeCarousel(3);
    carousel->pageCallback = nullptr;
    carousel->showPage(2, true);
    advance(0.3);
    EXPECT_FLOAT_EQ(carousel->getContentOffset().x, centredOffset(2));
    EXPECT_TRUE(carousel->isScaleUpdating());
}

// A release after 60 points left would go on to page 2, but a cancel returns to page 1, without
// animation and with the report made immediately.
TEST_F(PageControlTest, ACancelledSwipeSnapsBackToTheCurrentPageAtOnce) {
    makeCarousel(3);
    carousel->showPage(1, false);
    reports.clear();
    touchDown(0, 320, 150);
    touchMove(0, 260, 150);
    EXPECT_FLOAT_EQ(carousel->getContentOffset().x, centredOffset(1) - 60);
    touchCancel(0);
    EXPECT_FLOAT_EQ(carousel->getContentOffset().x, centredOffset(1));
    EXPECT_FALSE(carousel->isAnimatingOffset());
    EXPECT_FALSE(carousel->isScaleUpdating());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, 1);
}

TEST_F(PageControlTest, AnEmptyCarouselCallsNothing) {
    makeCarousel(0);
    carousel->showPage(0, false);
    // The float argument selects the overload that takes a duration, so both forms are tried
    // without pages.
    carousel->showPage(0, 0.5f);
    tap(320, 480);
    swipe({-30, -60});
    advance(0.6);
    EXPECT_EQ(carousel->getCurrentPage(), nullptr);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(clicks.indices.empty());
}

// The spacing of -5 counts twice, so pages stand 390 apart and page 8 is at 200 + 8 * 390 = 3320.
// The way back runs from offset -3000 to 120, and after 1.0 of 1.2 seconds it must still be short
// of its end and unreported.
TEST_F(PageControlTest, RollingBackFromTheLastPageReportsTheFirstAfterTheDuration) {
    makeCarousel(9, Size(400, 520), -5);
    reports.clear();
    carousel->showPage(8, false);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(8, page(8)));
    carousel->showPage(0, 1.2f);
    advance(1.0);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_LT(carousel->getContentOffset().x, centredOffset(0));
    advance(0.25);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1], std::make_pair(0, page(0)));
    EXPECT_FLOAT_EQ(carousel->getContentOffset().x, centredOffset(0));
}

// Pages may be MoveSprites instead of buttons; a tap on a side page must centre it all the same.
TEST_F(PageControlTest, PagesThatAreNotButtonsAreLaidOutAndShown) {
    makeCarousel(3, Size(200, 300), 0, 0.68f, false);
    ASSERT_EQ(carousel->getItems().size(), 3u);
    EXPECT_EQ(carousel->getCurrentPage(), page(0));
    EXPECT_FLOAT_EQ(carousel->getContentOffset().x, centredOffset(0));
    // Page 1 stands at view (520, 390).
    tap(520, 520);
    advance(0.2);
    EXPECT_EQ(carousel->getCurrentPage(), page(1));
}

TEST_F(PageControlTest, TheScaleUpdateRunsFromTheEnterToTheExit) {
    makeCarousel(3);
    EXPECT_TRUE(carousel->isScaleUpdating());
    // Setting the offset directly does not go through showPage; the scale update of the next frame
    // brings page 1 to full size.
    carousel->setContentOffset(Vec2(centredOffset(1), 0));
    step();
    EXPECT_FLOAT_EQ(page(1)->getScale(), 1.0f);
    carousel->retain();  // to ask it after its parent let go
    carousel->removeFromParent();
    EXPECT_FALSE(carousel->isScaleUpdating());
    carousel->release();
}

}  // namespace
