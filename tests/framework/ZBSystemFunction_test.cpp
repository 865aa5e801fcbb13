#include "framework/ZBSystemFunction.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "android/JavaClassNames.h"
#include "android/desktop/DesktopJavaSide.h"
#include "android/jni/JavaMethodRegistry.h"
#include "engine/base/WallClock.h"
#include "engine/image/Image.h"
#include "framework/SystemFunctionManager.h"
#include "tests/android/desktop/MimeReader.h"
#include "tests/support/LogCapture.h"

namespace fs = std::filesystem;
using android::JavaMethodRegistry;

namespace {

constexpr int64_t kPinnedSeconds = 1767000000;
constexpr int64_t kPinnedMicroseconds = 123456;
// The file name is the time in milliseconds: 1767000000 seconds times 1000, plus 123456
// microseconds cut down to 123.
constexpr char kPinnedName[] = "1767000000123.jpg";

/// The desktop Java side over a temporary storage root, with the wall clock pinned.
class ZBSystemFunctionTest : public ::testing::Test {
protected:
    void SetUp() override {
        JavaMethodRegistry::getInstance().reset();
        char pattern[] = "/tmp/zbsystem-XXXXXX";
        temp = mkdtemp(pattern);
        storage = temp + "/sd card";
        fs::create_directories(storage);
        useStorageRoot(storage);
        engine::setWallClockSource([] { return engine::WallTime{kPinnedSeconds, kPinnedMicroseconds}; });
    }
    void TearDown() override {
        // The Java side goes first, while the registry and the folder it works with are still
        // there.
        javaSide.reset();
        engine::setWallClockSource(nullptr);
        SystemFunctionManager::destroyInstance();
        JavaMethodRegistry::getInstance().reset();
        fs::remove_all(temp);
    }
    void useStorageRoot(const std::string& root) {
        // The old object must be gone before the new one is built. A plain assignment would
        // destroy it last, and its destruction, which takes its methods out of service, could hit
        // the new registrations.
        javaSide.reset();
        android::JavaSideSettings settings;
        settings.storageRoot = root;
        javaSide = std::make_unique<android::DesktopJavaSide>(settings);
    }
    /// A 40 × 30 picture: red on the left half, blue on the right.
    static engine::Image* picture() {
        std::vector<uint8_t> rgba(40 * 30 * 4);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                // Four bytes per pixel in rows of 40, so the pixel at column 35 of row 15 starts
                // at byte 2540.
                uint8_t* p = &rgba[size_t(y * 40 + x) * 4];
                p[0] = x < 20 ? 230 : 20;
                p[1] = 30;
                p[2] = x < 20 ? 20 : 220;
                p[3] = 255;
            }
        }
        auto* image = new engine::Image();
        EXPECT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), 40, 30));
        // The pool owns the picture from here on, so callers pass it along without releasing it.
        image->autorelease();
        return image;
    }
    /// Every file below the temporary folder.
    std::vector<std::string> filesWritten() const {
        // Covers the whole temporary folder and not just the storage root, so a file written
        // beside the root is noticed too.
        std::vector<std::string> out;
        for (const auto& entry : fs::recursive_directory_iterator(temp)) {
            if (entry.is_regular_file()) out.push_back(entry.path().string());
        }
        return out;
    }

    std::string temp;
    std::string storage;
    std::unique_ptr<android::DesktopJavaSide> javaSide;
    testing_support::LogCapture log;
};

TEST_F(ZBSystemFunctionTest, SaveToAlbumWritesADecodableJpegAndReportsBeforeReturning) {
    // An empty optional means that the callback never ran, which a plain bool could not tell apart
    // from a reported failure.
    std::optional<bool> reported;
    ZBSystemFunction().saveToAlbum(picture(), [&](bool ok) { reported = ok; }, "quillaby");
    ASSERT_TRUE(reported.has_value()) << "reported before returning";
    EXPECT_TRUE(*reported);

    const std::string path = storage + "/quillaby/" + kPinnedName;
    ASSERT_TRUE(fs::is_regular_file(path));
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GE(bytes.size(), 3u);
    // A JPEG stream begins with the bytes FF D8, so this catches another format saved under a .jpg
    // name.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    engine::Image decoded;
    ASSERT_TRUE(decoded.initWithImageData(bytes.data(), bytes.size()));
    EXPECT_EQ(decoded.getFileType(), engine::Image::Format::JPEG);
    EXPECT_EQ(decoded.getWidth(), 40);
    EXPECT_EQ(decoded.getHeight(), 30);
    // Both samples lie in the middle row, 15 columns or more from the colour border at column 20,
    // where compression smears the two halves. The limits below are loose for the same reason: red
    // goes in as 230 and has to come back above 180.
    const uint8_t* left = decoded.getData() + (15 * 40 + 5) * 4;
    const uint8_t* right = decoded.getData() + (15 * 40 + 35) * 4;
    EXPECT_GT(left[0], 180);
    EXPECT_LT(left[2], 80);
    EXPECT_GT(right[2], 180);
    EXPECT_LT(right[0], 80);
    // The picture is the one file there, with no temporary file left over.
    EXPECT_EQ(filesWritten().size(), 1u);
}

