#include "android/desktop/DesktopJavaSide.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "android/JavaClassNames.h"
#include "android/desktop/SamplePhoto.h"
#include "android/jni/JavaMethodRegistry.h"
#include "android/jni/JniHelper.h"
#include "tests/android/desktop/MimeReader.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/input/EventDispatcher.h"
#include "tests/support/LogCapture.h"
#include "tests/support/GoneProcess.h"

namespace {

namespace fs = std::filesystem;
using android::DesktopJavaSide;
using android::JavaMethodRegistry;
using android::JavaSideSettings;
using engine::JniHelper;
using engine::JniMethodInfo;

// Three strings in, nothing out: subject, body and the path of the file to attach, in the order
// sendEmail() passes them.
constexpr char kEmailSignature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// What one native call saw.
struct NativeCall {
    // Compared with workerThreadId() and with the test's own thread to show where the native ran.
    std::thread::id thread;
    // JNI environments belong to one thread, so a call from the worker must show a different
    // pointer than the test thread's.
    JNIEnv* env = nullptr;
    std::string className;
    bool flag = false;
    std::string path;
    // The photo as it was on disk when the native ran.
    bool fileExisted = false;
    // Measured inside the native, so comparing it later with the source's size shows that the
    // photo was already complete. Stays 0 when there was no file.
    uintmax_t fileSize = 0;
};

// Binary mode keeps the bytes unchanged for exact comparison. A file that cannot be opened gives
// an empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces what the file held before. The stream is flushed and closed on return, so the file can
// be read straight afterwards.
void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A small real picture, encoded as PNG or JPEG.
std::string encodedPicture(bool png) {
    auto pixels = android::SamplePhoto::draw(64, 80);
    engine::Image image;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so only compiles in a
    // void function.
    EXPECT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), 64, 80));
    auto bytes = png ? image.encodePng(false) : image.encodeJpeg();
    return std::string(bytes.begin(), bytes.end());
}

// Counts the direct entries of a folder, subfolders included. A folder that does not exist counts
// as 0, so a test can check that nothing was written without knowing whether the folder was
// created.
size_t filesIn(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return 0;
    size_t n = 0;
    for (auto it = fs::directory_iterator(folder); it != fs::directory_iterator(); ++it) ++n;
    return n;
}

class DesktopJavaSideTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is one object shared by all tests in the process, and some tests count its
        // recorded calls, so it is reset both before and after each test.
        JavaMethodRegistry::getInstance().reset();
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/javaside-XXXXXX";
        root = mkdtemp(pattern);
        // The space in the name means that every path built below the storage root contains one.
        settings.storageRoot = root + "/sd card";
        fs::create_directories(settings.storageRoot);
    }
    void TearDown() override {
        // Must come first. The natives use the mutex and the call lists, which are declared after
        // javaSide and would be destroyed before it if this were left to the destructor. The
        // worker's folder is also removed only after the Java side is gone.
        javaSide.reset();
        JavaMethodRegistry::getInstance().reset();
        fs::remove_all(root);
    }

    // Builds the Java side from the current settings with recording natives. When a test calls it
    // again, the new object is constructed before the assignment destroys the old one, and the
    // lookups that follow rely on the new registrations surviving that.
    DesktopJavaSide& start() {
        android::JavaNatives natives;
        natives.pictureCaptured = [this](JNIEnv* env, jclass cls, jboolean flag, jstring path) {
            NativeCall call{std::this_thread::get_id(), env, cls ? cls->name : "", flag == JNI_TRUE,
                            JniHelper::jstring2string(path)};
            // The error_code overloads keep a file system error from throwing on the worker
            // thread, where nothing here would catch it.
            std::error_code ec;
            call.fileExisted = fs::is_regular_file(call.path, ec);
            if (call.fileExisted) call.fileSize = fs::file_size(call.path, ec);
            // Held only for the append; the call is filled in beforehand without blocking the test
            // thread.
            std::lock_guard<std::mutex> lock(mutex);
            cameraCalls.push_back(call);
        };
        natives.albumResult = [this](JNIEnv* env, jclass cls, jstring path) {
            // The album native has no success flag, so the field is simply set to true. The file
            // is not examined either, since the album tests use paths that do not exist.
            NativeCall call{std::this_thread::get_id(), env, cls ? cls->name : "", true,
                            JniHelper::jstring2string(path)};
            std::lock_guard<std::mutex> lock(mutex);
            albumCalls.push_back(call);
        };
        javaSide = std::make_unique<DesktopJavaSide>(settings, natives);
        return *javaSide;
    }

    // Calls a static Java method the way the game does; false when it is missing.
    static bool callVoid(const char* cls, const char* name, const char* signature = "()V") {
        JniMethodInfo info;
        if (!JniHelper::getStaticMethodInfo(info, cls, name, signature)) return false;
        // Passes no arguments, so this helper suits only methods without parameters; tests of the
        // others make the call themselves.
        info.env->CallStaticVoidMethod(info.classID, info.methodID);
        // The lookup leaves a local class reference in info, and the caller has to release it.
        info.env->DeleteLocalRef(info.classID);
        return true;
    }

    static std::string callString(const char* cls, const char* name) {
        JniMethodInfo info;
        // A distinct text for a missing method, because an empty string is a valid answer, as
        // getMoreGameUrl shows.
        if (!JniHelper::getStaticMethodInfo(info, cls, name, "()Ljava/lang/String;")) return "<missing>";
        auto result = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
        std::string text = JniHelper::jstring2string(result);
        info.env->DeleteLocalRef(result);
        info.env->DeleteLocalRef(info.classID);
        return text;
    }

    static void sendEmail(const std::string& subject, const std::string& body, const std::string& file) {
        JniMethodInfo info;
        // A failed lookup returns from this helper only; the test goes on and fails at its later
        // checks.
        ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, android::java::kSystemFunctionClass, "sendEmailAndFilePic",
                                                   kEmailSignature));
        jstring s = info.env->NewStringUTF(subject.c_str());
        jstring b = info.env->NewStringUTF(body.c_str());
        jstring f = info.env->NewStringUTF(file.c_str());
        info.env->CallStaticVoidMethod(info.classID, info.methodID, s, b, f);
        info.env->DeleteLocalRef(s);
        info.env->DeleteLocalRef(b);
        info.env->DeleteLocalRef(f);
        info.env->DeleteLocalRef(info.classID);
    }

    // Returns a copy made under the lock, so the test can inspect it freely while the worker may
    // still append.
    std::vector<NativeCall> camera() {
        std::lock_guard<std::mutex> lock(mutex);
        return cameraCalls;
    }
    std::vector<NativeCall> album() {
        std::lock_guard<std::mutex> lock(mutex);
        return albumCalls;
    }

    std::string root;
    // Tests change this before start(), which hands it over; a Java side that is already running
    // gets new values through setSettings().
    JavaSideSettings settings;
    std::unique_ptr<DesktopJavaSide> javaSide;
    // Guards cameraCalls and albumCalls, which the worker fills and the test thread reads and
    // clears.
    std::mutex mutex;
    std::vector<NativeCall> cameraCalls;
    std::vector<NativeCall> albumCalls;
};

TEST_F(DesktopJavaSideTest, RegistersEveryMethodTheGameLooksUp) {
    start();
    struct Key {
        const char* cls;
        const char* name;
        const char* signature;
    };
    const Key keys[] = {
        {"com/common/camera/CameraInterface", "openCamera", "()V"},
        {"com/common/camera/CameraInterface", "closeCamera", "()V"},
        {"com/common/camera/CameraInterface", "switchCamera", "()V"},
        {"com/common/camera/CameraInterface", "capture", "()V"},
        {"com/common/alumn/AlumnAdapter", "openAlumn", "()V"},
        {"com/make/base/MyJinHelp", "getMoreGameUrl", "()Ljava/lang/String;"},
        {"com/common/kzview/KZ_glView", "setMultTouch", "(Z)V"},
        {android::java::kSystemFunctionClass, "showMoreGame", "()V"},
        {android::java::kSystemFunctionClass, "rating", "()V"},
        {android::java::kSystemFunctionClass, "sendEmailAndFilePic", kEmailSignature},
        {android::java::kSystemFunctionClass, "getSdCardPath", "()Ljava/lang/String;"},
        {android::java::kSystemFunctionClass, "endSession", "()V"},
        {android::java::kAdsClass, "preloadAllAds", "()V"},
        {android::java::kAdsClass, "showAds", "(I)V"},
        {android::java::kAdsClass, "setBannerAdVisible", "(Z)V"},
        {android::java::kAdsClass, "requestFullScreenAd", "()V"},
        {android::java::kAdsClass, "requestCrossPromoAd", "()V"},
    };
    for (const auto& k : keys) {
        // Adds the method's name to a failure message, since the assertion is the same line for
        // every entry.
        SCOPED_TRACE(k.name);
        JniMethodInfo info;
        ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, k.cls, k.name, k.signature));
        info.env->DeleteLocalRef(info.classID);
    }
    // Destroying the Java side must also remove its methods, so a lookup that succeeded in the
    // loop now fails.
    javaSide.reset();
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "com/common/camera/CameraInterface", "capture", "()V"));
}

