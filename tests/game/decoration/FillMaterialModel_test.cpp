/*
 * Tests one placed decoration piece: its control frame, the timers that hide it, dragging, zooming
 * with rotation, and deletion. The fixture puts a layer into a running scene and attaches a
 * counting touch listener to it, below the pieces that the tests add. Touches go in through the
 * dispatcher, so a test can tell a touch that the piece took from one that it let through by the
 * counter. Expected positions are world coordinates and rely on the piece standing at kHome at the
 * start of a case.
 */
#include "game/decoration/FillMaterialModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/widgets/Button.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

const char* const kFruit = "PNG/decoration/fruit/fruit_2.png";
// Lies inside the drag limits that the drag test shows, x 100 to 550 and y 300 to 900, so a piece
// can move in each direction before it is clamped.
const Vec2 kHome(320.0f, 500.0f);

class FillMaterialModelTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Scene* scene = Scene::create();
        layer = Layer::create();
        scene->addChild(layer);
        // What lies beneath the pieces: it hears every touch that reaches it.
        beneath = EventListenerTouchOneByOne::create();
        // Counting at the start of a touch gives one count per finger press, however many moves
        // follow.
        beneath->onTouchBegan = [this](Touch*, Event*) {
            ++beneathTouches;
            return true;
        };
        // Bound to the layer in scene order, so the pieces, being children drawn above it, are
        // asked first. Only what they refuse gets here.
        dispatcher()->addEventListenerWithSceneGraphPriority(beneath, layer);
        runScene(scene);
    }

    // Returns null when the piece cannot be created, so callers assert on the result. The single
    // step lets the piece take part in a frame before the test touches it.
    FillMaterialModel* place(const char* path = kFruit, Vec2 at = kHome) {
        FillMaterialModel* piece = FillMaterialModel::create(path);
        if (!piece) return nullptr;
        piece->setPosition(at);
        layer->addChild(piece);
        step();
        return piece;
    }
    static Vec2 world(const Node* node) {
        const Size& s = node->getContentSize();
        return node->convertToWorldSpace(Vec2(s.width * 0.5f, s.height * 0.5f));
    }
    // Compares texture pointers, not pixels. This works because the cache hands out the same
    // texture object for the same path.
    static bool wears(const FillMaterialModel* piece, const char* frame) {
        Texture2D* texture = TextureCache::getInstance()->addImage(frame);
        return piece->getSpriteFrame() && piece->getSpriteFrame()->getTexture() == texture;
    }
    // Besides returning the flag, each call checks that both buttons and the background agree with
    // it. A frame that is only half hidden therefore fails in whichever test asks.
    static bool frameShown(const FillMaterialModel* piece) {
        const bool shown = piece->isFrameShown();
        EXPECT_EQ(piece->getCloseButton()->isVisible(), shown);
        EXPECT_EQ(piece->getZoomButton()->isVisible(), shown);
        EXPECT_TRUE(wears(piece, shown ? "controlTip_bg.png" : "controlTip_bg_Clear.png"));
        return shown;
    }

    Layer* layer = nullptr;
    EventListenerTouchOneByOne* beneath = nullptr;
    int beneathTouches = 0;
};

TEST_F(FillMaterialModelTest, HoldsThePictureAndTheButtonsInItsFrame) {
    FillMaterialModel* piece = place();
    ASSERT_NE(piece, nullptr);
    EXPECT_STREQ(piece->getResourceName(), kFruit);
    EXPECT_EQ(piece->getContentSize(), Size(254.0f, 254.0f));
    ASSERT_NE(piece->getPicture(), nullptr);
    // The picture sits at half of 254 on both axes. The zoom button is centred on the bottom right
    // corner and the close button on the top left, so half of each button sticks out of the frame.
    EXPECT_EQ(piece->getPicture()->getPosition(), Vec2(127.0f, 127.0f));
    EXPECT_EQ(piece->getZoomButton()->getPosition(), Vec2(254.0f, 0.0f));
    EXPECT_EQ(piece->getCloseButton()->getPosition(), Vec2(0.0f, 254.0f));
    // Added picture, zoom, close: the close button draws over the zoom button.
    const auto& children = piece->getChildren();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children.at(0), piece->getPicture());
    EXPECT_EQ(children.at(1), piece->getZoomButton());
    EXPECT_EQ(children.at(2), piece->getCloseButton());
    EXPECT_TRUE(frameShown(piece));
    EXPECT_TRUE(piece->isEnable());
}

