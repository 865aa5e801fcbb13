/*
 * Checks a slider's fill position, the percent it hands to valueCallback, and how dragging and
 * rendering agree with both. The fixture writes an opaque bar image to a temporary folder before a
 * test runs, and slider() builds the sprite from it and collects the callback's values in reports.
 * Setting a percent in code reports just as a drag does, so tests clear that list before the part
 * they measure.
 */
#include "game/widgets/MusicSprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/widgets/EventSprite.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GLFixture.h"

using namespace engine;

namespace {

/// A 200 x 40 bar centred at (320, 480): node x 0..200 is world x 220..420.
class MusicSpriteTest : public testing_support::EngineFixture {
protected:
    // Makes bar.png before a test asks for it; the search path points at the temporary folder, so
    // the bare name resolves there. The bytes are all 255, hence opaque, so the bar's shape used
    // as a stencil is the full rectangle.
    void SetUp() override {
        EngineFixture::SetUp();
        FileUtils::getInstance()->setSearchPaths({folder.path() + "/"});
        std::vector<uint8_t> rgba(200 * 40 * 4, 255);
        Image* image = new Image();
        ASSERT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), 200, 40));
        ASSERT_TRUE(image->saveToFile(folder / "bar.png", false));
        image->release();
        scene = Scene::create();
        runScene(scene);
    }
    // The texture cache and the file search paths are singletons that outlive a test, so both are
    // dropped here to keep this test's bar.png and folder from carrying over to the next one.
    void TearDown() override {
        EngineFixture::TearDown();
        TextureCache::destroyInstance();
        FileUtils::destroyInstance();
    }
    MusicSprite* slider() {
        MusicSprite* s = MusicSprite::create("bar.png");
        s->setTag(4);
        s->setPosition(320, 480);
        s->valueCallback = [this](int tag, float percent) {
            EXPECT_EQ(tag, 4);
            reports.push_back(percent);
        };
        return s;
    }
    // The fill is anchored at its right edge, so its x divided by the bar's 200 points is the
    // filled share: x 108.5 gives 0.5425.
    float fillFraction(MusicSprite* s) const { return s->getFillSprite()->getPositionX() / 200.0f; }

    testing_support::TempFolder folder;
    Scene* scene = nullptr;
    std::vector<float> reports;
};

TEST_F(MusicSpriteTest, AFillUnderTheBarsOwnShapeStartingFull) {
    MusicSprite* s = slider();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(200, 40));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    ASSERT_EQ(s->getChildrenCount(), 1u);
    auto* clip = dynamic_cast<ClippingNode*>(s->getChildren().front());
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), MusicSprite::kAlphaThreshold);
    EXPECT_EQ(clip->getStencil()->getPosition(), Vec2(100, 20));
    EXPECT_EQ(s->getFillSprite()->getParent(), clip);
    EXPECT_EQ(s->getFillSprite()->getAnchorPoint(), Vec2(1.0f, 0.0f));
    EXPECT_NEAR(fillFraction(s), 0.985f, 1e-6f);
    EXPECT_EQ(MusicSprite::create("missing.png"), nullptr);
}

// The fill runs from 0.1 to 0.985 of the bar: fill = 0.1 + 0.885 * percent, so 0.5 gives 0.5425.
// The percent is clamped to 0..1 before it is compared, which is why -0.5 after 0 reports nothing,
// while 2.0 after 0.5 reports 1.0.
TEST_F(MusicSpriteTest, PercentsMapOntoTheFillRangeAndReportOnlyChanges) {
    struct Step {
        float percent;
        float fill;
        // Values the callback must deliver in this step; empty means it stays silent. The steps
        // share one slider, so each outcome depends on the step before it.
        std::vector<float> reported;
    };
    const Step steps[] = {
        {0.0f, 0.1f, {0.0f}},  {0.0f, 0.1f, {}},     {-0.5f, 0.1f, {}},
        {0.5f, 0.5425f, {0.5f}}, {2.0f, 0.985f, {1.0f}}, {3.0f, 0.985f, {}},
    };
    MusicSprite* s = slider();
    for (const Step& st : steps) {
        SCOPED_TRACE(st.percent);
        reports.clear();
        s->setCurentPercent(st.percent);
        EXPECT_NEAR(fillFraction(s), st.fill, 1e-5f);
        ASSERT_EQ(reports.size(), st.reported.size());
        for (size_t i = 0; i < reports.size(); ++i) EXPECT_NEAR(reports[i], st.reported[i], 1e-5f);
    }
}

TEST_F(MusicSpriteTest, ADragOnTheFilledPartMovesTheFillAndSwallowsTheTouch) {
    int under = 0;
    EventSprite* below = EventSprite::createWithTex(Sprite::create("bar.png")->getTexture());
    below->setPosition(320, 480);
    // Returns true for each touch it gets, so under counts exactly the touches the slider let
    // through.
    below->beganCallback = [&](EventSprite*, int, Touch*) { return ++under > 0; };
    scene->addChild(below);
    MusicSprite* s = slider();
    scene->addChild(s);
    step();
    s->setCurentPercent(0.0f);  // filled up to world x 240
    reports.clear();

    touchDown(0, 300, 480);  // on the empty part: not taken
    touchMove(0, 340, 480);
    touchUp(0, 340, 480);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(under, 1);

    touchDown(0, 230, 480);
    touchMove(0, 250, 480);  // + 20 of 200
    // Starting from 0.1, a move of 20 of 200 points adds 0.1. As a percent that is 0.1 / 0.885,
    // about 0.113, the first value reported.
    EXPECT_NEAR(fillFraction(s), 0.2f, 1e-5f);
    touchMove(0, 650, 480);  // far past the end
    touchMove(0, 660, 480);  // still clamped: no report
    touchUp(0, 660, 480);
    EXPECT_EQ(under, 1) << "the slider swallows what it takes";
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NEAR(reports[0], 0.1f / 0.885f, 1e-5f);
    EXPECT_NEAR(reports[1], 1.0f, 1e-5f);

    s->setEnable(false);
    // The press lands on the filled part and pulls 130 points left, which would empty an enabled
    // slider; disabled, it stays at its upper end.
    touchDown(0, 230, 480);
    touchMove(0, 100, 480);
    touchUp(0, 100, 480);
    EXPECT_NEAR(fillFraction(s), 0.985f, 1e-5f);
}

TEST_F(MusicSpriteTest, OnlyTheFilledPartOfTheBarIsDrawn) {
    testing_support::GLHarness gl;
    ASSERT_TRUE(gl.ok());
    MusicSprite* s = slider();
    s->setPosition(100, 20);  // the bar fills the 200 x 40 target
    struct Case {
        float percent;
        // Percent 0.5 fills 0.5425 * 200 = 108.5 columns, hence the tolerance of one below. Two
        // columns past the edge must be fully transparent.
        int filledColumns;  // of 200
    };
    const Case cases[] = {{0.0f, 20}, {0.5f, 108}, {1.0f, 197}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        s->setCurentPercent(c.percent);
        testing_support::Pixels pixels = gl.renderNodePixels(s, 200, 40);
        ASSERT_FALSE(pixels.empty());
        int columns = 0;
        for (int x = 0; x < 200; ++x) columns += pixels.at(x, 20).a > 0;
        EXPECT_NEAR(columns, c.filledColumns, 1);
        EXPECT_EQ(pixels.at(c.filledColumns + 2, 20).a, 0);
    }
}

}  // namespace