TEST_F(DesktopJavaSideTest, TheCameraKeepsItsOpenAndFrontBackState) {
    DesktopJavaSide& side = start();
    const char* cam = "com/common/camera/CameraInterface";
    callVoid(cam, "openCamera");
    EXPECT_TRUE(side.getState().cameraOpen);
    // The camera starts on the back side: the first switch gives front, the second gives back
    // again.
    callVoid(cam, "switchCamera");
    EXPECT_TRUE(side.getState().frontCamera);
    callVoid(cam, "switchCamera");
    EXPECT_FALSE(side.getState().frontCamera);
    callVoid(cam, "closeCamera");
    EXPECT_FALSE(side.getState().cameraOpen);
    // The registry records each call once: one open, two switches and one close make 4.
    EXPECT_EQ(JavaMethodRegistry::getInstance().calls().size(), 4u);
}

TEST_F(DesktopJavaSideTest, ThePreviewShowsWhatTheCameraWouldShootWhileItIsOpen) {
    DesktopJavaSide& side = start();
    const char* cam = "com/common/camera/CameraInterface";
    EXPECT_EQ(side.newPreviewImage(), nullptr);  // closed
    const uint64_t closed = side.getPreviewSerial();
    callVoid(cam, "openCamera");
    EXPECT_NE(side.getPreviewSerial(), closed);
    engine::Image* sample = side.newPreviewImage();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->getWidth(), android::SamplePhoto::kWidth);
    sample->release();

    std::string picture = root + "/preview.png";
    writeAll(picture, encodedPicture(true));
    settings.cameraPictureFile = picture;
    const uint64_t before = side.getPreviewSerial();
    side.setSettings(settings);
    EXPECT_NE(side.getPreviewSerial(), before);
    engine::Image* configured = side.newPreviewImage();
    ASSERT_NE(configured, nullptr);
    engine::Image expected;
    ASSERT_TRUE(expected.initWithImageFile(picture));
    EXPECT_EQ(configured->getWidth(), expected.getWidth());
    configured->release();

    settings.cameraPictureFile = root + "/missing.png";
    side.setSettings(settings);
    EXPECT_EQ(side.newPreviewImage(), nullptr);
    callVoid(cam, "closeCamera");
    settings.cameraPictureFile.clear();
    side.setSettings(settings);
    EXPECT_EQ(side.newPreviewImage(), nullptr);
}

TEST_F(DesktopJavaSideTest, CaptureWritesTheConfiguredPictureThenCallsTheNativeFromTheWorker) {
    std::string picture = root + "/my photo.jpg";
    writeAll(picture, encodedPicture(false));
    settings.cameraPictureFile = picture;
    DesktopJavaSide& side = start();
    ASSERT_TRUE(callVoid("com/common/camera/CameraInterface", "openCamera"));
    ASSERT_TRUE(callVoid("com/common/camera/CameraInterface", "capture"));
    // capture returns before the photo is delivered; without this wait the recorded list could
    // still be empty.
    side.waitUntilIdle();

    auto calls = camera();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0].thread, std::this_thread::get_id());
    EXPECT_EQ(calls[0].thread, side.workerThreadId());
    // A different environment from the test thread's shows that the worker uses one of its own.
    EXPECT_NE(calls[0].env, JniHelper::getEnv());
    EXPECT_EQ(calls[0].className, "com/common/camera/CameraInterface");
    EXPECT_TRUE(calls[0].flag);
    // No cameraSavePath is set here, so the photo goes to the camera folder below the storage
    // root.
    EXPECT_EQ(fs::path(calls[0].path).parent_path(), settings.storageRoot + "/camera");
    EXPECT_EQ(fs::path(calls[0].path).extension(), ".jpg");
    // The photo was complete before the native was told about it.
    EXPECT_TRUE(calls[0].fileExisted);
    // The left side was measured while the native ran, the right side now; equal sizes mean
    // nothing was written after the call.
    EXPECT_EQ(calls[0].fileSize, fs::file_size(picture));
    EXPECT_EQ(readAll(calls[0].path), readAll(picture));
    EXPECT_EQ(side.getState().lastPhotoPath, calls[0].path);
    // Taking a photo leaves the camera open.
    EXPECT_TRUE(side.getState().cameraOpen);
}

