/*
 * Draws small node trees into off-screen textures and checks the bytes that come back through
 * newImage, the texture's own sprite or a saved file. Drawing goes between begin or beginWithClear
 * and end, and the picture is read only after that. Many expectations turn on row order: GL counts
 * rows from the bottom while images and Pixels count from the top, so marks in opposite corners
 * tell a flipped picture from an upright one. A test that calls newImage also releases the result.
 */
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/GLFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using testing_support::GLFixture;
using testing_support::makeTexture;
using testing_support::Pixels;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

class RenderTextureTest : public GLFixture {
protected:
    // A 1 × 1 red dot at the target's top-left pixel and a blue one at the bottom-right.
    Node* corners(int size) {
        Node* root = Node::create();
        Sprite* tl = Sprite::createWithTexture(makeTexture(1, 1, [](int, int) { return kRed; }));
        tl->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        // With a bottom-left anchor and y counted upwards, y = size − 1 is the top row: 5 for a
        // size of 6.
        tl->setPosition(0.0f, float(size - 1));
        Sprite* br = Sprite::createWithTexture(makeTexture(1, 1, [](int, int) { return kBlue; }));
        br->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        br->setPosition(float(size - 1), 0.0f);
        root->addChild(tl);
        root->addChild(br);
        return root;
    }
};

TEST_F(RenderTextureTest, NewImageHasItsFirstPixelAtTheTopLeft) {
    RenderTexture* rt = RenderTexture::create(6, 6, Texture2D::PixelFormat::RGBA8888);
    ASSERT_NE(rt, nullptr);
    rt->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    corners(6)->visit();
    rt->end();
    Image* image = rt->newImage();
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->getWidth(), 6);
    ASSERT_EQ(image->getHeight(), 6);
    const uint8_t* p = image->getData();
    EXPECT_EQ(Color4B(p[0], p[1], p[2], p[3]), kRed);
    // The last of the 36 pixels starts at byte 35 × 4 = 140, and is the bottom-right one because
    // the rows run from the top.
    const uint8_t* last = p + (6 * 6 - 1) * 4;
    EXPECT_EQ(Color4B(last[0], last[1], last[2], last[3]), kBlue);
    EXPECT_EQ(p[4 * 1 + 3], 0);  // the second pixel was cleared
    image->release();

    // Unflipped, the rows come in GL's order: bottom first.
    Image* raw = rt->newImage(false);
    ASSERT_NE(raw, nullptr);
    // The first row is now the bottom one, so its sixth pixel, at byte 20, is the corner that came
    // last in the image above.
    const uint8_t* bottomRight = raw->getData() + 5 * 4;
    EXPECT_EQ(Color4B(bottomRight[0], bottomRight[1], bottomRight[2], bottomRight[3]), kBlue);
    raw->release();
}

TEST_F(RenderTextureTest, VisitUsesTheNodesOwnTransformNotItsParents) {
    Node* parent = Node::create();
    // This offset would carry the sprite out of the 4 × 4 target if the parent's transform
    // counted. Without it the 2 × 2 sprite, centred on (1, 1), covers columns 0 and 1 and the two
    // bottom rows, which are rows 2 and 3 from the top.
    parent->setPosition(100.0f, 100.0f);
    Sprite* s = Sprite::createWithTexture(makeTexture(2, 2, [](int, int) { return kRed; }));
    s->setPosition(1.0f, 1.0f);
    parent->addChild(s);
    Pixels px = renderNodePixels(s, 4, 4);
    EXPECT_EQ(px.at(0, 3), kRed);
    EXPECT_EQ(px.at(1, 2), kRed);
    EXPECT_EQ(px.at(2, 2).a, 0);
}