TEST_F(ZBSystemFunctionTest, SaveToAlbumIntoAnExistingFolderAndWithoutACallback) {
    fs::create_directories(storage + "/quillaby/share");
    // The callback is optional, so null must be accepted and the picture still saved.
    ZBSystemFunction().saveToAlbum(picture(), nullptr, "quillaby");
    EXPECT_TRUE(fs::is_regular_file(storage + "/quillaby/" + kPinnedName));
}

TEST_F(ZBSystemFunctionTest, SaveToAlbumReportsFalseAndWritesNothingWhenItCannotSave) {
    struct Case {
        const char* name;
        // A function and not a fixed string, because the roots depend on the temporary folder and
        // some cases first have to put a file in the way.
        std::function<std::string(const std::string& temp)> root;  // the storage root to report
        const char* folder;
        bool withPicture;
    };
    // The cases go from an unusable root through a blocked folder to folder names that would leave
    // the root, and end with a null picture.
    const Case cases[] = {
        {"no storage root", [](const std::string&) { return std::string(); }, "quillaby", true},
        {"a storage root that is not there", [](const std::string& t) { return t + "/unmounted"; }, "quillaby", true},
        {"a storage root that is a file",
         [](const std::string& t) {
             std::ofstream(t + "/plain file") << "x";
             return t + "/plain file";
         },
         "quillaby", true},
        {"a file where the folder should be",
         [](const std::string& t) {
             fs::create_directories(t + "/sd card");
             std::ofstream(t + "/sd card/quillaby") << "x";
             return t + "/sd card";
         },
         "quillaby", true},
        {"a storage root too long for a path",
         [](const std::string& t) { return t + "/" + std::string(5000, 'x'); }, "quillaby", true},
        {"a folder that climbs out", [](const std::string& t) { return t + "/sd card"; }, "../escaped", true},
        {"an absolute folder", [](const std::string& t) { return t + "/sd card"; }, "/tmp", true},
        {"no picture", [](const std::string& t) { return t + "/sd card"; }, "quillaby", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string root = c.root(temp);
        useStorageRoot(root);
        // Listed after the root function has run, so the files a case sets up for itself are not
        // mistaken for something the save wrote.
        const auto before = filesWritten();
        log.clear();
        std::optional<bool> reported;
        ZBSystemFunction().saveToAlbum(c.withPicture ? picture() : nullptr, [&](bool ok) { reported = ok; },
                                       c.folder);
        ASSERT_TRUE(reported.has_value());
        EXPECT_FALSE(*reported);
        EXPECT_EQ(filesWritten(), before);
        // Where the climbing folder name would have ended up: one level above the storage root.
        EXPECT_FALSE(fs::exists(temp + "/escaped"));
        // The reason may be logged by the save itself or by the folder helper it uses, so either
        // name will do.
        EXPECT_GE(log.count("saveToAlbum") + log.count("FileUtility"), 1);
    }
    std::optional<bool> reported;
    // An image object without pixels must be refused like a null one.
    engine::Image empty;
    ZBSystemFunction().saveToAlbum(&empty, [&](bool ok) { reported = ok; }, "quillaby");
    EXPECT_EQ(reported, std::optional<bool>(false));
}

TEST_F(ZBSystemFunctionTest, TheSystemFunctionsCallTheJavaObject) {
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* method;
        android::JavaArgs args;
    };
    // Each function must reach the Java method named in its row; rateUs, for one, goes to
    // "rating". The e-mail row names a file that does not exist, as what matters here is that the
    // three texts arrive unchanged and in order.
    const Case cases[] = {
        {"more games", [] { ZBSystemFunction().showMoreGame(); }, "showMoreGame", {}},
        {"rating", [] { ZBSystemFunction().rateUs(); }, "rating", {}},
        {"end of session", [] { ZBSystemFunction().endSession(); }, "endSession", {}},
        {"e-mail",
         [] { ZBSystemFunction().sendEmailAndFilePic("My cupcake", "Look!", "/nowhere/pic.png"); },
         "sendEmailAndFilePic",
         {std::string("My cupcake"), std::string("Look!"), std::string("/nowhere/pic.png")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the calls recorded so far, so the count of one belongs to this case alone.
        JavaMethodRegistry::getInstance().clearRecords();
        c.call();
        const auto calls = JavaMethodRegistry::getInstance().callsOf(android::java::kSystemFunctionClass, c.method);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].args, c.args);
    }
    EXPECT_EQ(ZBSystemFunction().getSDCardPath(), storage);
}