TEST_F(FillMaterialModelTest, TheFrameHidesAfterItsDelays) {
    FillMaterialModel* piece = place();
    ASSERT_NE(piece, nullptr);
    // Entry: 1.5 s.
    advance(1.4);
    EXPECT_TRUE(frameShown(piece));
    advance(0.2);
    EXPECT_FALSE(frameShown(piece));

    // A taken touch shows it and holds it; the end hides it 1.0 s later.
    const Vec2 p = world(piece->getPicture());
    touchDown(0, p.x, p.y);
    EXPECT_TRUE(frameShown(piece));
    // Longer than either hide delay, so a timer left running from before the touch, or started at
    // its beginning, would show up here.
    advance(2.0);
    EXPECT_TRUE(frameShown(piece));
    touchUp(0, p.x, p.y);
    advance(0.9);
    EXPECT_TRUE(frameShown(piece));
    advance(0.2);
    EXPECT_FALSE(frameShown(piece));

    // A cancelled touch counts as ended.
    touchDown(0, p.x, p.y);
    touchCancel(0);
    advance(0.9);
    EXPECT_TRUE(frameShown(piece));
    advance(0.2);
    EXPECT_FALSE(frameShown(piece));

    // showBox: 1.5 s; sureClick: at once, and the pending hide is gone.
    piece->showBox();
    advance(1.4);
    EXPECT_TRUE(frameShown(piece));
    advance(0.2);
    EXPECT_FALSE(frameShown(piece));
    piece->showBox();
    piece->sureClick();
    EXPECT_FALSE(frameShown(piece));
    // A hide left scheduled would fire later and cut short the time of a frame shown again in the
    // meantime.
    EXPECT_FALSE(piece->isScheduled(FillMaterialModel::kHideKey));
}

// The new position is the old one plus the finger's movement, with x held to 100..550 and y to
// 300..900. From (320, 500), a drag by (-1000, 20) aims at (-680, 520) and ends at (100, 520): the
// clamp on x leaves y alone.
TEST_F(FillMaterialModelTest, ADragMovesByTheDeltaEachAxisClampedOnItsOwn) {
    struct Case {
        Vec2 by;
        Vec2 expected;
    };
    const Case cases[] = {
        {{40.0f, -30.0f}, {360.0f, 470.0f}},     // inside the limits
        {{1000.0f, 0.0f}, {550.0f, 500.0f}},     // right
        {{-1000.0f, 20.0f}, {100.0f, 520.0f}},   // left, y untouched by the x clamp
        {{-10.0f, -1000.0f}, {310.0f, 300.0f}},  // down
        {{0.0f, 1000.0f}, {320.0f, 900.0f}},     // up
        {{900.0f, 900.0f}, {550.0f, 900.0f}},    // a corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.by.x << "," << c.by.y);
        FillMaterialModel* piece = place();
        ASSERT_NE(piece, nullptr);
        // The drag starts at the middle of the picture, well away from the zoom corner, so it
        // moves the piece instead of scaling it.
        const Vec2 p = world(piece->getPicture());
        drag(p, p + c.by, 0.2);
        EXPECT_EQ(piece->getPosition(), c.expected);
        EXPECT_FLOAT_EQ(piece->getScale(), 1.0f);
        EXPECT_EQ(piece->getTouchMode(), FillMaterialModel::kModeNone);
        // The next case starts with its own piece at kHome; this one must not lie there to catch
        // the touch.
        piece->removeFromParent();
    }
    EXPECT_EQ(beneathTouches, 0);
}

// The scale is the finger's distance from the piece's position divided by kUnitDistance, held to
// 0.5..1.5. The rotation is the angle the finger has swept, with the sign turned round because
// node rotation grows clockwise. A finger at (-0.3d, 0) gives 0.3, raised to 0.5; it went from
// -45° to 180°, which is 225° counter-clockwise or 135° clockwise.
TEST_F(FillMaterialModelTest, TheZoomButtonScalesAndTurnsAboutThePiecePosition) {
    struct Case {
        Vec2 finger;  // relative to the piece's position
        float scale;
        float rotation;
    };
    const float d = FillMaterialModel::kUnitDistance;
    const Case cases[] = {
        // The finger starts on the zoom corner, at −45° from the piece's position.
        {{d, 0.0f}, 1.0f, -45.0f},             // 45° counter-clockwise turns the piece 45° back
        {{0.0f, d}, 1.0f, -135.0f},            // 135° counter-clockwise
        {{-d * 0.3f, 0.0f}, 0.5f, 135.0f},     // near: the smallest scale; the short way round
        {{d * 3.0f, -d * 3.0f}, 1.5f, 0.0f},   // far, on the start line: no turn
        {{0.0f, 0.0f}, 0.5f, 0.0f},            // on the pivot: no NaN, no turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.finger.x << "," << c.finger.y);
        FillMaterialModel* piece = place();
        ASSERT_NE(piece, nullptr);
        const Vec2 corner = world(piece->getZoomButton());
        // The start angle of -45° used in the table holds only if the corner is equally far from
        // the piece's position on both axes.
        ASSERT_EQ(corner, kHome + Vec2(127.0f, -127.0f));
        touchDown(0, corner.x, corner.y);
        EXPECT_EQ(piece->getTouchMode(), FillMaterialModel::kModeZoom);
        touchMove(0, kHome.x + c.finger.x, kHome.y + c.finger.y);
        EXPECT_FALSE(std::isnan(piece->getRotation()));
        EXPECT_NEAR(piece->getScale(), c.scale, 1e-4);
        // Folds the difference into -180..180, so that angles a full turn apart count as equal:
        // 225 and -135 differ by 360, which becomes 0.
        float rotation = std::remainder(piece->getRotation() - c.rotation, 360.0f);
        EXPECT_NEAR(rotation, 0.0f, 1e-3);
        touchUp(0, kHome.x + c.finger.x, kHome.y + c.finger.y);
        EXPECT_EQ(piece->getPosition(), kHome);
        piece->removeFromParent();
    }
}