TEST_F(RenderTextureTest, BeginKeepsAndBeginWithClearClearsTheContents) {
    RenderTexture* rt = RenderTexture::create(2, 2);
    ASSERT_NE(rt, nullptr);
    rt->beginWithClear(0.0f, 0.0f, 1.0f, 1.0f);
    rt->end();
    Sprite* dot = Sprite::createWithTexture(makeTexture(1, 1, [](int, int) { return kRed; }));
    dot->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    rt->begin();
    dot->visit();
    rt->end();
    // In this 2 × 2 image byte 0 starts the top-left pixel and byte 8 the third one, the first of
    // the bottom row.
    Image* image = rt->newImage();
    const uint8_t* p = image->getData();
    EXPECT_EQ(Color4B(p[0], p[1], p[2], p[3]), kBlue);                  // top-left kept
    EXPECT_EQ(Color4B(p[8], p[9], p[10], p[11]), kRed);                 // bottom-left drawn
    image->release();
    rt->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    rt->end();
    image = rt->newImage();
    // The top-left alpha was 255 under the blue, so a zero here shows that the second clear took
    // effect.
    EXPECT_EQ(image->getData()[3], 0);
    image->release();
}

TEST_F(RenderTextureTest, ItsSpriteShowsThePictureUpright) {
    RenderTexture* rt = RenderTexture::create(4, 4);
    rt->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    corners(4)->visit();
    rt->end();
    ASSERT_NE(rt->getSprite(), nullptr);
    EXPECT_EQ(rt->getSprite()->getTexture(), rt->getTexture());
    // As a node it is centred on its position.
    rt->setPosition(2.0f, 2.0f);
    // Centred on (2, 2), the 4 × 4 picture covers the target exactly, so corners can be compared
    // with corners.
    Pixels px = renderNodePixels(rt, 4, 4);
    EXPECT_EQ(px.at(0, 0), kRed);
    EXPECT_EQ(px.at(3, 3), kBlue);
    // And a sprite made from its texture shows it the same way once flipped.
    Sprite* copy = Sprite::createWithTexture(rt->getTexture());
    // A plain sprite takes the first stored row as the top, but a rendered texture stores its
    // bottom row first. Without the flip the red dot would come out at the bottom left.
    copy->setFlippedY(true);
    copy->setPosition(2.0f, 2.0f);
    EXPECT_EQ(renderNodePixels(copy, 4, 4).at(0, 0), kRed);
}

// The piping bag's hit test: the sprite's anchor goes to the touch point, the
// sprite to the middle of a 6 × 6 target, and the top-left pixel shows the
// picture 2.5 target pixels left of and above the touch, through the sprite's
// own scale and rotation.
TEST_F(RenderTextureTest, APixelProbeReadsThePictureNearTheTouchPoint) {
    struct Case {
        Vec2 touch;  // node space
        float scale;
        float rotation;
        uint8_t alpha;
    };
    // 20 × 20: opaque where exactly one of (x < 10, y < 10) holds, y counted up from the bottom.
    const Case cases[] = {
        {{11.0f, 8.0f}, 1.0f, 0.0f, 255},   // probe at (8.5, 10.5)
        {{11.0f, 6.0f}, 1.0f, 0.0f, 0},     // (8.5, 8.5)
        {{12.0f, 7.0f}, 1.0f, 0.0f, 0},     // (9.5, 9.5)
        {{12.0f, 7.0f}, 2.0f, 0.0f, 255},   // (10.75, 8.25): the offset shrinks in node space
        {{12.0f, 12.0f}, 1.0f, 0.0f, 255},  // (9.5, 14.5)
        {{12.0f, 12.0f}, 1.0f, 90.0f, 0},   // (9.5, 9.5): up-left on screen is down-left in the node
    };
    Texture2D* checker = makeTexture(20, 20, [](int x, int yFromTop) {
        bool left = x < 10;
        // The generator counts rows from the top, so this turns them into the node's upward y: row
        // 19 is y 0.
        bool low = (19 - yFromTop) < 10;
        return Color4B(255, 255, 255, left != low ? 255 : 0);
    });
    for (const Case& c : cases) {
        Sprite* probe = Sprite::createWithTexture(checker);
        // Anchors are fractions of the 20 × 20 content, so a touch at (11, 8) becomes (0.55, 0.4).
        // Scale and rotation then act about the touch point, which stays on the target's centre.
        probe->setAnchorPoint(Vec2{c.touch.x / 20.0f, c.touch.y / 20.0f});
        probe->setPosition(3.0f, 3.0f);
        probe->setScale(c.scale);
        probe->setRotation(c.rotation);
        RenderTexture* rt = RenderTexture::create(6, 6, Texture2D::PixelFormat::RGBA8888);
        // The background alpha has to be zero, so that the byte read below comes from the probe
        // alone.
        rt->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
        probe->visit();
        rt->end();
        Image* image = rt->newImage(true);
        // Byte 3 is the alpha of the top-left pixel, whose centre (0.5, 5.5) lies 2.5 left of and
        // 2.5 above the sprite's position (3, 3). In the first case that gives 11 − 2.5 = 8.5 and
        // 8 + 2.5 = 10.5; only x is under 10, so the checker is opaque there. At scale 2 the
        // offset is 1.25 in node space.
        EXPECT_EQ(image->getData()[3], c.alpha)
            << "touch " << c.touch.x << "," << c.touch.y << " scale " << c.scale << " rotation " << c.rotation;
        image->release();
    }
}