TEST_F(DesktopJavaSideTest, WithoutAConfiguredPictureTheCameraShootsTheSamplePhoto) {
    DesktopJavaSide& side = start();
    // openCamera is not called first; a capture is answered without it.
    callVoid("com/common/camera/CameraInterface", "capture");
    side.waitUntilIdle();
    auto calls = camera();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].flag);
    EXPECT_EQ(fs::path(calls[0].path).extension(), ".jpg");
    engine::Image photo;
    // Decodes the file, so the format and the size are checked on its content and not just on its
    // extension.
    ASSERT_TRUE(photo.initWithImageFile(calls[0].path));
    EXPECT_EQ(photo.getFileType(), engine::Image::Format::JPEG);
    EXPECT_EQ(photo.getWidth(), android::SamplePhoto::kWidth);
    EXPECT_EQ(photo.getHeight(), android::SamplePhoto::kHeight);
}

TEST_F(DesktopJavaSideTest, EachCaptureGetsItsOwnFileInTheConfiguredSaveFolder) {
    // Named .jpg but PNG inside: the photo's name follows what it really is.
    std::string picture = root + "/p.jpg";
    writeAll(picture, encodedPicture(true));
    settings.cameraPictureFile = picture;
    // Neither of the two folder levels exists yet, so the capture has to create both.
    settings.cameraSavePath = root + "/elsewhere/DCIM";
    DesktopJavaSide& side = start();
    callVoid("com/common/camera/CameraInterface", "capture");
    // Requested without waiting for the first, so two captures can be pending at once and must
    // still get different names.
    callVoid("com/common/camera/CameraInterface", "capture");
    side.waitUntilIdle();
    auto calls = camera();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NE(calls[0].path, calls[1].path);
    for (const auto& c : calls) {
        EXPECT_EQ(fs::path(c.path).parent_path(), settings.cameraSavePath);
        EXPECT_EQ(fs::path(c.path).extension(), ".png");
    }
    EXPECT_EQ(filesIn(settings.cameraSavePath), 2u);
}

TEST_F(DesktopJavaSideTest, ACaptureThatCannotWriteAPhotoAnswersFalseAndLogsWhy) {
    struct Case {
        const char* label;
        // Prepares one kind of failure by changing a copy of the settings and, where needed,
        // creating a file below root.
        std::function<void(JavaSideSettings&, const std::string& root)> arrange;
        const char* why;
    };
    const Case cases[] = {
        {"no storage root", [](JavaSideSettings& s, const std::string&) { s.storageRoot.clear(); },
         "no save folder"},
        {"missing picture",
         [](JavaSideSettings& s, const std::string& r) { s.cameraPictureFile = r + "/nothing.jpg"; }, "missing"},
        {"picture is a folder", [](JavaSideSettings& s, const std::string& r) { s.cameraPictureFile = r; },
         "not a regular file"},
        {"not a picture",
         [](JavaSideSettings& s, const std::string& r) {
             s.cameraPictureFile = r + "/fake.jpg";
             writeAll(s.cameraPictureFile, "GIF89a and then some");
         },
         "is not a PNG or JPEG picture"},
        {"truncated picture",
         [](JavaSideSettings& s, const std::string& r) {
             s.cameraPictureFile = r + "/cut.png";
             // The first 60 bytes still hold the 8-byte PNG signature and the 25-byte header
             // chunk, but the picture data is cut off. A check of the leading bytes alone would
             // accept this file.
             writeAll(s.cameraPictureFile, encodedPicture(true).substr(0, 60));
         },
         "is not a PNG or JPEG picture"},
        {"huge picture",
         [](JavaSideSettings& s, const std::string& r) {
             s.cameraPictureFile = r + "/huge.jpg";
             std::ofstream(s.cameraPictureFile).close();
             // Grows the empty file to one byte over the limit without having to write that much
             // content.
             fs::resize_file(s.cameraPictureFile, DesktopJavaSide::kMaxFileBytes + 1);
         },
         "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case changes its own copy, so the failures do not add up from one case to the next.
        JavaSideSettings s = settings;
        c.arrange(s, root);
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Removes the previous case's answer, which would otherwise make the count below 2.
            // The lock is needed because the previous Java side still exists at this point.
            cameraCalls.clear();
        }
        DesktopJavaSide& side = start();
        side.setSettings(s);
        testing_support::LogCapture log;
        callVoid("com/common/camera/CameraInterface", "capture");
        side.waitUntilIdle();
        auto calls = camera();
        // A failed capture still calls the native exactly once, with false and an empty path, so
        // the game is not left waiting for an answer.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_FALSE(calls[0].flag);
        EXPECT_EQ(calls[0].path, "");
        EXPECT_EQ(log.count("java side: capture failed"), 1);
        EXPECT_TRUE(log.contains(c.why));
        // The fixture's settings still name the original storage root, so this also holds for the
        // case that cleared the root in its copy. No partial photo may remain.
        EXPECT_EQ(filesIn(settings.storageRoot + "/camera"), 0u);
    }
}

