/*
 * Sends camera and album answers through the JNI functions from a separate thread, then steps the
 * engine frame by frame and checks what reaches the receivers. An answer waits in MainThreadCall
 * until a step() drains it; the picture then goes to the CaptureCallback set on CameraHelper or to
 * AlumnAdapter::albumCallback. The hand-over must exist before an answer comes in, otherwise that
 * answer is dropped. Receivers hang on singletons, so tests install the ones they need and
 * TearDown takes them off. Pictures are told apart by their size.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "android/JavaClassNames.h"
#include "android/Natives.h"
#include "android/desktop/DesktopJavaSide.h"
#include "android/jni/JavaMethodRegistry.h"
#include "android/jni/JniHelper.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scheduler.h"
#include "engine/image/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "game/bridges/AlumnAdapter.h"
#include "game/bridges/CameraHelper.h"
#include "game/bridges/CaptureCallback.h"
#include "game/bridges/MainThreadCall.h"
#include "tests/support/GameFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Writes a w x h PNG to `path`.
void writePng(const std::string& path, int width, int height) {
    // The cast comes first so that the whole product is computed in size_t; 10 x 8 gives 320
    // bytes. The content does not matter, as the tests look only at sizes.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 180);
    auto* image = new Image();
    image->initWithRawData(rgba.data(), rgba.size(), width, height);
    std::vector<uint8_t> png = image->encodePng(true);
    image->release();
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before its path is passed to another thread.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
}

/// Calls a native the way a Java thread does: on its own thread, with its own
/// environment and references; a null `path` passes a null jstring. Returns
/// the characters the thread still had pinned afterwards.
size_t fromJavaThread(bool camera, const char* path) {
    // Written on the Java thread and read here only after join(), which orders the two accesses,
    // so it needs no lock.
    size_t pinned = 0;
    std::thread java([&] {
        // A JNIEnv belongs to one thread, so it is fetched inside the lambda and not captured from
        // the caller.
        JNIEnv* env = JniHelper::getEnv();
        // An empty `path` still makes a Java string; only a null one gives a null jstring. The two
        // cases are answered differently.
        jstring text = path ? env->NewStringUTF(path) : nullptr;
        if (camera) {
            jclass cls = env->newClassRef(android::java::kCameraClass);
            Java_com_common_camera_CameraInterface_pictureCaptureNative(env, cls, JNI_TRUE, text);
            env->DeleteLocalRef(cls);
        } else {
            jclass cls = env->newClassRef(android::java::kAlbumClass);
            Java_com_common_alumn_AlumnAdapter_resultPath(env, cls, text);
            env->DeleteLocalRef(cls);
        }
        if (text) env->DeleteLocalRef(text);
        // Taken last, after the native has returned, so that characters it had not released would
        // still be counted.
        pinned = env->pinnedCharsCount();
    });
    // Joining makes the call synchronous: two calls in a row post their messages in that order.
    java.join();
    return pinned;
}

/// Records the pictures the camera hands over (their widths tell them apart).
struct RecordingCapture : CaptureCallback {
    // One entry per hand-over in order of arrival; -1 marks a null texture, so a hand-over without
    // a picture would be noticed too.
    std::vector<int> widths;
    void completeCapture(Texture2D* texture) override { widths.push_back(texture ? texture->getPixelsWide() : -1); }
    void saveToAlbum(bool) override {}
};

// Starts each test with an empty scene and three PNGs on disk, 8 pixels high: pics[0], pics[1] and
// pics[2] are 10, 20 and 30 wide. No receiver and no MainThreadCall is set up here, because some
// tests need them missing.
class BridgesTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        runScene(Scene::create());
        for (int w : {10, 20, 30}) {
            std::string p = writable + "pic" + std::to_string(w) + ".png";
            writePng(p, w, 8);
            pics.push_back(p);
        }
    }
    void TearDown() override {
        // The receivers live in this fixture or in a test's locals, while the pointers to them sit
        // in singletons; they are cleared before the fixture goes.
        CameraHelper::getInstance()->setCaptureCall(nullptr);
        AlumnAdapter::getInstance()->albumCallback = nullptr;
        // The next test must start without a hand-over: one of them checks that a Java thread does
        // not make it.
        MainThreadCall::destroyInstance();
        GameFixture::TearDown();
    }
    /// Records the album's pictures by width.
    void recordAlbum() {
        // The lambda holds `this`, so it must not be called once the fixture is gone; TearDown
        // removes it.
        AlumnAdapter::getInstance()->albumCallback = [this](Texture2D* t) { album.push_back(t->getPixelsWide()); };
    }

    std::vector<std::string> pics;
    RecordingCapture capture;
    std::vector<int> album;
};

// Both answers arrive before a frame has run, so two messages wait and no width is recorded. One
// step() delivers both in posting order, and the second adds nothing, which shows that a message
// is handled once.
TEST_F(BridgesTest, CameraAnswersBetweenFramesAreHandledInOrderOnTheNextFrame) {
    MainThreadCall::getInstance();
    CameraHelper::getInstance()->setCaptureCall(&capture);
    EXPECT_EQ(fromJavaThread(true, pics[0].c_str()), 0u);  // the characters were released
    fromJavaThread(true, pics[1].c_str());
    EXPECT_TRUE(capture.widths.empty());  // nothing runs on the Java thread
    EXPECT_EQ(MainThreadCall::getInstance()->pendingCount(), 2u);
    step();
    EXPECT_EQ(capture.widths, (std::vector<int>{10, 20}));
    // The 1 in the expected line is the JNI_TRUE that fromJavaThread passes along.
    EXPECT_TRUE(log.contains("Java_com_common_camera_CameraInterface_pictureCaptureNative 1 " + pics[1]));
    EXPECT_TRUE(log.contains("captureEnd " + pics[0]));
    step();
    EXPECT_EQ(capture.widths.size(), 2u);
}

TEST_F(BridgesTest, AMessagePostedDuringAFrameIsHandledInTheNextOne) {
    MainThreadCall* bridge = MainThreadCall::getInstance();
    recordAlbum();
    // Runs after the drain (priority 0) in the same frame, as a late native would.
    int frame = 0;
    // Only the address of `target` matters: it is the key under which the update is scheduled and
    // later removed.
    int target = 0;
    director()->getScheduler()->scheduleUpdate(&target, 1, false, [&](float) {
        // The update runs in the second step too; without the frame check it would post a second
        // message there.
        if (++frame == 1) bridge->post(kMessageAlbum, pics[0]);
    });
    step();
    EXPECT_TRUE(album.empty());
    EXPECT_EQ(bridge->pendingCount(), 1u);
    step();
    EXPECT_EQ(album, std::vector<int>{10});
    // The lambda refers to locals of this test, so it has to leave the scheduler before they end.
    director()->getScheduler()->unscheduleUpdate(&target);
}

// getAlbumPath() gives only the latest path, here pics[2]. The messages carry their own paths, so
// the result is 10, 30; reading the shared path at delivery would give 30 twice.
TEST_F(BridgesTest, EachAlbumAnswerDeliversItsOwnPictureOnce) {
    MainThreadCall::getInstance();
    recordAlbum();
    fromJavaThread(false, pics[0].c_str());
    fromJavaThread(false, pics[2].c_str());
    EXPECT_EQ(MainThreadCall::getInstance()->getAlbumPath(), pics[2]);
    step();
    EXPECT_EQ(album, (std::vector<int>{10, 30}));
}

TEST_F(BridgesTest, AnswersWithoutAReceiverAreLoggedOrDropped) {
    MainThreadCall::getInstance();
    fromJavaThread(true, pics[0].c_str());
    fromJavaThread(false, pics[0].c_str());  // no album callback: decoded, dropped
    step();
    EXPECT_TRUE(log.contains("captureEnd " + pics[0]));
    // This text is part of the failure line for unreadable pictures, so its absence shows that the
    // file was not reported as bad.
    EXPECT_FALSE(log.contains("get texture from file"));
    // A message is used up even when nobody receives its picture; it is not kept for a later
    // receiver.
    EXPECT_EQ(MainThreadCall::getInstance()->pendingCount(), 0u);
}

TEST_F(BridgesTest, BadPicturesAreLoggedOrDroppedAndNothingIsHandedOver) {
    const std::string data = CUPCAKE_TEST_DATA_DIR;
    const std::string huge = writable + "huge.png";
    {
        // A well-formed header announcing 65536 x 65536 pixels, far over the decoder's limits.
        std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                    0, 1, 0, 0, 0, 1, 0, 0, 8, 6, 0, 0, 0};
        // A PNG checksum covers the chunk's type and data but not its length, so it starts at
        // index 12, after 8 signature and 4 length bytes, and runs over 17 bytes. With a wrong
        // checksum the file could be refused for that and not for its size.
        uint32_t crc = 0xffffffffu;
        for (size_t i = 12; i < png.size(); ++i) {
            crc ^= png[i];
            // Handles one bit per round: 0u - (crc & 1u) is all ones when the low bit is set and
            // zero otherwise, so the constant is mixed in without a branch.
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        crc ^= 0xffffffffu;
        // PNG stores its numbers with the highest byte first.
        for (int shift : {24, 16, 8, 0}) png.push_back(static_cast<uint8_t>(crc >> shift));
        // The file ends after its header chunk, 33 bytes in all, so it holds no pixel data.
        std::ofstream(huge, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    }
    MainThreadCall::getInstance();
    CameraHelper::getInstance()->setCaptureCall(&capture);
    recordAlbum();
    for (const std::string& bad : {data + "/corrupt.png", data + "/truncated.png", data + "/zero.png",
                                   data + "/truncated.jpg", writable + "missing.png", huge}) {
        SCOPED_TRACE(bad);
        log.clear();
        fromJavaThread(true, bad.c_str());
        fromJavaThread(false, bad.c_str());
        step();
        EXPECT_TRUE(log.contains("captureEnd get texture from file " + bad + " failed"));
    }
    EXPECT_TRUE(capture.widths.empty());
    EXPECT_TRUE(album.empty());
}

TEST_F(BridgesTest, AnswersThatAreNoPictureFilesSayWhatTheyAre) {
    const std::string folder = writable + "a folder";
    fs::create_directory(folder);
    const std::string fifo = writable + "a fifo";
    // Opening a FIFO for reading normally blocks until a writer opens it, and none does here. A
    // reader that did not look at the kind of file first would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    MainThreadCall::getInstance();
    CameraHelper::getInstance()->setCaptureCall(&capture);
    recordAlbum();
    struct Case {
        std::string path;
        std::string line;
    };
    const Case cases[] = {
        {folder, "FileUtils: cannot read '" + folder + "': it is a directory, not a file"},
        {fifo, "FileUtils: cannot read '" + fifo + "': it is a FIFO, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        log.clear();
        fromJavaThread(true, c.path.c_str());
        fromJavaThread(false, c.path.c_str());
        step();
        // One line for the camera's answer and one for the album's.
        EXPECT_EQ(log.count(c.line), 2);
        EXPECT_FALSE(log.contains("file not found"));
    }
    // A capture that wrote nothing is answered with an empty path.
    log.clear();
    // Unlike a null path, an empty one is not dropped as missing; it gets a line of its own and no
    // file is looked up.
    fromJavaThread(true, "");
    step();
    EXPECT_TRUE(log.contains("captureEnd: the camera gave no picture (an empty path), nothing to show"));
    EXPECT_FALSE(log.contains("file not found"));
    EXPECT_FALSE(log.contains("get texture from file"));
    EXPECT_TRUE(capture.widths.empty());
    EXPECT_TRUE(album.empty());
}

// The tall picture is twice the limit and keeps its proportions when shrunk: with a limit of 1000
// rows, 500 x 2000 arrives as 250 x 1000. The other picture is exactly at the limit and must
// arrive unchanged.
TEST_F(BridgesTest, APictureTallerThanTheScreenCanShowArrivesShrunkToIt) {
    const int rows = CameraHelper::largestShownRows();
    // The visible height in pixels at the adjust screen's largest pinch (1.5).
    const GLView* view = director()->getOpenGLView();
    // Rounded up, so that the limit does not fall below the height shown; a visible height of 960
    // at scale 1 gives 1440. Without a view the scale counts as 1.
    EXPECT_EQ(rows, static_cast<int>(std::ceil(director()->getVisibleSize().height * (view ? view->getScaleY() : 1.0f) *
                                               1.5f)));
    ASSERT_GT(rows, 0);
    const std::string tall = writable + "tall.png";
    writePng(tall, rows / 2, rows * 2);
    const std::string fits = writable + "fits.png";
    writePng(fits, 30, rows);
    MainThreadCall::getInstance();
    std::vector<std::pair<int, int>> sizes;
    struct Sizes : CaptureCallback {
        std::vector<std::pair<int, int>>* out = nullptr;
        void completeCapture(Texture2D* t) override { out->push_back({t->getPixelsWide(), t->getPixelsHigh()}); }
        void saveToAlbum(bool) override {}
    } camera;
    // Camera and album write to the same vector, so the order across both routes is checked as
    // well.
    camera.out = &sizes;
    CameraHelper::getInstance()->setCaptureCall(&camera);
    AlumnAdapter::getInstance()->albumCallback = [&](Texture2D* t) {
        sizes.push_back({t->getPixelsWide(), t->getPixelsHigh()});
    };
    for (const std::string& path : {tall, fits}) {
        fromJavaThread(true, path.c_str());
        fromJavaThread(false, path.c_str());
    }
    step();
    const std::pair<int, int> shrunk(rows / 4, rows);
    const std::pair<int, int> kept(30, rows);
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{shrunk, shrunk, kept, kept}));
}

// Answers sent before the hand-over exists are lost for good: making it afterwards does not bring
// them back, as the last step() shows. A null path is dropped before it becomes a message, so
// nothing is pending.
TEST_F(BridgesTest, NullPathsAndAnswersBeforeTheHandOverExistsAreDropped) {
    fromJavaThread(true, pics[0].c_str());
    fromJavaThread(false, pics[0].c_str());
    EXPECT_FALSE(MainThreadCall::hasInstance());  // never made on a Java thread
    EXPECT_TRUE(log.contains("no hand-over to the engine thread yet"));

    MainThreadCall::getInstance();
    CameraHelper::getInstance()->setCaptureCall(&capture);
    recordAlbum();
    fromJavaThread(true, nullptr);
    fromJavaThread(false, nullptr);
    EXPECT_EQ(MainThreadCall::getInstance()->pendingCount(), 0u);
    EXPECT_TRUE(log.contains("Java_com_common_alumn_AlumnAdapter_resultPath: no path, answer dropped"));
    step();
    EXPECT_TRUE(capture.widths.empty());
    EXPECT_TRUE(album.empty());
}

// Calls reach Java under other names: open() as openCamera, swapFrontAndBackCameras() as
// switchCamera. The log tells whether the method was found, and the expected texts must match its
// spelling letter by letter.
TEST_F(BridgesTest, TheCameraCallsJavaAndLogsWhetherEachMethodExists) {
    CameraHelper* camera = CameraHelper::getInstance();
    EXPECT_TRUE(camera->isCameraEnable());
    EXPECT_EQ(camera->getCaptureTex(), nullptr);
    camera->open();
    EXPECT_TRUE(MainThreadCall::hasInstance());  // made on the engine thread before any answer
    camera->swapFrontAndBackCameras();
    camera->close();
    EXPECT_TRUE(log.contains("E/from jni: JNI: open method exit!"));
    EXPECT_TRUE(log.contains("E/from jni: JNI: swapFrontAndBackCameras method exit!"));
    EXPECT_TRUE(log.contains("E/from jni: JNI: close method exit!"));
    auto& registry = android::JavaMethodRegistry::getInstance();
    EXPECT_EQ(registry.callsOf(android::java::kCameraClass, "openCamera").size(), 1u);
    EXPECT_EQ(registry.callsOf(android::java::kCameraClass, "switchCamera").size(), 1u);

    // With these two methods gone the same calls find nothing to run and must only log it.
    registry.unregisterStaticMethod(android::java::kCameraClass, "openCamera", "()V");
    registry.unregisterStaticMethod(android::java::kAlbumClass, "openAlumn", "()V");
    camera->open();
    AlumnAdapter::getInstance()->openAlumn();
    EXPECT_TRUE(log.contains("E/from jni: JNI: open method not exit!"));
    EXPECT_TRUE(log.contains("not fount======"));
}

TEST_F(BridgesTest, TheDesktopCameraAndAlbumAnswerFromTheirOwnThread) {
    CameraHelper* camera = CameraHelper::getInstance();
    camera->setCaptureCall(&capture);
    camera->open();
    camera->capture();
    // Waits until the answer has been posted; otherwise step() could run too early and the result
    // would depend on timing.
    javaSide->waitUntilIdle();
    EXPECT_TRUE(capture.widths.empty());
    step();
    ASSERT_EQ(capture.widths.size(), 1u);
    // The picture's width is not fixed here; being above zero also rules out the -1 of a null
    // texture.
    EXPECT_GT(capture.widths[0], 0);

    android::JavaSideSettings settings;
    // The settings are handed over as a whole, so the storage root is filled in along with the
    // picture. That picture is pics[1], hence the width 20 below.
    settings.storageRoot = storage;
    settings.albumPictureFile = pics[1];
    javaSide->setSettings(settings);
    recordAlbum();
    AlumnAdapter::getInstance()->openAlumn();
    javaSide->waitUntilIdle();
    step();
    EXPECT_EQ(album, std::vector<int>{20});

    // Closed: a late answer finds no one and is only logged.
    camera->setCaptureCall(nullptr);
    camera->capture();
    javaSide->waitUntilIdle();
    step();
    EXPECT_EQ(capture.widths.size(), 1u);
}

}  // namespace
