/*
 * Plays the photo corner as a user would, with taps, drags, back presses and passing time, and
 * checks overlays, log, recorded Java calls, rendered pixels and face files. show() puts the
 * line-up on screen. From there a picture arrives by camera or album, is handed over in
 * GameData::adjustSprite, is placed in AdjustLayer and is cut into a myHead file numbered by
 * GameData::ajustPeopleIndex. Answers from the Java side take effect in a later frame, so tests
 * wait for that side and then step. GameData and the bridges outlive a test, so the fixture resets
 * what these tests change in them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "android/JavaClassNames.h"
#include "android/desktop/DesktopJavaSide.h"
#include "android/Natives.h"
#include "android/jni/JavaMethodRegistry.h"
#include "android/jni/JniHelper.h"
#include "engine/armature/Bone.h"
#include "engine/armature/Skin.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Helper.h"
#include "framework/EventPromotLayer.h"
#include "framework/MyDialog.h"
#include "framework/RWVisibleRect.h"
#include "game/bridges/AlumnAdapter.h"
#include "game/bridges/CameraHelper.h"
#include "game/bridges/MainThreadCall.h"
#include "game/data/GameData.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/photo/AdjustLayer.h"
#include "game/photo/ContorlLayer.h"
#include "game/photo/PeopleLayer.h"
#include "game/photo/PhotoLayer.h"
#include "game/steps/ChooseLayer.h"
#include "game/widgets/KZ_Model.h"
#include "game/widgets/MultiSprite.h"
#include "tests/support/GLFixture.h"
#include "tests/support/GameFixture.h"

using namespace engine;
using namespaceRW::RWVisibleRect;
namespace fs = std::filesystem;

namespace {

/// A w x h PNG of one colour at `path`.
void writePng(const std::string& path, int width, int height, Color4B colour) {
    // The width is widened to size_t first, so the byte count is not computed in int.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = colour.r;
        rgba[i + 1] = colour.g;
        rgba[i + 2] = colour.b;
        rgba[i + 3] = colour.a;
    }
    auto* image = new Image();
    image->initWithRawData(rgba.data(), rgba.size(), width, height);
    image->saveToFile(path, false);
    image->release();
}

/// A w x h PNG at `path` whose red grows to the right and whose green grows downwards.
void writeRamp(const std::string& path, int width, int height) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            // Adding half the divisor rounds to nearest, and dividing by width - 1 makes the last
            // column exactly 255. With a width of 5, column 1 gives (255 + 2) / 4 = 64. Both sides
            // must be at least 2, or the division is by zero.
            p[0] = static_cast<uint8_t>((x * 255 + (width - 1) / 2) / (width - 1));
            p[1] = static_cast<uint8_t>((y * 255 + (height - 1) / 2) / (height - 1));
            p[2] = 128;
            p[3] = 255;
        }
    }
    auto* image = new Image();
    image->initWithRawData(rgba.data(), rgba.size(), width, height);
    image->saveToFile(path, true);
    image->release();
}

/// The photo corner shown as the title's play button shows it, with a GL
/// context for pictures and render textures.
class PhotoCornerTest : public testing_support::GameFixture {
protected:
    // The GL harness is made before any screen, because textures and render targets need a
    // context. The order is set back to 1, 2, 3 because GameData is static and keeps what the last
    // test left.
    void SetUp() override {
        GameFixture::SetUp();
        gl = std::make_unique<testing_support::GLHarness>(640, 960);
        ASSERT_TRUE(gl->ok());
        ASSERT_TRUE(registerCharacters());
        GameData::setPeopleIndex({1, 2, 3});
        GameData::adjustSprite.clear();
        GameData::ajustPeopleIndex = 1;
    }
    // Drops pending pictures and callbacks first, so none of them points at a screen once the base
    // fixture takes the screens down. The GL harness goes last, as GL objects can only be deleted
    // while their context exists.
    void TearDown() override {
        GameData::adjustSprite.clear();
        CameraHelper::getInstance()->setCaptureCall(nullptr);
        AlumnAdapter::getInstance()->albumCallback = nullptr;
        GameFixture::TearDown();
        MainThreadCall::destroyInstance();
        gl.reset();
    }

    // The two frames are the swap of scenes and the drop of the changing flag. host and people are
    // set here and are null until then.
    ContorlLayer* show() {
        host = ContorlLayer::create();
        GameControl::getInstance()->setNextScene(MyGameScene::create(host));
        GameControl::getInstance()->change(false, false);
        step(2);
        people = host->getPeopleLayer();
        return host;
    }
    // Searches only the direct children of the host. With several of one type the last in child
    // order is returned, with none a null pointer, which tests use to check that an overlay has
    // closed.
    template <class T>
    T* overlay() const {
        T* found = nullptr;
        for (Node* child : host->getChildren()) {
            if (auto* t = dynamic_cast<T*>(child)) found = t;
        }
        return found;
    }
    // Tells one overlay from two stacked ones, which overlay() cannot.
    template <class T>
    int overlayCount() const {
        int count = 0;
        for (Node* child : host->getChildren()) count += dynamic_cast<T*>(child) ? 1 : 0;
        return count;
    }
    // Taps the widget's middle as a touch on the screen, so input locks and overlays on top have
    // their say. The middle is converted from the widget's own space to world space, which takes
    // in the scale and position of its parents. A missing name fails and leaves only this helper;
    // the test goes on.
    void tapWidget(ByBaseStep* screen, const char* name) {
        ui::Widget* w = ui::Helper::seekWidgetByName(screen->getUiRoot(), name);
        ASSERT_NE(w, nullptr) << name;
        const Size size = w->getContentSize();
        const Vec2 at = w->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        tap(at.x, at.y);
    }
    int javaCalls(const char* cls, const char* method) const {
        return static_cast<int>(android::JavaMethodRegistry::getInstance().callsOf(cls, method).size());
    }
    /// Opens the camera from the line-up and lets its buttons come alive.
    PhotoLayer* openCamera() {
        tapWidget(people, "photo_btn_take");
        step();
        return overlay<PhotoLayer>();
    }
    /// Shoots with the desktop camera and runs the frame that hands the photo over.
    void shoot(PhotoLayer* camera) {
        // The shot is answered by the Java side. Waiting makes sure the answer has been given, and
        // only the step after it lets the game act on it.
        tapWidget(camera, "take_btn_photo");
        javaSide->waitUntilIdle();
        step();
    }
    void setCameraPicture(const std::string& path) {
        android::JavaSideSettings settings = javaSide->getSettings();
        settings.cameraPictureFile = path;
        javaSide->setSettings(settings);
    }
    // The texture the face bone shows at the moment, or null when its display is not a Skin.
    static Texture2D* faceTexture(KZ_Model* m) {
        auto* skin = dynamic_cast<Skin*>(m->getFace()->getDisplayRenderNode());
        return skin ? skin->getTexture() : nullptr;
    }
    static int buttonOf(KZ_Model* m) { return m->getBtn() ? m->getBtn()->getTag() : -1; }
    // Scene y grows upwards and pixel rows downwards, so y is flipped for the 960 high harness: y
    // = 460 reads row 499. Fractions are cut off, and y must lie in 0 to 959.
    Color4B pixelAt(const testing_support::Pixels& p, float x, float y) const {
        return p.at(static_cast<int>(x), 959 - static_cast<int>(y));
    }

    std::unique_ptr<testing_support::GLHarness> gl;
    // Plain pointers to nodes that belong to the shown scene; the test holds no reference, so they
    // must not be used after that scene is left.
    ContorlLayer* host = nullptr;
    PeopleLayer* people = nullptr;
};

TEST_F(PhotoCornerTest, TheLineUpStandsInItsPlacesWearingTheFacesOnDisk) {
    writePng(writable + "myHead2.png", 240, 280, Color4B(250, 210, 170, 255));
    show();
    ASSERT_NE(people, nullptr);
    // Only character 2 has a face file, so only it gets the delete button; the others offer to add
    // one. The negative x scale of character 3 mirrors it, and the z values put the front
    // character, 1, above the rest.
    const struct {
        int number;
        Vec2 at;
        float sx, sy;
        int z, button;
    } expected[] = {
        {1, RWVisibleRect::getRealPoint(530, 200), 0.75f, 0.75f, 6, KZ_Model::kButtonAdd},
        {2, RWVisibleRect::getRealPoint(410, 459), 0.6f, 0.6f, 5, KZ_Model::kButtonDelete},
        {3, RWVisibleRect::getRealPoint(217, 463), -0.6f, 0.6f, 4, KZ_Model::kButtonAdd},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.number);
        KZ_Model* m = people->getCharacter(e.number);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->getTag(), e.number);
        EXPECT_EQ(m->getPosition(), e.at);
        EXPECT_FLOAT_EQ(m->getScaleX(), e.sx);
        EXPECT_FLOAT_EQ(m->getScaleY(), e.sy);
        EXPECT_EQ(m->getLocalZOrder(), e.z);
        EXPECT_EQ(buttonOf(m), e.button);
    }
    ASSERT_NE(faceTexture(people->getCharacter(2)), nullptr);
    EXPECT_EQ(faceTexture(people->getCharacter(2))->getPixelsWide(), 240);
    // The host's own first frame asked for the banner and a full-screen ad.
    EXPECT_EQ(javaCalls(android::java::kAdsClass, "setBannerAdVisible"), 1);
    EXPECT_EQ(javaCalls(android::java::kAdsClass, "requestFullScreenAd"), 1);
}

TEST_F(PhotoCornerTest, TheMaskCutsThePhotoWindowOutOfTheLineUp) {
    show();
    const Rect w = ContorlLayer::photoWindow();
    EXPECT_EQ(w.origin, RWVisibleRect::getCenterOfScene() - Vec2(297, 319) + Vec2(67, 45));
    EXPECT_EQ(w.size, Size(464, 510));
    // With the scene centre at (320, 480) the window runs from (90, 206) to (554, 716). The first
    // and last points inside lie one unit within two opposite corners; the points outside lie past
    // the lower left corner, above, to the right and below.
    const std::vector<Vec2> inside = {{91, 207}, {320, 460}, {553, 715}};
    const std::vector<Vec2> outside = {{88, 204}, {320, 720}, {556, 460}, {320, 150}};

    host->hidMask();  // nothing to clear: the line-up is drawn whole
    testing_support::Pixels whole = gl->renderScenePixels();
    for (Vec2 p : inside) EXPECT_EQ(pixelAt(whole, p.x, p.y).a, 255) << p.x << "," << p.y;

    host->addMask();
    testing_support::Pixels one = gl->renderScenePixels();
    // A second mask adds a second stencil child but cuts the same hole, and one hidMask call
    // clears both.
    host->addMask();
    testing_support::Pixels two = gl->renderScenePixels();
    EXPECT_EQ(host->getStencilLayer()->getChildrenCount(), 2u);
    for (Vec2 p : inside) EXPECT_EQ(pixelAt(one, p.x, p.y).a, 0) << p.x << "," << p.y;
    for (Vec2 p : outside) EXPECT_EQ(pixelAt(one, p.x, p.y), pixelAt(whole, p.x, p.y)) << p.x << "," << p.y;
    EXPECT_EQ(one.rgba, two.rgba);

    host->hidMask();
    EXPECT_EQ(host->getStencilLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(gl->renderScenePixels().rgba, whole.rgba);
}

TEST_F(PhotoCornerTest, ATappedBackCharacterSwapsToTheFrontAndTheOrderIsKept) {
    show();
    KZ_Model* second = people->getCharacter(2);
    // Copied before the tap, because character 1 leaves this place during the swap.
    const Vec2 front = people->getCharacter(1)->getPosition();
    const Vec2 body = second->getPosition() + Vec2(0, 60);
    tap(body.x, body.y);
    EXPECT_TRUE(people->isBusy());
    EXPECT_FALSE(second->isEnable());
    // The order changes when the swap starts, not when it ends: the tapped 2 trades places with
    // the 1 in front. A further touch while it runs must leave the order alone.
    EXPECT_EQ(GameData::getPeopleIndex(), (std::vector<int>{2, 1, 3}));
    people->touchBoneEnd(people->getCharacter(3), nullptr);  // ignored while the swap runs
    EXPECT_EQ(GameData::getPeopleIndex(), (std::vector<int>{2, 1, 3}));
    // The checks at 1.1 and 1.3 seconds hem in the length of the swap.
    advance(1.1);
    EXPECT_TRUE(people->isBusy());
    advance(0.2);
    EXPECT_FALSE(people->isBusy());
    EXPECT_TRUE(people->getCharacter(3)->isEnable());
    EXPECT_EQ(second->getPosition(), front);

    // The front one only shakes hands.
    people->touchBoneEnd(second, nullptr);
    EXPECT_FALSE(people->isBusy());
    EXPECT_EQ(GameData::getPeopleIndex(), (std::vector<int>{2, 1, 3}));
}

TEST_F(PhotoCornerTest, AfterSixIdleSecondsABackCharacterComesForward) {
    show();
    advance(5.9);
    EXPECT_FALSE(people->isBusy());
    EXPECT_EQ(GameData::getPeopleIndex(), (std::vector<int>{1, 2, 3}));
    advance(0.2);
    EXPECT_TRUE(people->isBusy());
    const std::vector<int> order = GameData::getPeopleIndex();
    // Which of the two comes forward is left open. If it is 3, the order is 3, 2, 1: order[0] is 3
    // and order[2] holds the 1 that stood in front.
    EXPECT_NE(order[0], 1);
    EXPECT_EQ(order[order[0] - 1], 1);  // swapped with the one in front
}

TEST_F(PhotoCornerTest, TheCameraRoadGivesTheFrontCharacterItsFace) {
    show();
    PhotoLayer* camera = openCamera();
    ASSERT_NE(camera, nullptr);
    // The take button aims at the character in front, here 1; this number later names the face
    // file.
    EXPECT_EQ(GameData::ajustPeopleIndex, 1);
    EXPECT_EQ(javaCalls(android::java::kCameraClass, "openCamera"), 1);
    EXPECT_TRUE(log.contains("E/from jni: JNI: open method exit!"));
    EXPECT_EQ(CameraHelper::getInstance()->getCaptureCall(), camera);
    EXPECT_EQ(host->getStencilLayer()->getChildrenCount(), 1u);  // the hole is on from entry

    // The line-up beneath takes no touch and stacks no second camera.
    const Vec2 back = people->getCharacter(2)->getPosition() + Vec2(0, 60);
    tap(back.x, back.y);
    EXPECT_FALSE(people->isBusy());
    // Called directly, past the touch handling, to show that the host itself refuses a second
    // camera.
    host->goToPhoToLayer();
    EXPECT_EQ(overlayCount<PhotoLayer>(), 1);

    // A camera that takes its time: the shot is reported below, from a thread of the test's own.
    android::JavaMethodRegistry::getInstance().registerStaticMethod(
        android::java::kCameraClass, "capture", "()V", [](const android::JavaArgs&) { return android::JavaValue{}; },
        this);
    // The replaced capture returns without an answer, so the screen stays in its capturing state.
    // In that state a second shot and the reversal button are ignored, hence one capture call and
    // no switchCamera call.
    tapWidget(camera, "take_btn_photo");
    EXPECT_TRUE(camera->isCapturing());
    tapWidget(camera, "take_btn_photo");
    tapWidget(camera, "take_btn_reversal");
    EXPECT_EQ(javaCalls(android::java::kCameraClass, "capture"), 1);
    EXPECT_EQ(javaCalls(android::java::kCameraClass, "switchCamera"), 0);
    const std::string shot = writable + "shot.png";
    writePng(shot, 480, 640, Color4B(200, 150, 120, 255));
    std::thread java([&] {
        // A JNIEnv belongs to one thread, so this thread asks for its own instead of using the
        // test's. The local reference is deleted by hand, since no Java frame returns here to free
        // it.
        JNIEnv* env = JniHelper::getEnv();
        jstring path = env->NewStringUTF(shot.c_str());
        Java_com_common_camera_CameraInterface_pictureCaptureNative(env, nullptr, JNI_TRUE, path);
        env->DeleteLocalRef(path);
    });
    // Joining first keeps shot alive for the lambda and ensures the native callback has finished
    // before the checks.
    java.join();
    EXPECT_EQ(overlay<PhotoLayer>(), camera);  // handed over on the next frame
    step();

    EXPECT_EQ(overlay<PhotoLayer>(), nullptr);
    AdjustLayer* adjust = overlay<AdjustLayer>();
    ASSERT_NE(adjust, nullptr);
    EXPECT_EQ(host->getStencilLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(javaCalls(android::java::kCameraClass, "closeCamera"), 1);
    EXPECT_EQ(CameraHelper::getInstance()->getCaptureCall(), nullptr);
    MultiSprite* photo = adjust->getPhoto();
    ASSERT_NE(photo, nullptr);
    // The photo (480 x 640) fills the visible height.
    EXPECT_FLOAT_EQ(photo->getScale(), director()->getVisibleSize().height / 640.0f);
    // The adjust screen has taken the picture out of the hand-over list. Multi-touch is on while
    // that screen is open and off again once it closes.
    EXPECT_TRUE(GameData::adjustSprite.empty());
    EXPECT_TRUE(dispatcher()->isMultiTouchEnabled());

    tapWidget(adjust, "adjust_btn_yes");
    EXPECT_EQ(overlay<AdjustLayer>(), nullptr);
    EXPECT_FALSE(dispatcher()->isMultiTouchEnabled());
    EXPECT_TRUE(fs::exists(writable + "myHead1.png"));
    // Taking on the new face keeps the line-up busy for a moment; the delete button is checked
    // once that is over.
    EXPECT_TRUE(people->isBusy());
    advance(0.72);
    EXPECT_FALSE(people->isBusy());
    EXPECT_EQ(buttonOf(people->getCharacter(1)), KZ_Model::kButtonDelete);
}

TEST_F(PhotoCornerTest, TheFaceCutIsTheMaskSizedWindowThroughTheMask) {
    // Set by hand, because this test skips the camera and album that would set it. It picks both
    // the file name, myHead3.png, and the character that gets the face.
    GameData::ajustPeopleIndex = 3;
    show();
    // A red picture too small to cover the mask rectangle: the backdrop shows around it.
    Texture2D* red = testing_support::makeTexture(100, 100, [](int, int) { return Color4B(255, 0, 0, 255); });
    MultiSprite* picture = MultiSprite::createWithTex(red);
    picture->setRotation(30);
    // The list must be filled before goToAdjustLayer, since the adjust screen takes its picture
    // from it.
    GameData::adjustSprite.pushBack(picture);
    host->goToAdjustLayer();
    step();
    AdjustLayer* adjust = overlay<AdjustLayer>();
    ASSERT_NE(adjust, nullptr);
    ASSERT_NE(adjust->getBackground(), nullptr);
    tapWidget(adjust, "adjust_btn_yes");

    auto* head = new Image();
    ASSERT_TRUE(head->initWithImageFile(writable + "myHead3.png"));
    auto* mask = new Image();
    ASSERT_TRUE(mask->initWithImageFile(FileUtils::getInstance()->fullPathForFilename(AdjustLayer::kMask)));
    EXPECT_EQ(head->getWidth(), mask->getWidth());
    EXPECT_EQ(head->getHeight(), mask->getHeight());
    // Reads four bytes per pixel, rows from the top, so it fits only images decoded as RGBA.
    auto px = [](Image* image, int x, int y) {
        const uint8_t* p = image->getData() + (static_cast<size_t>(y) * image->getWidth() + x) * 4;
        return Color4B(p[0], p[1], p[2], p[3]);
    };
    int transparent = 0;
    // Samples every seventh pixel both ways, which keeps the loop short. Where the mask is fully
    // transparent the face must be too.
    for (int y = 0; y < mask->getHeight(); y += 7) {
        for (int x = 0; x < mask->getWidth(); x += 7) {
            if (px(mask, x, y).a == 0) {
                EXPECT_EQ(px(head, x, y).a, 0) << x << "," << y;
                ++transparent;
            }
        }
    }
    // Without this the loop would also pass with a mask that has no transparent pixel among the
    // samples.
    EXPECT_GT(transparent, 0);
    // The photo window's centre (320, 461) lies in the mask rectangle from (203, 320): the red photo.
    const Color4B centre = px(head, 320 - 203, head->getHeight() - 1 - (461 - 320));
    // The sampled pixel is column 117 and 141 rows up from the bottom row, since image rows count
    // from the top while scene y counts from the bottom.
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 40);
    // A corner of the face far from the photo shows the backdrop, not red.
    const Color4B edge = px(head, 120, 20);
    EXPECT_EQ(edge.a, 255);
    // Pure red has green and blue of 0, so a sum above 100 means another colour shows here.
    EXPECT_GT(static_cast<int>(edge.g) + edge.b, 100);
    head->release();
    mask->release();

    advance(0.72);
    ASSERT_NE(faceTexture(people->getCharacter(3)), nullptr);
    EXPECT_EQ(faceTexture(people->getCharacter(3))->getPixelsWide(), 240);
    EXPECT_EQ(buttonOf(people->getCharacter(3)), KZ_Model::kButtonDelete);
}

TEST_F(PhotoCornerTest, TheOverlaysCloseWithoutWritingAndTheBackKeyClosesOnlyThem) {
    show();
    PhotoLayer* camera = openCamera();
    ASSERT_NE(camera, nullptr);
    pressBack();
    EXPECT_EQ(overlay<PhotoLayer>(), nullptr);
    // The one child is the host: the back key closed the overlay and did not also raise the dialog
    // that the end of this test expects.
    EXPECT_EQ(GameControl::getInstance()->getCurentScene()->getChildrenCount(), 1u);  // no start-over question
    EXPECT_EQ(javaCalls(android::java::kCameraClass, "closeCamera"), 1);

    // A late camera answer finds no one and is only logged.
    CameraHelper::getInstance()->capture();
    // Closing the camera removed the capture call, so this answer has no receiver; it is still
    // waited for and stepped through, to show that no adjust screen opens.
    javaSide->waitUntilIdle();
    step();
    EXPECT_TRUE(log.contains("captureEnd "));
    EXPECT_EQ(overlay<AdjustLayer>(), nullptr);

    for (const char* how : {"adjust_btn_close", "back"}) {
        SCOPED_TRACE(how);
        GameData::adjustSprite.pushBack(MultiSprite::createWithTex(
            testing_support::makeTexture(50, 50, [](int, int) { return Color4B(0, 0, 255, 255); })));
        host->goToAdjustLayer();
        step();
        AdjustLayer* adjust = overlay<AdjustLayer>();
        ASSERT_NE(adjust, nullptr);
        // Outside the window nothing moves the photo, and nothing reaches the line-up.
        const Vec2 at = adjust->getPhoto()->getPosition();
        // Starts at x = 40, left of the photo window, whose left edge is at 90 when the scene
        // centre is at x = 320.
        drag(Vec2(40, 460), Vec2(60, 300), 0.2);
        const Vec2 body = people->getCharacter(2)->getPosition() + Vec2(0, 60);
        tap(body.x, body.y);
        EXPECT_EQ(adjust->getPhoto()->getPosition(), at);
        EXPECT_FALSE(people->isBusy());
        drag(Vec2(320, 460), Vec2(340, 470), 0.2);  // inside it moves
        EXPECT_NE(adjust->getPhoto()->getPosition(), at);
        tapWidget(adjust, "adjust_btn_reset");
        // The loop variable is a C string; making a std::string compares its text and not the
        // pointers.
        if (std::string(how) == "back") {
            pressBack();
        } else {
            tapWidget(adjust, how);
        }
        EXPECT_EQ(overlay<AdjustLayer>(), nullptr);
        EXPECT_FALSE(dispatcher()->isMultiTouchEnabled());
    }
    EXPECT_FALSE(fs::exists(writable + "myHead1.png"));

    // With nothing handed over the window stays empty and yes writes nothing.
    host->goToAdjustLayer();
    step();
    AdjustLayer* empty = overlay<AdjustLayer>();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getPhoto(), nullptr);
    EXPECT_EQ(empty->getBackground(), nullptr);
    // Both buttons must cope with a null photo here: reset has nothing to move and yes closes
    // without a file.
    tapWidget(empty, "adjust_btn_reset");
    tapWidget(empty, "adjust_btn_yes");
    EXPECT_EQ(overlay<AdjustLayer>(), nullptr);
    EXPECT_FALSE(fs::exists(writable + "myHead1.png"));

    // No overlay: the back key reaches the scene's start-over question.
    pressBack();
    step();
    bool asked = false;
    // The question is looked for among the wrapper scene's children, not the host's, where the
    // overlays sit.
    for (Node* child : GameControl::getInstance()->getCurentScene()->getChildren())
        asked = asked || dynamic_cast<MyDialog*>(child);
    EXPECT_TRUE(asked);
}

TEST_F(PhotoCornerTest, TheAddMarkOpensTheCameraForThatCharacter) {
    show();
    // Goes straight to the handler. Character 3 stands at the back, so the 3 below shows that the
    // mark aims at its own character, where the take button aims at the one in front.
    people->addBoneClick(people->getCharacter(3));
    step();
    EXPECT_EQ(GameData::ajustPeopleIndex, 3);
    EXPECT_NE(overlay<PhotoLayer>(), nullptr);
    // The overlays' own prompts keep the line-up's idle swap quiet while they are up.
    advance(6.5);
    // 6.5 seconds is past the six after which an undisturbed line-up swaps by itself.
    EXPECT_FALSE(people->isBusy());
    overlay<PhotoLayer>()->onBack();
    GameData::adjustSprite.pushBack(MultiSprite::createWithTex(
        testing_support::makeTexture(50, 50, [](int, int) { return Color4B(0, 0, 255, 255); })));
    host->goToAdjustLayer();
    advance(6.5);
    EXPECT_FALSE(people->isBusy());
    EXPECT_EQ(GameData::getPeopleIndex(), (std::vector<int>{1, 2, 3}));
}

TEST_F(PhotoCornerTest, TheAlbumRoadHandsThePictureOverUnscaled) {
    show();
    tapWidget(people, "photo_btn_album");
    // The idle prompt is gone while the album is open, and comes back once the album has answered.
    EXPECT_EQ(people->getIdlePrompt(), nullptr);
    EXPECT_EQ(javaCalls(android::java::kAlbumClass, "openAlumn"), 1);
    // A cancelled album: the handler with nothing only re-arms the prompt.
    people->albumPicked(nullptr);
    EXPECT_NE(people->getIdlePrompt(), nullptr);
    EXPECT_EQ(overlay<AdjustLayer>(), nullptr);

    // Character 2 now stands in front, so the index of 2 expected further down must come from the
    // order and not from a leftover 1.
    GameData::setPeopleIndex({2, 1, 3});
    const std::string picture = writable + "album.png";
    writePng(picture, 300, 200, Color4B(0, 200, 0, 255));
    tapWidget(people, "photo_btn_album");
    ASSERT_TRUE(javaSide->dropAlbumPicture(picture));
    javaSide->waitUntilIdle();
    step();
    AdjustLayer* adjust = overlay<AdjustLayer>();
    ASSERT_NE(adjust, nullptr);
    ASSERT_NE(adjust->getPhoto(), nullptr);
    // Unlike the camera's photo, which is scaled to the screen height, this small album picture
    // keeps its own size of 300 x 200.
    EXPECT_FLOAT_EQ(adjust->getPhoto()->getScale(), 1.0f);
    EXPECT_EQ(adjust->getPhoto()->getContentSize(), Size(300, 200));
    EXPECT_EQ(GameData::ajustPeopleIndex, 2);
    EXPECT_NE(people->getIdlePrompt(), nullptr);
}

TEST_F(PhotoCornerTest, BadPicturesLeaveTheScreensGoingAndAnUnwritableFolderLeavesNothing) {
    show();
    const std::string data = CUPCAKE_TEST_DATA_DIR;
    // The album: a picture that does not decode is dropped; the line-up stays as it was.
    const std::vector<int> order = GameData::getPeopleIndex();
    // Kept to show that a dropped picture changes neither the order nor the target character.
    const int adjusted = GameData::ajustPeopleIndex;
    for (const std::string& bad : {data + "/corrupt.png", data + "/zero.png", writable + "missing.png"}) {
        SCOPED_TRACE(bad);
        tapWidget(people, "photo_btn_album");
        ASSERT_TRUE(javaSide->dropAlbumPicture(bad));
        javaSide->waitUntilIdle();
        step();
        EXPECT_EQ(overlay<AdjustLayer>(), nullptr);
        EXPECT_TRUE(GameData::adjustSprite.empty());
        EXPECT_EQ(GameData::getPeopleIndex(), order);
        EXPECT_EQ(GameData::ajustPeopleIndex, adjusted);
        EXPECT_FALSE(people->isBusy());
    }

    // The camera: a picture that does not decode is logged and the camera screen waits.
    const std::string broken = writable + "broken.jpg";
    fs::copy_file(data + "/truncated.jpg", broken);
    setCameraPicture(broken);
    PhotoLayer* camera = openCamera();
    ASSERT_NE(camera, nullptr);
    shoot(camera);
    EXPECT_TRUE(log.contains("captureEnd: the camera gave no picture (an empty path), nothing to show"));
    EXPECT_EQ(overlay<PhotoLayer>(), camera);
    // The screen is still in its capturing state, yet the close button works, so the user is not
    // stuck.
    EXPECT_TRUE(camera->isCapturing());
    EXPECT_EQ(overlay<AdjustLayer>(), nullptr);
    tapWidget(camera, "take_btn_close");
    EXPECT_EQ(overlay<PhotoLayer>(), nullptr);

    // An unwritable writable folder: the cut is logged, nothing is left, the screen closes.
    const std::string blocker = writable + "blocker";
    // The temporary stream is closed at the end of the statement, so the file is on disk before
    // the next line. Nothing can be created below a regular file, whatever rights the user has,
    // which makes the save fail on each run.
    std::ofstream(blocker) << "a file where the folder should be";
    FileUtils::getInstance()->setWritablePath(blocker + "/");
    GameData::adjustSprite.pushBack(MultiSprite::createWithTex(
        testing_support::makeTexture(50, 50, [](int, int) { return Color4B(0, 0, 255, 255); })));
    host->goToAdjustLayer();
    step();
    AdjustLayer* adjust = overlay<AdjustLayer>();
    ASSERT_NE(adjust, nullptr);
    tapWidget(adjust, "adjust_btn_yes");
    EXPECT_TRUE(log.contains("AdjustLayer: the face myHead1.png could not be saved"));
    EXPECT_EQ(overlay<AdjustLayer>(), nullptr);
    for (const auto& entry : fs::directory_iterator(writable)) {
        EXPECT_EQ(entry.path().filename().string().find("myHead"), std::string::npos) << entry.path();
    }
    // FileUtils is shared, so the path is put back for the tests that follow.
    FileUtils::getInstance()->setWritablePath(writable);
}

TEST_F(PhotoCornerTest, LeavingUnhooksTheAlbumAndNextOpensTheFlavourChoice) {
    show();
    tapWidget(people, "photo_btn_album");
    EXPECT_TRUE(static_cast<bool>(AlumnAdapter::getInstance()->albumCallback));
    tapWidget(people, "public_btn_next");
    EXPECT_TRUE(people->isInputLocked());
    // The callback is dropped as soon as the switch starts, while the line-up still exists, so a
    // late answer cannot call into a destroyed screen.
    EXPECT_FALSE(static_cast<bool>(AlumnAdapter::getInstance()->albumCallback));
    advance(1.2);
    EXPECT_NE(dynamic_cast<ChooseLayer*>(runningScreen()), nullptr);
    EXPECT_NE(dynamic_cast<MyGameScene*>(director()->getRunningScene()), nullptr);

    // A late album answer reaches no screen.
    const std::string picture = writable + "late.png";
    writePng(picture, 20, 20, Color4B(0, 0, 0, 255));
    ASSERT_TRUE(javaSide->dropAlbumPicture(picture));
    javaSide->waitUntilIdle();
    // No expectation follows: the test passes if this frame runs through after the line-up has
    // been left.
    step();
}

TEST_F(PhotoCornerTest, AFaceFromAPictureTallerThanTheScreenShowsIsTheFaceOfThePictureAtThatSize) {
    const int rows = CameraHelper::largestShownRows();
    ASSERT_GT(rows, 0);
    const std::string big = writable + "big.png";
    // The big ramp is twice the fitted one in both directions. With 960 rows they are 800 x 1920
    // and 400 x 960, so scaling the big one down to the limit should give the fitted picture
    // again.
    writeRamp(big, rows * 5 / 6, rows * 2);
    const std::string fitted = writable + "fitted.png";
    writeRamp(fitted, rows * 5 / 12, rows);
    show();
    // The face cut from `picture`, brought by the camera or the album, unmoved, as decoded pixels.
    auto faceFrom = [&](const std::string& picture, bool camera) {
        if (camera) {
            setCameraPicture(picture);
            PhotoLayer* photo = openCamera();
            if (photo) shoot(photo);
        } else {
            tapWidget(people, "photo_btn_album");
            if (javaSide->dropAlbumPicture(picture)) javaSide->waitUntilIdle();
            step();
        }
        // When no adjust screen or photo came up, this is returned empty and the caller's ASSERT
        // reports it.
        std::vector<uint8_t> face;
        AdjustLayer* adjust = overlay<AdjustLayer>();
        if (!adjust || !adjust->getPhoto()) return face;
        EXPECT_LE(adjust->getPhoto()->getTexture()->getPixelsHigh(), rows);
        tapWidget(adjust, "adjust_btn_yes");
        // Lets the line-up finish taking the new face, so that the next round finds it free for
        // taps.
        advance(0.8);
        auto* head = new Image();
        // The bytes are copied out, as the buffer belongs to the image released on the next line.
        if (head->initWithImageFile(writable + "myHead1.png")) face.assign(head->getData(), head->getData() + head->getDataLen());
        head->release();
        return face;
    };
    for (bool camera : {true, false}) {
        SCOPED_TRACE(camera ? "camera" : "album");
        const std::vector<uint8_t> want = faceFrom(fitted, camera);
        const std::vector<uint8_t> got = faceFrom(big, camera);
        ASSERT_FALSE(want.empty());
        ASSERT_EQ(got.size(), want.size());
        int worst = 0;
        // The largest difference in one channel of one pixel counts, not an average, so a small
        // wrong spot is not hidden. The tolerance of 3 out of 255 leaves room for rounding in the
        // scaling.
        for (size_t i = 0; i < got.size(); ++i) worst = std::max(worst, std::abs(int(got[i]) - int(want[i])));
        EXPECT_LE(worst, 3);
    }
}

TEST_F(PhotoCornerTest, AFlavourChoiceThatCannotBeBuiltKeepsTheLineUpAndSaysSo) {
    const fs::path shadow = fs::path(writable) / "shadow";
    fs::create_directories(shadow / "PNG/Cake choice");
    // Stands in for the flavour screen's background under the same relative path, but is no
    // picture. Its folder goes to the front of the search paths, so that it is found before the
    // real one.
    std::ofstream(shadow / "PNG/Cake choice/background.jpg") << "not a picture";
    std::vector<std::string> paths = FileUtils::getInstance()->getSearchPaths();
    paths.insert(paths.begin(), shadow.string() + "/");
    FileUtils::getInstance()->setSearchPaths(paths);
    show();
    tapWidget(people, "public_btn_next");
    EXPECT_EQ(log.count("PeopleLayer: the flavour choice could not be made; staying"), 1);
    // Next locks the input on the way out; when the new screen fails the lock must come off again,
    // or the line-up would stay on screen and take no taps.
    EXPECT_FALSE(people->isInputLocked());
    advance(1.2);
    EXPECT_EQ(runningScreen(), host);
}

}  // namespace