TEST_F(RenderTextureTest, SavesByNameIntoTheWritableFolderAndToAFullPath) {
    testing_support::TempFolder folder;
    FileUtils::getInstance()->setWritablePath(folder.path());
    RenderTexture* rt = RenderTexture::create(6, 6, Texture2D::PixelFormat::RGBA8888,
                                              RenderTexture::DepthStencil::DEPTH24_STENCIL8);
    rt->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    corners(6)->visit();
    rt->end();

    ASSERT_TRUE(rt->saveToFile("face with alpha.png"));
    Image* back = Image::createWithImageFile(folder / "face with alpha.png");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->hasAlpha());
    EXPECT_EQ(back->getData()[0], 255);
    EXPECT_EQ(back->getData()[7], 0);  // the cleared second pixel stays transparent

    // The same target, mostly transparent, is saved again; the last argument drops the alpha, so
    // the file reads back without it.
    ASSERT_TRUE(rt->saveToFile(folder / "opaque.png", Image::Format::PNG, false));
    Image* opaque = Image::createWithImageFile(folder / "opaque.png");
    ASSERT_NE(opaque, nullptr);
    EXPECT_FALSE(opaque->hasAlpha());

    // JPEG is written and recognised again by its file type, while RAW is refused through the
    // return value.
    ASSERT_TRUE(rt->saveToFile("photo.jpg", Image::Format::JPEG));
    EXPECT_FALSE(rt->saveToFile("raw.bin", Image::Format::RAW));
    Image* jpeg = Image::createWithImageFile(folder / "photo.jpg");
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->getFileType(), Image::Format::JPEG);
    // The singleton would otherwise carry this test's writable path into later tests.
    FileUtils::destroyInstance();
}

TEST_F(RenderTextureTest, RefusesBadSizesAndFormatsWithALogLine) {
    testing_support::LogCapture log;
    EXPECT_EQ(RenderTexture::create(0, 6), nullptr);
    EXPECT_EQ(RenderTexture::create(6, 6, Texture2D::PixelFormat::RGB565), nullptr);
    // One line for each refusal: the zero width, and RGB565 as a target format.
    EXPECT_EQ(log.count("RenderTexture:"), 2);
}

// A plain TEST, because GLFixture would bring up the very renderer whose absence is checked here.
// With no fixture to tidy up, the Director is destroyed by hand at the end.
TEST(RenderTextureWithoutGL, IsNullWithALogLine) {
    testing_support::LogCapture log;
    EXPECT_EQ(RenderTexture::create(6, 6), nullptr);
    EXPECT_TRUE(log.contains("no renderer"));
    Director::destroyInstance();
}

}  // namespace
