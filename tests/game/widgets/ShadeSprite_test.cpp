/*
 * Runs the shade widgets on the fixture's clock and reads positions back from the sprites they
 * hold. The set-up writes two pictures to a temporary folder and makes it the search path, so the
 * factories load real files by bare name. The main test follows one whole cycle: create, add to
 * the scene, resume, pause, resume to the end, reset and slide again. The slide covers the
 * source's height unless a distance is set, so the picture sizes and the speed fix the expected
 * positions.
 */
#include "game/widgets/ShadeSprite.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/widgets/ShadeMaskSprite.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

/// A 50 x 60 source (a 2 s slide at 30 points per second) under an 80 x 100 mask.
class ShadeSpriteTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FileUtils::getInstance()->setSearchPaths({folder.path() + "/"});
        writePicture("source.png", 50, 60);
        writePicture("mask.png", 80, 100);
        scene = Scene::create();
        runScene(scene);
    }
    // The fixture goes down first, while the cache and the file utilities still exist. Dropping
    // both afterwards keeps this folder's search path and pictures from reaching the next test.
    void TearDown() override {
        EngineFixture::TearDown();
        TextureCache::destroyInstance();
        FileUtils::destroyInstance();
    }
    // Fills the picture with opaque white at four bytes a pixel, so the 50 x 60 source takes 12000
    // bytes. A failed ASSERT returns from this helper only, and its caller carries on.
    void writePicture(const char* name, int w, int h) {
        std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4, 255);
        Image* image = new Image();
        ASSERT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), w, h));
        ASSERT_TRUE(image->saveToFile(folder / name, false));
        image->release();
    }
    testing_support::TempFolder folder;
    Scene* scene = nullptr;
};

TEST_F(ShadeSpriteTest, TheSourceSlidesItsHeightAtThirtyPointsASecondWithPauseAndResume) {
    struct Case {
        int type;
        Vec2 anchor;
        float direction;
    };
    // The upward case hangs the source by its top edge and ends at y 160; the downward case stands
    // it on its bottom edge and ends at y 40.
    const Case cases[] = {{shde_action_up, {0.0f, 1.0f}, 1.0f}, {shde_action_down, {0.0f, 0.0f}, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ShadeSprite* shade = ShadeSprite::create("source.png", "mask.png", Vec2(10, 100), Vec2(5, 0), c.type);
        ASSERT_NE(shade, nullptr);
        int ends = 0;
        // The callback refers to locals of this loop pass, so the shade must not run on after it;
        // removing it from the scene ends its use here.
        shade->endCallback = [&](ShadeSprite* sender) {
            EXPECT_EQ(sender, shade);
            ++ends;
        };
        scene->addChild(shade);
        Sprite* source = shade->getSrcSprite();
        EXPECT_EQ(source->getAnchorPoint(), c.anchor);
        EXPECT_EQ(shade->getMaskSprite()->getPosition(), Vec2(5, 0));
        EXPECT_EQ(shade->getContentSize(), Size(80, 100));

        shade->resumAction();
        advance(1.0);
        // At 60 frames a second one frame moves the source by 0.5 points, so a tolerance of 0.6
        // allows for one frame more or less.
        EXPECT_NEAR(source->getPositionY(), 100 + c.direction * 30, 0.6f);
        shade->pasuAction();
        advance(1.0);
        const float paused = source->getPositionY();
        EXPECT_NEAR(paused, 100 + c.direction * 30, 0.6f);
        shade->resumAction();  // the remaining 30 points take 1 s
        advance(0.5);
        EXPECT_NEAR(source->getPositionY(), 100 + c.direction * 45, 0.6f);
        // Together with the 0.5 s before, this makes 1.05 s, a little over the second still
        // needed. The slide has then surely finished, and the end position can be compared without
        // the wide tolerance.
        advance(0.55);
        EXPECT_FLOAT_EQ(source->getPositionY(), 100 + c.direction * 60);
        EXPECT_TRUE(shade->isEnded());
        EXPECT_EQ(ends, 1);

        shade->resumAction();  // ended: nothing until a reset
        advance(0.5);
        EXPECT_EQ(source->getNumberOfRunningActions(), 0u);
        // The reset returns the source to its start and arms the widget again. A full slide takes
        // 60 / 30 = 2 s, so 2.05 s completes it and brings the second end callback.
        shade->resetScrSprite();
        EXPECT_EQ(source->getPositionY(), 100.0f);
        shade->resumAction();
        advance(2.05);
        EXPECT_FLOAT_EQ(source->getPositionY(), 100 + c.direction * 60);
        EXPECT_EQ(ends, 2);
        shade->removeFromParent();
    }
}

TEST_F(ShadeSpriteTest, GivenSpritesAndMissingPictures) {
    // Either picture missing makes the factory return null: here the mask, on the next line the
    // source.
    EXPECT_EQ(ShadeSprite::create("source.png", "missing.png", Vec2(), Vec2(), 0), nullptr);
    EXPECT_EQ(ShadeMaskSprite::create("missing.png", "mask.png"), nullptr);

    Sprite* source = Sprite::create("source.png");
    source->setAnchorPoint(Vec2(0.2f, 0.3f));
    source->setPosition(7, 8);
    ShadeSprite* shade = ShadeSprite::create(source, Sprite::create("mask.png"), shde_action_down);
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getSrcSprite(), source);
    EXPECT_EQ(source->getAnchorPoint(), Vec2(0.2f, 0.3f));  // as given
    scene->addChild(shade);
    // A set distance replaces the picture's height. At 60 points a second, 15 points take 0.25 s,
    // so 0.3 s is enough to go from y 8 down to -7.
    shade->setDistance(15);
    shade->setSpeed(60);
    shade->resumAction();
    advance(0.3);
    EXPECT_FLOAT_EQ(source->getPositionY(), 8 - 15);

    // Without sprites there is nothing to slide, and nothing breaks.
    ShadeSprite* empty = ShadeSprite::create(nullptr, nullptr, 0);
    ASSERT_NE(empty, nullptr);
    empty->resumAction();
    empty->pasuAction();
    empty->resetScrSprite();
    EXPECT_EQ(empty->getSrcSprite(), nullptr);
}

TEST_F(ShadeSpriteTest, TheMaskVariantSlidesTheMaskUpOverAnInvertedClip) {
    ShadeMaskSprite* shade = ShadeMaskSprite::create("source.png", "mask.png");
    ASSERT_NE(shade, nullptr);
    scene->addChild(shade);
    // The mask is the clip's stencil, so sliding it moves the clipped region while the source
    // stays where it is.
    auto* clip = dynamic_cast<ClippingNode*>(shade->getChildren().front());
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->isInverted());
    EXPECT_EQ(clip->getStencil(), shade->getMaskSprite());
    Sprite* mask = shade->getMaskSprite();
    Sprite* source = shade->getSrcSprite();

    shade->resumAction();
    advance(1.0);
    shade->pasuAction();
    advance(0.5);
    // The first second gives 30 points and the pause adds none. The end at 60 shows that the
    // distance is the source's height, not the mask's 100.
    EXPECT_NEAR(mask->getPositionY(), 30.0f, 0.6f);
    shade->resumAction();
    advance(1.05);
    EXPECT_FLOAT_EQ(mask->getPositionY(), 60.0f);
    EXPECT_EQ(source->getPositionY(), 0.0f);
    EXPECT_TRUE(shade->isEnded());
}

}  // namespace
