/*
 * Exercises the folder helpers, and the storage path asked of Java, on a real temporary tree. The
 * fixture builds a file, a folder and links to both before each test, and afterwards deletes the
 * tree and resets the singletons that tests may have changed. Most tests walk a table of cases and
 * pair each result with the captured log, because a failing call is expected to leave one line and
 * a successful one none. The removal tests also look at what lies outside the removed folder,
 * since a link must never lead the deletion there.
 */
#include "framework/FileUtility.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "android/JavaClassNames.h"
#include "android/jni/JavaMethodRegistry.h"
#include "engine/io/FileUtils.h"
#include "framework/SystemFunctionManager.h"
#include "tests/support/LogCapture.h"

namespace fs = std::filesystem;
using android::JavaMethodRegistry;
using android::JavaValue;

namespace {

/// A temporary folder with a file, a folder and links to both.
class FileUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is shared by the whole process, so a method left by an earlier test could
        // otherwise answer here.
        JavaMethodRegistry::getInstance().reset();
        // mkdtemp writes the generated name over the X characters, so the pattern has to be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/fileutility-XXXXXX";
        root = mkdtemp(pattern);
        write(root + "/file.png", "png bytes");
        fs::create_directories(root + "/folder with spaces/inner");
        write(root + "/folder with spaces/inner/deep.jpg", "jpg bytes");
        fs::create_symlink(root + "/file.png", root + "/link to file");
        fs::create_symlink(root + "/folder with spaces", root + "/link to folder");
    }
    void TearDown() override {
        fs::remove_all(root);
        SystemFunctionManager::destroyInstance();
        engine::FileUtils::destroyInstance();
        JavaMethodRegistry::getInstance().reset();
    }
    // The temporary stream is closed at the end of the statement, so the bytes are on disk when
    // this returns.
    static void write(const std::string& path, const std::string& bytes) { std::ofstream(path) << bytes; }

    std::string root;
    testing_support::LogCapture log;
};