TEST_F(DesktopJavaSideTest, TheAlbumAnswersTheConfiguredPathVerbatimFromTheWorker) {
    // Quotes, spaces and shell characters must come back unchanged. The file is never created, so
    // this also shows that the album answers without checking that the path exists.
    settings.albumPictureFile = root + "/it's a \"pic\"; $(rm -rf ~) `x`.png";
    DesktopJavaSide& side = start();
    ASSERT_TRUE(callVoid("com/common/alumn/AlumnAdapter", "openAlumn"));
    side.waitUntilIdle();
    auto calls = album();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].path, settings.albumPictureFile);
    EXPECT_EQ(calls[0].thread, side.workerThreadId());
    EXPECT_NE(calls[0].thread, std::this_thread::get_id());
    EXPECT_EQ(calls[0].className, "com/common/alumn/AlumnAdapter");
}

TEST_F(DesktopJavaSideTest, AnAlbumWithoutAPictureAnswersNothingUntilOneIsDropped) {
    DesktopJavaSide& side = start();
    testing_support::LogCapture log;
    // Nothing has asked for a picture yet, so a drop is refused and not kept for later.
    EXPECT_FALSE(side.dropAlbumPicture("/early.png"));
    callVoid("com/common/alumn/AlumnAdapter", "openAlumn");
    side.waitUntilIdle();
    EXPECT_TRUE(album().empty());
    // The request stays open without an answer; waitUntilIdle() returns even though the album is
    // still waiting.
    EXPECT_TRUE(side.getState().albumWaiting);
    EXPECT_TRUE(log.contains("waiting for a dropped picture"));

    EXPECT_TRUE(side.dropAlbumPicture("/home/me/dropped picture.png"));
    // One request takes one picture. The first drop ends the waiting at once, so the second is
    // refused even before the worker has delivered the first.
    EXPECT_FALSE(side.dropAlbumPicture("/second.png"));
    side.waitUntilIdle();
    auto calls = album();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].path, "/home/me/dropped picture.png");
    EXPECT_FALSE(side.getState().albumWaiting);
}

TEST_F(DesktopJavaSideTest, StringAnswersComeFromTheSettings) {
    DesktopJavaSide& side = start();
    EXPECT_EQ(callString("com/make/base/MyJinHelp", "getMoreGameUrl"), "");
    EXPECT_EQ(callString(android::java::kSystemFunctionClass, "getSdCardPath"), settings.storageRoot);
    JavaSideSettings s = settings;
    s.moreGameUrl = "http://127.0.0.1:8080/more.json";
    // The new address is returned by the next call, without a new start().
    side.setSettings(s);
    EXPECT_EQ(callString("com/make/base/MyJinHelp", "getMoreGameUrl"), "http://127.0.0.1:8080/more.json");
}

