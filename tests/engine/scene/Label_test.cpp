/*
 * Checks label sizes, wrapping, alignment, the bitmap size cap and the fallback font by drawing
 * labels into small targets. Drawn pixels are boiled down to the smallest box around the lit ones,
 * which is then compared with the label's content size or with the region the text should occupy.
 * Log lines are captured where a label has to cut its bitmap or replace its font.
 */
#include "engine/scene/Label.h"

#include <gtest/gtest.h>

#include "engine/io/FileUtils.h"
#include "tests/support/GLFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using testing_support::GLFixture;
using testing_support::Pixels;

namespace {

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Box {
    // Starts inside out, so the first lit pixel sets all four sides; maxX still at -1 means
    // nothing was lit.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
};

Box litBox(const Pixels& px) {
    Box b;
    for (int y = 0; y < px.height; ++y) {
        for (int x = 0; x < px.width; ++x) {
            // Fainter pixels belong to the soft edges of glyphs and would widen the box.
            if (px.at(x, y).a < 64) continue;
            b.minX = std::min(b.minX, x);
            b.minY = std::min(b.minY, y);
            b.maxX = std::max(b.maxX, x);
            b.maxY = std::max(b.maxY, y);
        }
    }
    return b;
}

class LabelTest : public GLFixture {
protected:
    void TearDown() override {
        GLFixture::TearDown();
        // FileUtils is shared between tests; dropping it gives the next test a new one.
        FileUtils::destroyInstance();
    }
};

TEST_F(LabelTest, RendersTextInsideItsBox) {
    Label* label = Label::create("Hello", kFont, 20.0f);
    ASSERT_NE(label, nullptr);
    Size size = label->getContentSize();
    EXPECT_GT(size.width, 30.0f);
    EXPECT_LT(size.width, 80.0f);
    EXPECT_GE(size.height, 20.0f);
    EXPECT_LT(size.height, 30.0f);
    label->setPosition(60.0f, 20.0f);  // centred in a 120 × 40 target
    label->setTextColor(Color4B(255, 0, 0, 255));
    Pixels px = renderNodePixels(label, 120, 40);
    Box b = litBox(px);
    ASSERT_GE(b.maxX, 0) << "no text drawn";
    EXPECT_GT(px.countOpaque(127), 40);
    // The label is centred in the target, so its edges lie half its size from (60, 20), and the
    // top is the same distance away whichever way y runs. One pixel of slack below covers rounding
    // and smoothed edges.
    float left = 60.0f - size.width / 2;
    float top = 20.0f - size.height / 2;
    EXPECT_GE(b.minX, int(left) - 1);
    EXPECT_LE(b.maxX, int(left + size.width) + 1);
    EXPECT_GE(b.minY, int(top) - 1);
    EXPECT_LE(b.maxY, int(top + size.height) + 1);
    // The glyphs are in the text colour.
    for (int y = 0; y < px.height; ++y) {
        for (int x = 0; x < px.width; ++x) {
            // Partly covered pixels hold the colour times their alpha, so the comparison is
            // limited to full ones.
            if (px.at(x, y).a == 255) {
                EXPECT_EQ(px.at(x, y), Color4B(255, 0, 0, 255));
            }
        }
    }
}

TEST_F(LabelTest, LinesStackAndWrapInsideTheBox) {
    Label* one = Label::create("cupcake", kFont, 16.0f);
    Label* two = Label::create("cupcake\ncupcake", kFont, 16.0f);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(two->getContentSize().width, one->getContentSize().width);
    EXPECT_NEAR(two->getContentSize().height, 2 * one->getContentSize().height, 1.0f);
    // A width of 80 with a height of 0 fixes the width and lets the height grow with the wrapped
    // lines, here at least three.
    Label* wrapped = Label::create("a very long line of sprinkles", kFont, 16.0f, Size(80.0f, 0.0f));
    EXPECT_EQ(wrapped->getContentSize().width, 80.0f);
    EXPECT_GE(wrapped->getContentSize().height, 3 * one->getContentSize().height - 1.0f);
}

TEST_F(LabelTest, AlignmentMovesTheLinesWithinTheBox) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
    };
    const Case cases[] = {{TextHAlignment::LEFT, TextVAlignment::TOP},
                          {TextHAlignment::CENTER, TextVAlignment::CENTER},
                          {TextHAlignment::RIGHT, TextVAlignment::BOTTOM}};
    std::vector<Box> boxes;
    for (const Case& c : cases) {
        Label* label = Label::create("Hi", kFont, 16.0f, Size(100.0f, 60.0f), c.h, c.v);
        // With this anchor the label's box and the 100 × 60 target coincide, so pixel positions
        // are positions in the box, with rows counted from the top.
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        EXPECT_EQ(label->getContentSize(), Size(100.0f, 60.0f));
        boxes.push_back(litBox(renderNodePixels(label, 100, 60)));
    }
    EXPECT_LT(boxes[0].maxX, 30);
    EXPECT_LT(boxes[0].maxY, 25);
    EXPECT_GT(boxes[1].minX, 35);
    EXPECT_LT(boxes[1].maxX, 65);
    EXPECT_GT(boxes[1].minY, 15);
    EXPECT_GT(boxes[2].minX, 70);
    EXPECT_GT(boxes[2].minY, 35);
}

TEST_F(LabelTest, TextLargerThanTheBitmapCapIsCutWithOneLogLine) {
    struct Case {
        const char* name;
        std::string text;
        float size;
        Size box;
    };
    // The cap is reached in three ways: by the width of an unwrapped line, by the height of
    // wrapped ones, and by a box the caller asks for.
    const Case cases[] = {
        {"one long line", std::string(2000, 'W'), 200.0f, Size::ZERO},
        {"many wrapped lines", std::string(20000, 'm'), 120.0f, Size(600.0f, 0.0f)},
        {"a box beyond the cap", "cake", 24.0f, Size(5000.0f, 3000.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        Label* label = Label::create(c.text, kFont, c.size, c.box);
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->getContentSize().width, float(Label::kMaxBitmapSide));
        EXPECT_LE(label->getContentSize().height, float(Label::kMaxBitmapSide));
        EXPECT_GT(label->getContentSize().width, 500.0f);
        EXPECT_EQ(log.count("pixels a side; cut to"), 1);
    }
    // What is left of the text is still drawn.
    Label* cut = Label::create(std::string(2000, 'W'), kFont, 200.0f);
    cut->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    EXPECT_GT(renderNodePixels(cut, 400, 200).countOpaque(127), 1000);
}

TEST_F(LabelTest, AMissingFontFallsBackWithOneLogLine) {
    testing_support::LogCapture log;
    Label* label = Label::create("x", "fonts/none.ttf", 12.0f);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(log.count("Label:"), 1);
    // The label reports the font it really uses, not the one it was asked for.
    EXPECT_NE(label->getFontFile().find("DejaVuSans.ttf"), std::string::npos);
    // Empty text draws nothing but stays a valid node.
    label->setString("");
    EXPECT_EQ(label->getTexture(), nullptr);
    EXPECT_EQ(renderNodePixels(label, 8, 8).countOpaque(), 0);
}

}  // namespace