TEST_F(FileUtilityTest, TheStoragePathIsWhatJavaReportsAndEmptyOtherwise) {
    struct Case {
        const char* name;
        bool registered;
        JavaValue answer;
        std::string expected;
    };
    const Case cases[] = {
        {"a folder", true, std::string("/storage/emulated/0"), "/storage/emulated/0"},
        {"an empty string", true, std::string(""), ""},
        {"a null string", true, JavaValue{}, ""},
        {"no Java method", false, JavaValue{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset the last case would still find the method registered by the case
        // before it.
        JavaMethodRegistry::getInstance().reset();
        if (c.registered) {
            // The lambda owns a copy of the answer and so does not depend on the table.
            JavaValue answer = c.answer;
            JavaMethodRegistry::getInstance().registerStaticMethod(
                android::java::kSystemFunctionClass, "getSdCardPath", "()Ljava/lang/String;",
                [answer](const android::JavaArgs&) { return answer; });
        }
        log.clear();
        EXPECT_EQ(FileUtility::getStoragePath(), c.expected);
        // A missing method is logged, while an empty or null answer from an existing one gives the
        // empty path silently.
        EXPECT_EQ(log.contains("getSdCardPath"), !c.registered);
    }
}

TEST_F(FileUtilityTest, CreateDirectoryMakesOneFolderOrFindsItThere) {
    struct Case {
        const char* name;
        std::string path;
        bool ok;
    };
    // Creation is one level deep, so a missing parent is a failure. A folder already there counts
    // as success, also when reached through a link, but a file of that name does not.
    const Case cases[] = {
        {"new", root + "/quillaby", true},
        {"existing", root + "/folder with spaces", true},
        {"existing through a link", root + "/link to folder", true},
        {"parent missing", root + "/missing/share", false},
        {"a file is in the way", root + "/file.png", false},
        {"under a file", root + "/file.png/share", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        EXPECT_EQ(FileUtility::createDirectory(c.path), c.ok);
        if (c.ok) {
            EXPECT_TRUE(fs::is_directory(c.path));
        }
        // Callers get just a bool, so each failure must leave exactly one line in the log.
        EXPECT_EQ(log.lines().size(), c.ok ? 0u : 1u);
    }
    // The refused call must not have replaced the file that was in the way.
    EXPECT_TRUE(fs::is_regular_file(root + "/file.png"));
    // Masked to the owner's bits, because the process umask may clear those of the group and
    // others.
    EXPECT_EQ((fs::status(root + "/quillaby").permissions() & fs::perms::owner_all), fs::perms::owner_all);
}

TEST_F(FileUtilityTest, RelativePathsLieInTheWritableFolder) {
    // Nothing has made this folder yet, and createDirectory alone refuses a missing parent. The
    // first call below therefore also shows that the writable folder exists by the time it is
    // needed.
    engine::FileUtils::getInstance()->setWritablePath(root + "/writable");
    EXPECT_TRUE(FileUtility::createDirectory("fav"));
    EXPECT_TRUE(fs::is_directory(root + "/writable/fav"));
    EXPECT_TRUE(FileUtility::is_dir("fav"));
    EXPECT_TRUE(FileUtility::removeDir("fav"));
    EXPECT_FALSE(fs::exists(root + "/writable/fav"));
}

TEST_F(FileUtilityTest, TellsFoldersFromFiles) {
    struct Case {
        const char* name;
        std::string path;
        bool dir;
        bool file;
    };
    // Links are judged by their target. The device row shows that is_file means a regular file,
    // not simply something that exists and is no folder.
    const Case cases[] = {
        {"folder", root + "/folder with spaces", true, false},
        {"file", root + "/file.png", false, true},
        {"link to a folder", root + "/link to folder", true, false},
        {"link to a file", root + "/link to file", false, true},
        {"missing", root + "/nothing.png", false, false},
        {"empty", "", false, false},
        {"device", "/dev/null", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileUtility::is_dir(c.path), c.dir);
        EXPECT_EQ(FileUtility::is_file(c.path), c.file);
    }
}

TEST_F(FileUtilityTest, GetFilePathJoinsWithOneSlash) {
    // Starts non-empty to show that the result replaces the old contents and is not appended.
    std::string buffer = "old contents";
    FileUtility::get_file_path("/sd/quillaby/fav/thumbnail", "123.png", buffer);
    EXPECT_EQ(buffer, "/sd/quillaby/fav/thumbnail/123.png");
}

TEST_F(FileUtilityTest, RemoveDirTakesAFileOrAWholeFolder) {
    EXPECT_TRUE(FileUtility::removeDir(root + "/file.png"));
    EXPECT_FALSE(fs::exists(root + "/file.png"));
    // The trailing slash must not stop the folder from being found.
    EXPECT_TRUE(FileUtility::removeDir(root + "/folder with spaces/"));
    EXPECT_FALSE(fs::exists(root + "/folder with spaces"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FileUtilityTest, RemoveDirNeverFollowsALinkOutOfTheFolder) {
    fs::create_directories(root + "/fav/thumbnail");
    write(root + "/fav/thumbnail/1.png", "x");
    // One link sits a level down and points to a folder, the other sits directly in the removed
    // folder and points to a file, so both kinds are met during the walk.
    fs::create_symlink(root + "/folder with spaces", root + "/fav/thumbnail/escape");
    fs::create_symlink(root + "/file.png", root + "/fav/escape.png");

    EXPECT_TRUE(FileUtility::removeDir(root + "/fav"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(root + "/fav")));
    EXPECT_TRUE(fs::exists(root + "/folder with spaces/inner/deep.jpg"));
    EXPECT_TRUE(fs::exists(root + "/file.png"));

    // A link named itself goes, its target stays.
    EXPECT_TRUE(FileUtility::removeDir(root + "/link to folder/"));
    // symlink_status looks at the link itself. A plain exists follows it and would also report
    // false for a link left behind with its target gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root + "/link to folder")));
    EXPECT_TRUE(fs::exists(root + "/folder with spaces/inner/deep.jpg"));
}

TEST_F(FileUtilityTest, RemoveDirFailsWithALogLineForWhatItCannotRemove) {
    // Both spellings of the file system root must be refused before anything is deleted; the file
    // checked at the end shows that nothing was.
    const std::string paths[] = {root + "/missing", "", "/", "//"};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        log.clear();
        EXPECT_FALSE(FileUtility::removeDir(path));
        EXPECT_EQ(log.lines().size(), 1u);
    }
    EXPECT_TRUE(fs::exists(root + "/file.png"));
}

TEST_F(FileUtilityTest, RemoveDirRefusesTreesDeeperThanItsLimit) {
    std::string deep = root + "/deep";
    fs::create_directories(deep);
    std::string at = deep;
    // Two levels more than the limit, so the tree is too deep whether or not the starting folder
    // is counted as a level. With a limit of 3 it would hold 5 nested folders.
    for (int i = 0; i < FileUtility::kMaxRemoveDepth + 2; ++i) {
        at += "/d";
        // Made one level at a time; create_directory returns true just for a folder that is new.
        ASSERT_TRUE(fs::create_directory(at));
    }
    EXPECT_FALSE(FileUtility::removeDir(deep));
    EXPECT_TRUE(log.contains("nested too deeply"));
}

}  // namespace