TEST_F(DesktopJavaSideTest, MultiTouchIsKeptAndPassedToTheHookOnTheCallersThread) {
    DesktopJavaSide& side = start();
    std::vector<std::pair<bool, std::thread::id>> seen;
    // The hook appends to seen without a lock, which works only because it runs on the thread that
    // makes the call, as checked below.
    side.setMultiTouchHook([&](bool on) { seen.emplace_back(on, std::this_thread::get_id()); });
    for (jboolean flag : {JNI_TRUE, JNI_FALSE}) {
        JniMethodInfo info;
        ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "com/common/kzview/KZ_glView", "setMultTouch", "(Z)V"));
        info.env->CallStaticVoidMethod(info.classID, info.methodID, flag);
        info.env->DeleteLocalRef(info.classID);
        EXPECT_EQ(side.getState().multiTouch, flag == JNI_TRUE);
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].first);
    EXPECT_FALSE(seen[1].first);
    EXPECT_EQ(seen[0].second, std::this_thread::get_id());
    auto calls = JavaMethodRegistry::getInstance().callsOf("com/common/kzview/KZ_glView", "setMultTouch");
    ASSERT_EQ(calls.size(), 2u);
    // Recorded arguments keep their type, and std::get throws if the stored value is not a bool.
    EXPECT_EQ(std::get<bool>(calls[0].args[0]), true);
}

TEST_F(DesktopJavaSideTest, ByDefaultMultiTouchSwitchesTheEnginesDispatch) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    ASSERT_NE(dispatcher, nullptr);
    // Starts from off, so the first pass, which switches it on, has to make a visible change.
    dispatcher->setMultiTouchEnabled(false);
    start();
    for (jboolean flag : {JNI_TRUE, JNI_FALSE}) {
        JniMethodInfo info;
        ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "com/common/kzview/KZ_glView", "setMultTouch", "(Z)V"));
        info.env->CallStaticVoidMethod(info.classID, info.methodID, flag);
        info.env->DeleteLocalRef(info.classID);
        EXPECT_EQ(dispatcher->isMultiTouchEnabled(), flag == JNI_TRUE);
    }
    // Drops the Director with its dispatcher, so later tests do not inherit the state left here.
    engine::Director::destroyInstance();
}

TEST_F(DesktopJavaSideTest, WithTheLinkedNativesTheWorkerReachesTheWeakStandIns) {
    // A path has to be set; without one the album would wait for a dropped picture and its native
    // would not be reached.
    settings.albumPictureFile = "/x.png";
    javaSide = std::make_unique<DesktopJavaSide>(settings);
    testing_support::LogCapture log;
    callVoid("com/common/camera/CameraInterface", "capture");
    callVoid("com/common/alumn/AlumnAdapter", "openAlumn");
    javaSide->waitUntilIdle();
    EXPECT_EQ(log.count("native not linked: Java_com_common_camera_CameraInterface_pictureCaptureNative"), 1);
    EXPECT_EQ(log.count("native not linked: Java_com_common_alumn_AlumnAdapter_resultPath"), 1);
}

TEST_F(DesktopJavaSideTest, StartingRemovesTheStaleTemporariesOfTheCameraAndTheOutbox) {
    const pid_t gone = testing_support::goneProcessId();
    ASSERT_GT(gone, 0);
    const std::string stale = ".tmp." + std::to_string(gone) + ".0";
    const std::string camera = settings.storageRoot + "/camera";
    const std::string outbox = settings.storageRoot + "/outbox";
    for (const std::string& folder : {camera, outbox}) fs::create_directories(folder);
    std::ofstream(camera + "/.photo_1_1.jpg" + stale) << "part of a photo";
    std::ofstream(outbox + "/.mail_1_1.eml" + stale) << "part of a mail";
    std::ofstream(outbox + "/mail_1_2.eml") << "a whole mail";
    start();
    EXPECT_FALSE(fs::exists(camera + "/.photo_1_1.jpg" + stale));
    EXPECT_FALSE(fs::exists(outbox + "/.mail_1_1.eml" + stale));
    EXPECT_TRUE(fs::exists(outbox + "/mail_1_2.eml"));
}