TEST_F(ZBSystemFunctionTest, WithoutTheJavaObjectEachFunctionIsLoggedAndSkipped) {
    // Destroying the object takes its methods away, so the calls below find nothing to answer
    // them.
    javaSide.reset();
    std::optional<bool> reported;
    ZBSystemFunction functions;
    functions.showMoreGame();
    functions.rateUs();
    functions.sendEmailAndFilePic("a", "b", "c");
    EXPECT_EQ(functions.getSDCardPath(), "");
    // Saving needs the storage path from Java. Without it the save must still run the callback,
    // with false, and write nothing.
    functions.saveToAlbum(picture(), [&](bool ok) { reported = ok; }, "quillaby");
    for (const char* method : {"showMoreGame", "rating", "sendEmailAndFilePic", "getSdCardPath"}) {
        // The log uses the Java method names, and the space after each one makes sure that the
        // whole name matched and not the start of a longer one.
        EXPECT_TRUE(log.contains(std::string(method) + " ")) << method;
    }
    EXPECT_EQ(reported, std::optional<bool>(false));
    EXPECT_TRUE(filesWritten().empty());
}

TEST_F(ZBSystemFunctionTest, TheFrameworksEndSessionStandInLogsAndEndsTheSession) {
    ZBSystemFunction().endSession();
    // The first line comes from the C++ function and the second from the Java side, so together
    // they show that the call went all the way through.
    EXPECT_TRUE(log.contains("ZBSystemFunction::endSession"));
    EXPECT_TRUE(log.contains("java side: end of session"));
}

TEST_F(ZBSystemFunctionTest, AnEmailCarriesTheSavedPictureAsItsAttachment) {
    ZBSystemFunction().saveToAlbum(picture(), nullptr, "quillaby");
    // Known in advance thanks to the pinned clock.
    const std::string picturePath = storage + "/quillaby/" + kPinnedName;
    ZBSystemFunction().sendEmailAndFilePic("My cupcake", "Look what I made!", picturePath);

    // The Java side writes the message to a file instead of sending it, and keeps the path of the
    // last one.
    const std::string eml = javaSide->getState().lastEmailPath;
    ASSERT_FALSE(eml.empty());
    std::ifstream in(eml, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    auto message = mime_reader::parseEntity(text);
    ASSERT_TRUE(message.has_value());
    const std::string boundary = mime_reader::parameter(message->headers["content-type"], "boundary");
    auto parts = mime_reader::splitMultipart(message->body, boundary);
    ASSERT_TRUE(parts.has_value());
    // One part is the text and the second, at index 1, is the attachment.
    ASSERT_EQ(parts->size(), 2u);
    auto attachment = mime_reader::decodeBase64((*parts)[1].body);
    ASSERT_TRUE(attachment.has_value());
    std::ifstream pic(picturePath, std::ios::binary);
    const std::vector<uint8_t> original((std::istreambuf_iterator<char>(pic)), {});
    // Compared byte by byte with the saved file, so the picture must be attached as it is and not
    // encoded again.
    EXPECT_EQ(*attachment, original);
}

TEST_F(ZBSystemFunctionTest, AnEmailWithABadFileIsALoggedFailure) {
    fs::create_directories(storage + "/a folder");
    const std::string huge = storage + "/huge.png";
    std::ofstream(huge).close();
    // The empty file is stretched to one byte over the limit, which tests the boundary without
    // writing that much data.
    fs::resize_file(huge, android::DesktopJavaSide::kMaxFileBytes + 1);
    // A missing file, a folder, a file that is too large and no path at all must each be logged
    // and give no message.
    const std::string paths[] = {storage + "/missing.png", storage + "/a folder", huge, ""};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        log.clear();
        ZBSystemFunction().sendEmailAndFilePic("My cupcake", "Look!", path);
        EXPECT_TRUE(log.contains("e-mail not written"));
    }
    // The outbox may have been created, but it must not hold a half-written message.
    EXPECT_FALSE(fs::exists(storage + "/outbox") && !fs::is_empty(storage + "/outbox"));
}

}  // namespace
