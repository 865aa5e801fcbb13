/*
 * Draws small scenes on a GL target and compares the pixels read back with colours worked out by
 * hand. A test either gives one node to renderNodePixels with a target size, or runs a scene
 * through a step of the Director's loop and reads the surface with renderScenePixels. Pixel rows
 * count from the top while node coordinates go up, so a node at the origin shows in the last rows.
 * Colours read back are premultiplied by their alpha.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/GLFixture.h"

using namespace engine;
using testing_support::GLFixture;
using testing_support::makeTexture;
using testing_support::Pixels;

namespace {

::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance = 2) {
    int d = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                      std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                         << "," << int(actual.a) << ")";
}

// The anchor goes to the bottom-left corner so that a sprite left at its default position covers w
// × h pixels from the target's corner; a centred anchor would leave part of it outside.
Sprite* solidSprite(int w, int h, Color4B straight) {
    Sprite* s = Sprite::createWithTexture(makeTexture(w, h, [=](int, int) { return straight; }));
    s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    return s;
}

class RendererTest : public GLFixture {};

TEST_F(RendererTest, AHalfTransparentPictureOverBlueBlendsPremultiplied) {
    testing_support::TempFolder folder;
    // Written and read back as a real PNG: straight (255, 0, 0, 128) on disk.
    std::vector<uint8_t> rgba(4 * 4 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 255;
        rgba[i + 3] = 128;
    }
    Image* image = new Image();
    ASSERT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), 4, 4));
    ASSERT_TRUE(image->saveToFile(folder / "half red.png", false));
    image->release();

    Node* root = Node::create();
    root->addChild(ColorLayer::create(Color4B(0, 0, 255, 255), 4.0f, 4.0f));
    Sprite* red = Sprite::create(folder / "half red.png");
    ASSERT_NE(red, nullptr);
    red->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    root->addChild(red);
    // 128/255 of red over (1 − 128/255) of blue.
    EXPECT_TRUE(near(renderNodePixels(root, 4, 4).at(1, 1), Color4B(128, 0, 127, 255)));
    // Alone on transparent black the premultiplied colour is what lands.
    red->removeFromParent();
    EXPECT_TRUE(near(renderNodePixels(red, 4, 4).at(1, 1), Color4B(128, 0, 0, 128)));
}

// The face cut: a mask into transparent black first, then a picture with
// (DST_ALPHA, ZERO) keeps the picture only as far as the mask's alpha goes.
TEST_F(RendererTest, DestinationAlphaZeroMultipliesByTheAlphaAlreadyThere) {
    Node* root = Node::create();
    Sprite* mask = Sprite::createWithTexture(makeTexture(3, 1, [](int x, int) {
        return Color4B(255, 255, 255, x == 0 ? 255 : x == 1 ? 128 : 0);
    }));
    mask->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    Sprite* photo = solidSprite(3, 1, Color4B(0, 0, 255, 255));
    // The result is the photo times the alpha already in the target, plus nothing of the target's
    // colour. In the middle pixel that is 255 × 128/255 = 128 for blue and alpha alike, and the
    // mask's white is gone.
    photo->setBlendFunc(BlendFunc{BlendFactor::DST_ALPHA, BlendFactor::ZERO});
    root->addChild(mask);
    root->addChild(photo);
    Pixels px = renderNodePixels(root, 3, 1);
    EXPECT_TRUE(near(px.at(0, 0), Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(near(px.at(1, 0), Color4B(0, 0, 128, 128)));
    EXPECT_TRUE(near(px.at(2, 0), Color4B(0, 0, 0, 0)));
}

TEST_F(RendererTest, AdditiveBlendingAddsUp) {
    Node* root = Node::create();
    root->addChild(solidSprite(2, 2, Color4B(100, 0, 0, 255)));
    Sprite* glow = solidSprite(2, 2, Color4B(100, 50, 0, 255));
    // The sums are 100 + 100 = 200 in red and 0 + 50 in green; alpha 255 + 255 saturates at 255.
    // Both sprites are opaque, so premultiplying leaves their colours as written.
    glow->setBlendFunc(BlendFunc::ADDITIVE);
    root->addChild(glow);
    EXPECT_TRUE(near(renderNodePixels(root, 2, 2).at(0, 0), Color4B(200, 50, 0, 255)));
}

TEST_F(RendererTest, AColorLayerFillsItsContentWithItsColourAndOpacity) {
    ColorLayer* layer = ColorLayer::create(Color4B(255, 255, 0, 128), 3.0f, 2.0f);
    // The 3 × 2 layer fills columns 0 to 2 of the two lowest rows, 2 and 3. Of the empty probes,
    // (3, 3) lies just right of it and (0, 1) just above it.
    Pixels px = renderNodePixels(layer, 4, 4);
    EXPECT_TRUE(near(px.at(0, 3), Color4B(128, 128, 0, 128)));
    EXPECT_TRUE(near(px.at(2, 2), Color4B(128, 128, 0, 128)));
    EXPECT_EQ(px.at(3, 3).a, 0);
    EXPECT_EQ(px.at(0, 1).a, 0);
}

TEST_F(RendererTest, AFrameMapsTheDesignResolutionOntoTheViewport) {
    // A 640 × 960 design on a 320 × 480 frame: a quarter of the design fills a quarter of the frame.
    gl.reset();
    // The fixture's harness is dropped before this one is built. Assigning alone would construct
    // the new one while the old one still existed, so two would be alive at once.
    gl = std::make_unique<testing_support::GLHarness>(320, 480);
    ASSERT_TRUE(gl->ok());
    GLView* view = GLView::create("test");
    view->setFrameSize(320.0f, 480.0f);
    view->setDesignResolutionSize(640.0f, 960.0f, ResolutionPolicy::NO_BORDER);
    Director* d = Director::getInstance();
    d->setOpenGLView(view);
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B(255, 0, 0, 255), 320.0f, 480.0f));
    d->runWithScene(scene);
    d->mainLoop(1.0f / 60.0f);
    Pixels px = renderScenePixels();
    ASSERT_EQ(px.width, 320);
    ASSERT_EQ(px.height, 480);
    // The scale is 320/640 = 0.5, so the layer covers 160 × 240 pixels: columns 0 to 159 and rows
    // 240 to 479. The two red probes are opposite corners of that area, and the two empty ones lie
    // one pixel beyond its corner at (159, 240).
    EXPECT_EQ(px.at(0, 479), Color4B(255, 0, 0, 255));
    EXPECT_EQ(px.at(159, 240), Color4B(255, 0, 0, 255));
    EXPECT_EQ(px.at(160, 240).a, 0);
    EXPECT_EQ(px.at(159, 239).a, 0);
}

// No border: the design is scaled by the larger ratio and centred, so the
// design's centre is the frame's centre whatever the frame's shape.
TEST_F(RendererTest, TheDesignCentreLandsOnTheFrameCentreForEveryFrameShape) {
    struct Frame {
        int w, h;
    };
    for (Frame f : {Frame{320, 480}, Frame{640, 1136}, Frame{768, 1024}}) {
        gl.reset();
        // A new Director and harness for each shape keep the previous shape's view and scene out
        // of this one.
        Director::destroyInstance();
        gl = std::make_unique<testing_support::GLHarness>(f.w, f.h);
        ASSERT_TRUE(gl->ok());
        GLView* view = GLView::create("test");
        view->setFrameSize(float(f.w), float(f.h));
        view->setDesignResolutionSize(640.0f, 960.0f, ResolutionPolicy::NO_BORDER);
        Director* d = Director::getInstance();
        d->setOpenGLView(view);
        Scene* scene = Scene::create();
        ColorLayer* dot = ColorLayer::create(Color4B(255, 0, 0, 255), 40.0f, 40.0f);
        // A 40 × 40 square placed at (300, 460) has its middle at (320, 480), the centre of the
        // 640 × 960 design.
        dot->setPosition(300.0f, 460.0f);
        scene->addChild(dot);
        d->runWithScene(scene);
        d->mainLoop(1.0f / 60.0f);
        Pixels px = renderScenePixels();
        // For 640 × 1136 the ratios are 1 and 1.183, so half the dot is 23.67 pixels, cut to 23.
        // The probes keep two pixels to either side of that, at 21 and 25, out of reach of the
        // rounding.
        float scale = std::max(f.w / 640.0f, f.h / 960.0f);
        int half = int(20.0f * scale);
        int cx = f.w / 2;
        int cy = f.h / 2;
        EXPECT_EQ(px.at(cx, cy).r, 255) << f.w << "x" << f.h;
        EXPECT_EQ(px.at(cx - half + 2, cy - half + 2).r, 255) << f.w << "x" << f.h;
        EXPECT_EQ(px.at(cx - half - 2, cy).a, 0) << f.w << "x" << f.h;
        EXPECT_EQ(px.at(cx, cy + half + 2).a, 0) << f.w << "x" << f.h;
    }
}

TEST_F(RendererTest, TheClearColourIsSettableAndTransparentByDefault) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(renderScenePixels().at(10, 10), Color4B(0, 0, 0, 0));
    // No loop step runs after this change, so the green shows that renderScenePixels draws the
    // frame afresh instead of returning an earlier one.
    renderer()->setClearColor(Color4F(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(renderScenePixels().at(10, 10), Color4B(0, 255, 0, 255));
}

TEST_F(RendererTest, TheBackdropShowsWhereTheSceneLeavesTheSurfaceTransparent) {
    Scene* scene = Scene::create();
    Sprite* red = solidSprite(10, 10, Color4B(255, 0, 0, 255));
    scene->addChild(red);
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->mainLoop(1.0f / 60.0f);
    Sprite* preview = solidSprite(20, 20, Color4B(0, 0, 255, 255));
    renderer()->setBackdrop(preview);
    EXPECT_EQ(preview->getReferenceCount(), 2u);  // the autorelease pool's and the renderer's
    Pixels p = renderScenePixels();
    const int bottom = p.height - 1;
    EXPECT_TRUE(near(p.at(5, bottom - 5), Color4B(255, 0, 0, 255)));    // the scene on top
    EXPECT_TRUE(near(p.at(15, bottom - 15), Color4B(0, 0, 255, 255)));  // the backdrop behind
    EXPECT_EQ(p.at(30, bottom - 30), Color4B(0, 0, 0, 0));             // beyond it, the clear colour
    renderer()->setBackdrop(nullptr);
    EXPECT_EQ(renderScenePixels().at(15, bottom - 15), Color4B(0, 0, 0, 0));
}

TEST_F(RendererTest, ScissorsLimitDrawingAndNest) {
    ColorLayer* layer = ColorLayer::create(Color4B(255, 255, 255, 255), 8.0f, 8.0f);
    RenderTexture* rt = RenderTexture::create(8, 8);
    rt->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    // A nested scissor narrows the area and can't widen it: the second one reaches from 0 to 8 in
    // y, yet rows outside 2..6 stay cut by the first.
    renderer()->pushScissor(Rect(2.0f, 2.0f, 4.0f, 4.0f));
    renderer()->pushScissor(Rect(4.0f, 0.0f, 4.0f, 8.0f));  // leaves x 4..6, y 2..6
    layer->visit();
    renderer()->popScissor();
    renderer()->popScissor();
    rt->end();
    Image* image = rt->newImage();
    // The bytes are copied out before the image is released. The kept area, y 2..6 of 8, is
    // symmetric about the middle, so the probes hold whichever end the rows start from.
    Pixels px{8, 8, std::vector<uint8_t>(image->getData(), image->getData() + image->getDataLen())};
    image->release();
    EXPECT_EQ(px.countOpaque(), 2 * 4);
    EXPECT_EQ(px.at(4, 2).a, 255);
    EXPECT_EQ(px.at(5, 5).a, 255);
    EXPECT_EQ(px.at(3, 3).a, 0);
    EXPECT_EQ(px.at(6, 3).a, 0);
}

TEST_F(RendererTest, SpritesOfOneTextureAndBlendGoInOneDrawCall) {
    Texture2D* texture = makeTexture(2, 2, [](int, int) { return Color4B(255, 0, 0, 255); });
    Scene* scene = Scene::create();
    // Positions and rotations differ from sprite to sprite, and neither may break the batch. A
    // hundred sprites of four corners make the 400 vertices counted below.
    for (int i = 0; i < 100; ++i) {
        Sprite* s = Sprite::createWithTexture(texture);
        s->setPosition(float(i * 5 % 600), float(i * 7 % 900));
        s->setRotation(float(i));
        scene->addChild(s);
    }
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(renderer()->getLastFrameStats().drawCalls, 1u);
    EXPECT_EQ(renderer()->getLastFrameStats().vertices, 400u);
    // A blend change in the middle splits the batch in three.
    static_cast<Sprite*>(scene->getChildren().at(50))->setBlendFunc(BlendFunc::ADDITIVE);
    // Sprites 0 to 49, the additive one at 50, and 51 to 99 form the three batches. The last group
    // can't join the first without being drawn out of order.
    Director::getInstance()->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(renderer()->getLastFrameStats().drawCalls, 3u);
}

TEST_F(RendererTest, AScreenshotIsAnOpaquePngOfTheFrame) {
    testing_support::TempFolder folder;
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B(0, 0, 255, 255), 640.0f, 480.0f));
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->mainLoop(1.0f / 60.0f);
    ASSERT_TRUE(renderer()->saveScreenshot(folder / "shot.png"));
    Image* shot = Image::createWithImageFile(folder / "shot.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getWidth(), 640);
    EXPECT_EQ(shot->getHeight(), 960);
    EXPECT_FALSE(shot->hasAlpha());
    const uint8_t* top = shot->getData();
    // Start of the last row: 959 rows of 640 pixels at 4 bytes. The loaded data has four bytes a
    // pixel even though the picture reports no alpha.
    const uint8_t* bottom = shot->getData() + size_t(959 * 640) * 4;
    EXPECT_EQ(top[2], 0);      // the upper half is the transparent-black clear
    EXPECT_EQ(bottom[2], 255);  // the lower half is the layer
}

}  // namespace