TEST_F(DesktopJavaSideTest, PagesOpenOnlyWhenAllowedAndOnlyWebAddressesAsOneArgument) {
    struct Case {
        const char* label;
        bool allowed;
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"off by default", false, "https://example.com/rate", false},
        {"https", true, "https://example.com/rate?a=1&b=2;c", true},
        {"http", true, "http://example.com/more", true},
        {"empty", true, "", false},
        {"other scheme", true, "file:///etc/passwd", false},
        {"option-like", true, "--help", false},
        {"space", true, "https://example.com/a b", false},
        {"newline", true, "https://example.com/\n--x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        JavaSideSettings s = settings;
        s.allowOpenPages = c.allowed;
        s.ratingPageUrl = c.url;
        s.moreGamesPageUrl = c.url;
        DesktopJavaSide& side = start();
        side.setSettings(s);
        std::vector<std::vector<std::string>> runs;
        // Takes the place of starting a real program: it records the arguments and reports
        // success. It is set before the calls below, so no browser opens during the test.
        side.setCommandRunner([&](const std::vector<std::string>& argv) {
            runs.push_back(argv);
            return true;
        });
        testing_support::LogCapture log;
        ASSERT_TRUE(callVoid(android::java::kSystemFunctionClass, "rating"));
        ASSERT_TRUE(callVoid(android::java::kSystemFunctionClass, "showMoreGame"));
        // Each of the two calls logs exactly one line, whether the page is opened or refused.
        EXPECT_EQ(log.lines().size(), 2u);
        if (c.opens) {
            ASSERT_EQ(runs.size(), 2u);
            // The address is a single list element, so the & and ; in the https case arrive as
            // part of it.
            for (const auto& argv : runs) EXPECT_EQ(argv, (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            EXPECT_TRUE(runs.empty());
        }
    }
}

TEST_F(DesktopJavaSideTest, AnEmailWithAFileIsAParseableEmlInTheOutbox) {
    std::string picture = root + "/share pic.png";
    std::string bytes;
    // 131 is odd, so every run of 256 steps produces each byte value once (0, 131, 6, ...), among
    // them zero bytes and line breaks that only a proper encoding carries through.
    for (int i = 0; i < 70000; ++i) bytes += static_cast<char>((i * 131) & 0xFF);
    writeAll(picture, bytes);
    DesktopJavaSide& side = start();
    sendEmail("Look at my cupcake!", "I made it myself.\nYum.", picture);

    // Read without waiting: the message is written before the call returns, not by the worker.
    std::string path = side.getState().lastEmailPath;
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(fs::path(path).parent_path(), settings.storageRoot + "/outbox");
    EXPECT_EQ(fs::path(path).extension(), ".eml");
    EXPECT_EQ(filesIn(settings.storageRoot + "/outbox"), 1u);

    auto message = mime_reader::parseEntity(readAll(path));
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->headers["subject"], "Look at my cupcake!");
    EXPECT_FALSE(message->headers["from"].empty());
    EXPECT_FALSE(message->headers["date"].empty());
    EXPECT_EQ(message->headers["mime-version"], "1.0");
    std::string type = message->headers["content-type"];
    // rfind with position 0 matches only at the start, so this is a prefix check.
    ASSERT_EQ(type.rfind("multipart/mixed;", 0), 0u) << type;
    std::string boundary = mime_reader::parameter(type, "boundary");
    ASSERT_FALSE(boundary.empty());
    auto parts = mime_reader::splitMultipart(message->body, boundary);
    ASSERT_TRUE(parts.has_value());
    // The text comes first and the attachment second; both are base64, so the line break in the
    // body and the raw bytes can be compared exactly.
    ASSERT_EQ(parts->size(), 2u);
    auto text = mime_reader::decodeBase64((*parts)[0].body);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(std::string(text->begin(), text->end()), "I made it myself.\nYum.");
    // Only the file's name appears, not its folder, and the quotes keep the space inside the
    // value.
    EXPECT_EQ((*parts)[1].headers["content-disposition"], "attachment; filename=\"share pic.png\"");
    EXPECT_EQ(mime_reader::parameter((*parts)[1].headers["content-type"], "name"), "share pic.png");
    auto attachment = mime_reader::decodeBase64((*parts)[1].body);
    ASSERT_TRUE(attachment.has_value());
    EXPECT_EQ(std::string(attachment->begin(), attachment->end()), bytes);

    auto calls = JavaMethodRegistry::getInstance().callsOf(android::java::kSystemFunctionClass,
                                                           "sendEmailAndFilePic");
    ASSERT_EQ(calls.size(), 1u);
    // The third argument is the file, recorded as the full path that the game passed.
    EXPECT_EQ(std::get<std::string>(calls[0].args[2]), picture);
}

TEST_F(DesktopJavaSideTest, AnEmailWhoseFileCannotBeAttachedLogsAndWritesNothing) {
    struct Case {
        const char* label;
        std::function<std::string(const std::string& root)> file;
        const char* why;
    };
    const Case cases[] = {
        {"missing", [](const std::string& r) { return r + "/gone.png"; }, "missing"},
        {"empty path", [](const std::string&) { return std::string(); }, "missing"},
        {"folder", [](const std::string& r) { return r; }, "not a regular file"},
        {"huge",
         [](const std::string& r) {
             std::string f = r + "/huge.png";
             std::ofstream(f).close();
             // One byte over the limit, the smallest size that has to be refused.
             fs::resize_file(f, DesktopJavaSide::kMaxFileBytes + 1);
             return f;
         },
         "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new Java side for each case, so lastEmailPath starts out empty and the check below
        // concerns this case alone.
        DesktopJavaSide& side = start();
        // Creates the case's file where it needs one, so it has to run before the e-mail is sent.
        std::string file = c.file(root);
        testing_support::LogCapture log;
        sendEmail("s", "b", file);
        EXPECT_EQ(log.count("java side: e-mail not written"), 1);
        EXPECT_TRUE(log.contains(c.why));
        EXPECT_TRUE(side.getState().lastEmailPath.empty());
        // Holds whether the outbox folder was never created or was left empty.
        EXPECT_EQ(filesIn(settings.storageRoot + "/outbox"), 0u);
    }
}

TEST_F(DesktopJavaSideTest, AnEmailWithoutAStorageRootLogsAndWritesNothing) {
    std::string picture = root + "/p.png";
    writeAll(picture, "x");
    // Cleared after the picture was written and before start(). The attachment itself is fine, so
    // the storage root is the only reason left to refuse.
    settings.storageRoot.clear();
    DesktopJavaSide& side = start();
    testing_support::LogCapture log;
    sendEmail("s", "b", picture);
    EXPECT_TRUE(log.contains("e-mail not written: no storage root"));
    EXPECT_TRUE(side.getState().lastEmailPath.empty());
}

TEST_F(DesktopJavaSideTest, AdsAndTheEndOfSessionAreLoggedAndRecorded) {
    DesktopJavaSide& side = start();
    testing_support::LogCapture log;
    // The five types from 2720 to 2724 are known; 2719 and 2725 lie just outside that range on
    // either side and give the two unknown lines counted below.
    for (int type : {2720, 2721, 2722, 2723, 2724, 2719, 2725}) {
        JniMethodInfo info;
        ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, android::java::kAdsClass, "showAds", "(I)V"));
        info.env->CallStaticVoidMethod(info.classID, info.methodID, jint{type});
        info.env->DeleteLocalRef(info.classID);
    }
    EXPECT_TRUE(log.contains("ads: show 2720 (banner)"));
    EXPECT_TRUE(log.contains("ads: show 2724 (rewarded)"));
    EXPECT_EQ(log.count("ads: show "), 5);
    EXPECT_EQ(log.count("ads: unknown ad type"), 2);

    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, android::java::kAdsClass, "setBannerAdVisible", "(Z)V"));
    info.env->CallStaticVoidMethod(info.classID, info.methodID, JNI_TRUE);
    info.env->DeleteLocalRef(info.classID);
    EXPECT_TRUE(side.getState().bannerVisible);

    // Empties the capture, because the next check compares the complete list of lines and their
    // order.
    log.clear();
    callVoid(android::java::kAdsClass, "preloadAllAds");
    callVoid(android::java::kAdsClass, "requestFullScreenAd");
    callVoid(android::java::kAdsClass, "requestCrossPromoAd");
    callVoid(android::java::kSystemFunctionClass, "endSession");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"java side: ads: preload all",
                                                     "java side: ads: full-screen ad requested",
                                                     "java side: ads: cross-promotion requested",
                                                     "java side: end of session"}));
    // All seven calls are recorded, including the two with unknown types: the registry notes the
    // call whatever the method makes of its argument.
    EXPECT_EQ(JavaMethodRegistry::getInstance().callsOf(android::java::kAdsClass, "showAds").size(), 7u);
}

}  // namespace