// Calls onTouchMoved without a touch having begun, so no mode has been chosen. The finger ends at
// 2 * 0.6 = 1.2 unit distances from the piece, hence the scale of 1.2, and the position must stay
// as it was.
TEST_F(FillMaterialModelTest, AMoveWithNoModeSetActsAsZoom) {
    FillMaterialModel* piece = place();
    ASSERT_NE(piece, nullptr);
    ASSERT_EQ(piece->getTouchMode(), FillMaterialModel::kModeNone);
    Touch* touch = Touch::create(7, kHome + Vec2(10.0f, 0.0f));
    // The second call makes the first point the previous location. Both points lie on the same ray
    // from the piece.
    touch->setTouchInfo(7, kHome + Vec2(2.0f * FillMaterialModel::kUnitDistance * 0.6f, 0.0f));
    piece->onTouchMoved(touch, nullptr);
    EXPECT_EQ(piece->getPosition(), kHome);
    EXPECT_NEAR(piece->getScale(), 1.2f, 1e-4);
}

TEST_F(FillMaterialModelTest, TouchesThatThePieceRefusesReachWhatLiesBeneath) {
    // A picture larger than the frame, so that the zoom box lies on it too.
    FillMaterialModel* big = place("PNG/bake/background.jpg", Vec2(320.0f, 480.0f));
    ASSERT_NE(big, nullptr);
    const Vec2 zoom = world(big->getZoomButton());
    const Vec2 close = world(big->getCloseButton());
    // Hides the frame at once, so the taps below do not depend on the entry delay.
    big->sureClick();
    // Hidden frame: the zoom box is refused although it lies on the picture…
    tap(zoom.x, zoom.y);
    EXPECT_EQ(beneathTouches, 1);
    EXPECT_FLOAT_EQ(big->getScale(), 1.0f);
    // … and the close button is dead; the touch falls to the picture itself.
    tap(close.x, close.y);
    EXPECT_EQ(big->getParent(), layer);
    EXPECT_FALSE(audioPlayed("playEffect", "sound/new/delete.mp3"));
    // Removed so that its large picture cannot take the touches meant for the smaller piece.
    big->removeFromParent();

    // The transparent frame outside the picture and the zoom box.
    FillMaterialModel* piece = place();
    ASSERT_NE(piece, nullptr);
    const Rect picture = piece->getPicture()->getBoundingBox();
    // Guarantees that x = 10, used next, is left of the picture. At half height the point is also
    // far from both corner buttons.
    ASSERT_GT(picture.getMinX(), 20.0f);
    const Vec2 frameOnly = piece->convertToWorldSpace(Vec2(10.0f, 127.0f));
    // A baseline: from here on only the increase matters, not how the taps above were counted.
    const int before = beneathTouches;
    tap(frameOnly.x, frameOnly.y);
    EXPECT_EQ(beneathTouches, before + 1);

    // A disabled piece takes nothing, not even on its picture.
    piece->setEnable(false);
    const Vec2 p = world(piece->getPicture());
    drag(p, p + Vec2(50.0f, 50.0f), 0.1);
    // The whole drag adds one, because the listener counts only its beginning.
    EXPECT_EQ(beneathTouches, before + 2);
    EXPECT_EQ(piece->getPosition(), kHome);
}

TEST_F(FillMaterialModelTest, TheCloseButtonDeletesThePiece) {
    for (bool withCallback : {true, false}) {
        SCOPED_TRACE(withCallback);
        FillMaterialModel* piece = place();
        ASSERT_NE(piece, nullptr);
        std::vector<FillMaterialModel*> deleted;
        bool hadParentInCallback = false;
        if (withCallback) {
            piece->deleteCallback = [&](FillMaterialModel* p) {
                deleted.push_back(p);
                hadParentInCallback = p->getParent() != nullptr;
            };
        }
        // Keeps the piece alive after it has left the layer, so that it can still be examined.
        piece->retain();
        const Vec2 close = world(piece->getCloseButton());
        tap(close.x, close.y);
        EXPECT_EQ(piece->getParent(), nullptr);
        EXPECT_TRUE(audioPlayed("playEffect", "sound/new/delete.mp3"));
        // The close button itself must take the touch, or deleting a piece would also press what
        // lies under it.
        EXPECT_EQ(beneathTouches, 0);
        if (withCallback) {
            ASSERT_EQ(deleted.size(), 1u);
            EXPECT_EQ(deleted[0], piece);
            // The callback has to run before the piece is removed, so that the owner can still
            // find it in its place.
            EXPECT_TRUE(hadParentInCallback);
        }
        step();
        // After a frame only the test's own reference may be left; a higher count would mean that
        // something still holds the deleted piece. The release that follows then destroys it.
        EXPECT_EQ(piece->getReferenceCount(), 1u);
        piece->release();
    }
}

}  // namespace
