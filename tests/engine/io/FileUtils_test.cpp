/*
 * Exercises engine::FileUtils against real files in a temporary folder: path lookup, reading,
 * atomic writing, folder handling, plist parsing and writing, and clean-up of leftover
 * temporaries. The fixture gives each test a fresh singleton whose writable folder lies inside
 * that temporary folder, so relative writes land there and search paths set by one test do not
 * reach the next. Failures are mostly checked twice, by the returned value and by the number of
 * lines a LogCapture holds, so a capture has to be created or cleared before the calls it counts.
 */
#include "engine/io/FileUtils.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <atomic>
#include <filesystem>
#include <thread>
#include <string>
#include <vector>

#include "tests/engine/io/TempFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/GoneProcess.h"

namespace {

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using testing_support::LogCapture;
using testing_support::TempFolder;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Dropping any existing instance first means a test starts without the search paths or
        // writable folder that an earlier one set.
        FileUtils::destroyInstance();
        files = FileUtils::getInstance();
        files->setWritablePath(tmp / "writable");
    }
    // Runs before the fixture's members are destroyed, so the singleton goes while tmp still
    // exists.
    void TearDown() override { FileUtils::destroyInstance(); }

    TempFolder tmp;
    // Borrowed from the singleton, so the fixture never deletes it. The pointer belongs to the
    // instance fetched in SetUp; a test that calls destroyInstance() must fetch the new one
    // itself.
    FileUtils* files = nullptr;
};

TEST_F(FileUtilsTest, ReadsAnAssetWithSpacesInItsPathThroughTheAssetRoot) {
    std::string file = tmp.write("assets/ui/choose cup/incline.png", "cup bytes");
    files->setSearchPaths({tmp / "assets"});

    // The root was given without a trailing slash and is expected back with one, so that a
    // relative name can simply be appended.
    EXPECT_EQ(files->getSearchPaths().front(), tmp / "assets/");
    EXPECT_EQ(files->fullPathForFilename("ui/choose cup/incline.png"), file);
    EXPECT_TRUE(files->isFileExist("ui/choose cup/incline.png"));
    EXPECT_TRUE(files->isDirectoryExist("ui/choose cup"));
    std::vector<uint8_t> data = files->getDataFromFile("ui/choose cup/incline.png");
    EXPECT_EQ(std::string(data.begin(), data.end()), "cup bytes");
    EXPECT_EQ(files->getStringFromFile("ui/choose cup/incline.png"), "cup bytes");
}

TEST_F(FileUtilsTest, ResolvesNamesInSearchPathOrder) {
    tmp.write("first/both.txt", "1");
    tmp.write("second/both.txt", "2");
    tmp.write("second/only second.txt", "2");
    tmp.write("front/both.txt", "f");
    std::string absolute = tmp.write("elsewhere/abs.txt", "a");
    files->setSearchPaths({tmp / "first", tmp / "second"});
    // The true flag puts the folder at the front, so the order searched is front, first, second.
    // That is why both.txt, present in all three, resolves to the copy in front, while "only
    // second.txt" falls through to the last.
    files->addSearchPath(tmp / "front", true);
    files->addSearchPath(tmp / "first");  // a duplicate changes nothing

    struct Case {
        std::string name;
        std::string expected;
    };
    // An empty expected string means "not found". An absolute name skips the search paths: abs.txt
    // lies in none of them yet resolves to itself, and an absolute name with no file behind it
    // gives an empty string rather than being returned unchanged.
    const Case cases[] = {
        {"both.txt", tmp / "front/both.txt"},
        {"only second.txt", tmp / "second/only second.txt"},
        {"missing.txt", ""},
        {"", ""},
        {absolute, absolute},
        {tmp / "elsewhere/missing.txt", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files->fullPathForFilename(c.name), c.expected);
        EXPECT_EQ(files->isFileExist(c.name), !c.expected.empty());
    }
    // Files and folders are looked up separately. "sub dir" exists under second, so the directory
    // query finds it, but the file queries must not accept it; "sub dir/x" shows the reverse.
    tmp.write("second/sub dir/x", "");
    EXPECT_EQ(files->fullPathForFilename("sub dir"), "");
    EXPECT_FALSE(files->isFileExist("sub dir"));
    EXPECT_TRUE(files->isDirectoryExist("sub dir"));
    EXPECT_TRUE(files->isDirectoryExist(tmp / "second/sub dir"));
    EXPECT_FALSE(files->isDirectoryExist("sub dir/x"));
}

TEST_F(FileUtilsTest, AMissingFileReadsEmptyWithOneLogLineAndAnEmptyFileWithNone) {
    tmp.write("assets/empty.bin", "");
    files->setSearchPaths({tmp / "assets"});
    LogCapture log;

    EXPECT_TRUE(files->getDataFromFile("no such file.bin").empty());
    EXPECT_EQ(log.count("no such file.bin"), 1);
    EXPECT_EQ(files->getStringFromFile("no such file.bin"), "");
    // One line for each of the two failed reads; the string version must not log a second time on
    // top of the read beneath it.
    EXPECT_EQ(log.lines().size(), 2u);

    log.clear();
    // Filled beforehand so that the empty file has to clear the vector. If readFile only appended
    // or returned early, the three old bytes would remain and look like file contents.
    std::vector<uint8_t> data{1, 2, 3};
    EXPECT_TRUE(files->readFile("empty.bin", data));
    EXPECT_TRUE(data.empty());
    EXPECT_FALSE(files->readFile("missing.bin", data));
    // Only the missing file adds a line. An empty file is a successful read, so true with no bytes
    // and false are different answers.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(FileUtilsTest, TheWritableFolderAlwaysEndsWithASlashAndExists) {
    // Covers a path without a slash, one that already has it, and one whose parent folders do not
    // exist yet. The second would show a doubled slash if one were added blindly.
    const std::string given[] = {tmp / "w one", tmp / "w two/", tmp / "nested/deeper/w three"};
    for (const std::string& g : given) {
        SCOPED_TRACE(g);
        files->setWritablePath(g);
        std::string w = files->getWritablePath();
        ASSERT_FALSE(w.empty());
        EXPECT_EQ(w.back(), '/');
        EXPECT_EQ(w.find("//"), std::string::npos);
        EXPECT_TRUE(files->isDirectoryExist(w));
        // Code builds file names by appending to it.
        EXPECT_TRUE(files->writeStringToFile("face", w + "myHead1.png"));
        EXPECT_TRUE(files->isFileExist(w + "myHead1.png"));
    }
}

TEST_F(FileUtilsTest, TheDefaultWritableFolderFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, because changing the environment may invalidate the pointer getenv
    // returned.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", (tmp / "xdg data").c_str(), 1);
    // The folder is expected to come from the environment, so a new instance is needed that has
    // had no setWritablePath call. The path is fetched while the variable is still set, and the
    // variable is restored before any check runs.
    FileUtils::destroyInstance();
    std::string w = FileUtils::getInstance()->getWritablePath();
    if (old) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(w, tmp / "xdg data/cupcake/writable/");
    EXPECT_TRUE(std::filesystem::is_directory(w));
}

TEST_F(FileUtilsTest, WritesReplaceTheFileAtomicallyAndLeaveNoTemporaries) {
    // A relative name is written under the writable folder; the next read uses the full path to
    // prove it. The second write then goes to that same file by its full path.
    ASSERT_TRUE(files->writeStringToFile("old contents", "note.txt"));
    std::string full = files->getWritablePath() + "note.txt";
    EXPECT_EQ(files->getStringFromFile(full), "old contents");
    // Includes 0 and 255 so that treating the data as text, or stopping at a zero byte, would
    // change the result.
    std::vector<uint8_t> bytes{0, 1, 2, 255};
    ASSERT_TRUE(files->writeDataToFile(bytes, full));
    EXPECT_EQ(files->getDataFromFile(full), bytes);
    // The folder listing must hold the target alone; a temporary left by either write would appear
    // here as a second name.
    EXPECT_EQ(tmp.list("writable"), std::vector<std::string>{"note.txt"});
}

TEST_F(FileUtilsTest, ReadersNeverSeeAHalfWrittenFileWhileOthersWrite) {
    const std::string path = files->getWritablePath() + "shared picture.png";
    // Each writer's payload is one byte value repeated, so a torn file shows
    // as a mix of values or a short length.
    const size_t kSize = 256 * 1024;
    // The file must exist before the reader starts, because a failed read is counted as torn too.
    ASSERT_TRUE(files->writeDataToFile(std::vector<uint8_t>(kSize, 1), path));
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!done) {
            std::vector<uint8_t> data;
            // The order of the tests matters: the size is compared before data[0] is touched, so
            // an empty or short read never indexes past the end. For a full read, the count of the
            // first byte must equal 262144, or two payloads were mixed.
            if (!files->readFile(path, data) || data.size() != kSize ||
                std::count(data.begin(), data.end(), data[0]) != static_cast<long>(kSize)) {
                ++torn;
            }
        }
    });
    std::vector<std::thread> writers;
    for (uint8_t w = 2; w < 6; ++w) {
        // w is captured by value because the loop changes it while the threads run. Four writers
        // use the bytes 2 to 5, ten writes each, all to the one path.
        writers.emplace_back([&, w] {
            for (int i = 0; i < 10; ++i) EXPECT_TRUE(files->writeDataToFile(std::vector<uint8_t>(kSize, w), path));
        });
    }
    for (auto& t : writers) t.join();
    // Set only after every writer has joined, so the reader keeps checking for as long as writes
    // can happen. Joining the reader before torn is read makes the count final.
    done = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(tmp.list("writable"), std::vector<std::string>{"shared picture.png"});
}

TEST_F(FileUtilsTest, AFailedWriteIsLoggedOnceAndLeavesNothingBehind) {
    LogCapture log;
    // Writing does not create missing parent folders, unlike setWritablePath and createDirectory;
    // the check below makes sure the attempt left no folder either.
    EXPECT_FALSE(files->writeStringToFile("x", tmp / "no such folder/file.txt"));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(tmp / "no such folder"));

    log.clear();
    ASSERT_TRUE(files->createDirectory("a folder"));
    EXPECT_FALSE(files->writeStringToFile("x", "a folder"));  // a folder is in the way
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(files->getWritablePath() + "a folder"));
    // Here the parent folder exists, so a temporary could have been created before the write
    // failed. The listing proves it was removed again.
    EXPECT_EQ(tmp.list("writable"), std::vector<std::string>{"a folder"});
}

TEST_F(FileUtilsTest, RemoveFileDeletesOnceAndReportsTheSecondTime) {
    std::string w = files->getWritablePath();
    ASSERT_TRUE(files->writeStringToFile("face", w + "myHead1.png"));
    LogCapture log;
    EXPECT_TRUE(files->removeFile(w + "myHead1.png"));
    EXPECT_FALSE(files->isFileExist(w + "myHead1.png"));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(files->removeFile(w + "myHead1.png"));
    // removeFile refuses a folder, even one that exists, so a path that lost its file name cannot
    // take the whole writable folder with it. This and the repeated removal log one line each.
    EXPECT_FALSE(files->removeFile(w));
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(files->isDirectoryExist(w));
}

TEST_F(FileUtilsTest, CreateDirectoryMakesEveryLevelAndAcceptsAnExistingFolder) {
    std::string target = tmp / "made/with space/deep";
    EXPECT_TRUE(files->createDirectory(target));
    EXPECT_TRUE(std::filesystem::is_directory(target));
    // An existing folder counts as success, with or without a trailing slash, so callers can ask
    // for a folder without checking first.
    EXPECT_TRUE(files->createDirectory(target + "/"));
    // A relative folder is created under the writable folder, not under the process's working
    // directory.
    EXPECT_TRUE(files->createDirectory("relative/inside"));
    EXPECT_TRUE(std::filesystem::is_directory(files->getWritablePath() + "relative/inside"));

    tmp.write("blocked", "a file");
    LogCapture log;
    // "blocked" is a plain file, so no folder can be made beneath it.
    EXPECT_FALSE(files->createDirectory(tmp / "blocked/sub"));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(FileUtilsTest, RemoveDirectoryDeletesATreeButNotWhatALinkPointsAt) {
    tmp.write("keep/precious.txt", "keep me");
    tmp.write("storage/outbox/mail one.eml", "x");
    tmp.write("storage/outbox/deeper/two.png", "y");
    // The link sits inside the tree being deleted and points outside it. Removal must delete the
    // link itself; following it would destroy keep/precious.txt.
    std::filesystem::create_directory_symlink(tmp / "keep", tmp / "storage/link to keep");
    EXPECT_TRUE(files->removeDirectory(tmp / "storage/"));
    EXPECT_FALSE(std::filesystem::exists(tmp / "storage"));
    EXPECT_TRUE(std::filesystem::exists(tmp / "keep/precious.txt"));
    EXPECT_TRUE(files->removeDirectory(tmp / "storage"));  // already gone
    std::string single = tmp.write("single.txt", "z");
    // A plain file is accepted as well and is simply removed.
    EXPECT_TRUE(files->removeDirectory(single));
    EXPECT_FALSE(std::filesystem::exists(single));
    LogCapture log;
    // The refusal has to come before anything is deleted, since this names the real root of the
    // machine running the test.
    EXPECT_FALSE(files->removeDirectory("/"));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(FileUtilsTest, ListDirectoryNamesEveryEntryOnce) {
    tmp.write("assets/pics/a.png", "");
    tmp.write("assets/pics/b c.png", "");
    tmp.write("assets/pics/sub/d.png", "");
    files->setSearchPaths({tmp / "assets"});
    std::vector<std::string> names = files->listDirectory("pics");
    // Sorted because directory order is up to the file system. The result also shows that listing
    // goes one level deep: "sub" is named, but the d.png inside it is not.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.png", "b c.png", "sub"}));
    EXPECT_EQ(files->listDirectory(tmp / "assets/pics/sub"), std::vector<std::string>{"d.png"});
    LogCapture log;
    EXPECT_TRUE(files->listDirectory("no such folder").empty());
    EXPECT_EQ(log.lines().size(), 1u);
}

// Holds 15 top-level keys, a number the tests below repeat, so adding a key here means changing
// those counts too.
constexpr const char* kEveryKind = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>name</key><string>Strawberry &amp; cream &lt;3</string>
    <key>empty</key><string/>
    <key>spaced</key><string>  two  spaces  </string>
    <key>count</key><integer>42</integer>
    <key>negative</key><integer>-7</integer>
    <key>huge</key><integer>12345678901</integer>
    <key>ratio</key><real>0.75</real>
    <key>exponent</key><real>-1.5e3</real>
    <key>yes</key><true/>
    <key>no</key><false/>
    <key>when</key><date>2026-12-27T10:00:00Z</date>
    <key>blob</key><data>
        aGVs
        bG8=
    </data>
    <key>key with spaces</key><string>ui/choose cup/incline.png</string>
    <key>list</key>
    <array>
        <integer>1</integer>
        <string>two</string>
        <dict>
            <key>inner</key><array><real>3.5</real><true/></array>
        </dict>
        <array/>
    </array>
    <key>nested</key>
    <dict>
        <key>deeper</key><dict><key>leaf</key><string>ok</string></dict>
        <key>none</key><dict/>
    </dict>
</dict>
</plist>
)";

TEST_F(FileUtilsTest, ANestedPlistOfEveryValueKindParses) {
    std::string path = tmp.write("assets/catalogue one.plist", kEveryKind);
    LogCapture log;
    // Not const because the checks use operator[], which inserts an absent key. The size is
    // asserted first, and the final comparison needs m to be unchanged.
    ValueMap m = files->getValueMapFromFile(path);
    EXPECT_TRUE(log.lines().empty());
    ASSERT_EQ(m.size(), 15u);

    EXPECT_EQ(m["name"], Value("Strawberry & cream <3"));
    EXPECT_EQ(m["empty"], Value(""));
    EXPECT_EQ(m["spaced"], Value("  two  spaces  "));
    EXPECT_EQ(m["count"], Value(42));
    EXPECT_EQ(m["negative"], Value(-7));
    // 12345678901 is above the 32-bit limit of 2147483647, so it is compared as a double, which
    // holds whole numbers of this size exactly.
    EXPECT_EQ(m["huge"].asDouble(), 12345678901.0);
    EXPECT_EQ(m["ratio"], Value(0.75));
    EXPECT_EQ(m["exponent"], Value(-1500.0));
    EXPECT_EQ(m["yes"], Value(true));
    EXPECT_EQ(m["no"], Value(false));
    EXPECT_EQ(m["when"], Value("2026-12-27T10:00:00Z"));
    // Data stays as base64 text and is not decoded; only the line breaks and indentation between
    // "aGVs" and "bG8=" are dropped. The string under "spaced", by contrast, keeps all its blanks.
    EXPECT_EQ(m["blob"], Value("aGVsbG8="));
    EXPECT_EQ(m["key with spaces"].asString(), "ui/choose cup/incline.png");

    const ValueVector& list = m["list"].asValueVector();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], Value(1));
    EXPECT_EQ(list[1], Value("two"));
    const ValueVector& inner = list[2].asValueMap().at("inner").asValueVector();
    ASSERT_EQ(inner.size(), 2u);
    EXPECT_EQ(inner[0], Value(3.5));
    EXPECT_EQ(inner[1], Value(true));
    // The type is checked as well as the emptiness, so an empty array cannot pass as an empty
    // string or a null value. The empty dict under "none" is treated the same way.
    EXPECT_EQ(list[3].getType(), Value::Type::VECTOR);
    EXPECT_TRUE(list[3].asValueVector().empty());

    const ValueMap& nested = m["nested"].asValueMap();
    EXPECT_EQ(nested.at("deeper").asValueMap().at("leaf"), Value("ok"));
    EXPECT_EQ(nested.at("none").getType(), Value::Type::MAP);

    // The same text in memory gives the same map.
    EXPECT_EQ(files->getValueMapFromData(kEveryKind, std::strlen(kEveryKind)), m);
}

TEST_F(FileUtilsTest, RelativePlistNamesResolveThroughTheSearchPaths) {
    tmp.write("assets/data/choose cup.plist", kEveryKind);
    files->setSearchPaths({tmp / "assets"});
    EXPECT_EQ(files->getValueMapFromFile("data/choose cup.plist").size(), 15u);
}

// Builds arrays nested depth levels deep: a depth of 2 gives
// <plist><array><array></array></array></plist>.
std::string deepPlist(int depth) {
    std::string s = "<plist>";
    for (int i = 0; i < depth; ++i) s += "<array>";
    for (int i = 0; i < depth; ++i) s += "</array>";
    return s + "</plist>";
}

TEST_F(FileUtilsTest, ABadPlistGivesAnEmptyMapAndExactlyOneLogLine) {
    std::string good = kEveryKind;
    struct Case {
        const char* what;
        std::string text;  // "\x01" means: no file at all
    };
    // Some entries are well-formed XML but not a valid plist, such as a key with no value. The
    // last one passes its length, 14, explicitly because it contains a zero byte that would
    // otherwise end the string early.
    const Case cases[] = {
        {"missing", "\x01"},
        {"zero bytes", ""},
        {"not xml", "catalogue: 3 cups, 2 flavours"},
        {"truncated in a tag", good.substr(0, good.size() / 2)},
        {"truncated after the dict", good.substr(0, good.find("</plist>"))},
        {"mismatched tags", "<plist><dict><key>a</key><string>b</integer></dict></plist>"},
        {"array on top", "<plist><array><integer>1</integer></array></plist>"},
        {"no plist element", "<dict><key>a</key><string>b</string></dict>"},
        {"empty plist element", "<plist></plist>"},
        {"key without value", "<plist><dict><key>a</key></dict></plist>"},
        {"value without key", "<plist><dict><string>b</string></dict></plist>"},
        {"bad integer", "<plist><dict><key>a</key><integer>12cups</integer></dict></plist>"},
        {"empty integer", "<plist><dict><key>a</key><integer></integer></dict></plist>"},
        {"bad real", "<plist><dict><key>a</key><real>zero point five</real></dict></plist>"},
        {"not a number", "<plist><dict><key>a</key><real>nan</real></dict></plist>"},
        {"infinite real", "<plist><dict><key>a</key><real>-inf</real></dict></plist>"},
        {"unknown element", "<plist><dict><key>a</key><colour>red</colour></dict></plist>"},
        {"absurdly deep", deepPlist(FileUtils::kMaxPlistDepth + 10)},
        {"binary noise", std::string("bplist00\xd1\x01\x02\x00\xff\xfe", 14)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file name carries the case's label, so the log check at the end proves that the line
        // names this case's file and not merely some file.
        std::string path = tmp / (std::string("bad ") + c.what + ".plist");
        if (c.text != "\x01") tmp.write(std::string("bad ") + c.what + ".plist", c.text);
        // Created inside the loop and after the file is written, so each case starts from zero
        // lines.
        LogCapture log;
        EXPECT_TRUE(files->getValueMapFromFile(path).empty());
        // ASSERT rather than EXPECT, because lines()[0] is read next and needs an entry to exist.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(path), std::string::npos) << log.lines()[0];
    }
}

TEST_F(FileUtilsTest, AnArrayPlistReadsAsAVectorAndADictDoesNot) {
    std::string array = tmp.write("list.plist", "<plist><array><string>a</string><integer>2</integer></array></plist>");
    std::string dict = tmp.write("dict.plist", kEveryKind);
    ValueVector v = files->getValueVectorFromFile(array);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0], Value("a"));
    EXPECT_EQ(v[1], Value(2));
    LogCapture log;
    // The file is a valid plist, but its top element is a dict, so asking for a vector gives an
    // empty one and a log line, just as the missing file does.
    EXPECT_TRUE(files->getValueVectorFromFile(dict).empty());
    EXPECT_TRUE(files->getValueVectorFromFile(tmp / "missing.plist").empty());
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(FileUtilsTest, AWrittenPlistReadsBackTheSameValues) {
    ValueMap inner{{"leaf", Value("ok")}, {"empty list", Value(ValueVector{})}};
    // The "text" entry is the hard one. A conforming XML parser turns a literal \r\n into \n, and
    // XML 1.0 does not allow character 1, so the writer and the reader must agree on how to carry
    // both. The second special case is a key that itself needs escaping.
    ValueMap m{
        {"text", Value("a <b> & \"c\"\r\n\ttab é \x01")},
        {"empty", Value("")},
        {"int", Value(-12)},
        {"float", Value(0.8f)},
        {"double", Value(0.1)},
        {"true", Value(true)},
        {"false", Value(false)},
        {"list", Value(ValueVector{Value(1), Value("two"), Value(ValueMap{{"x", Value(3)}})})},
        {"map", Value(inner)},
        {"key <&> with spaces", Value("v")},
    };
    std::string path = tmp / "written plist.plist";
    ASSERT_TRUE(files->writeValueMapToFile(m, path));
    LogCapture log;
    ValueMap back = files->getValueMapFromFile(path);
    EXPECT_TRUE(log.lines().empty());
    ASSERT_EQ(back.size(), m.size());
    for (const auto& [key, value] : m) {
        SCOPED_TRACE(key);
        // Checked before back[key], which would otherwise insert a default value for a lost key.
        ASSERT_EQ(back.count(key), 1u);
        // 0.8f is about 0.800000012 as a double, so the file needs enough digits for the value to
        // narrow back to the same float.
        if (value.getType() == Value::Type::FLOAT) {
            // Reals read back as doubles; the float survives the trip exactly.
            EXPECT_EQ(back[key].asFloat(), value.asFloat());
        } else {
            EXPECT_EQ(back[key], value);
        }
    }
    ValueVector top{Value(1.25), Value("x")};
    ASSERT_TRUE(files->writeValueVectorToFile(top, tmp / "top.plist"));
    EXPECT_EQ(files->getValueVectorFromFile(tmp / "top.plist"), top);
}

TEST_F(FileUtilsTest, StaleTemporariesOfAnyFileAreRemovedAndOnlyThose) {
    const pid_t gone = testing_support::goneProcessId();
    // The id must be positive, because a name carrying process id 0 is among those expected to
    // stay.
    ASSERT_GT(gone, 0);
    const std::string dead = std::to_string(gone);
    const std::string self = std::to_string(::getpid());
    const std::string live = std::to_string(::getppid());  // alive, and not this process
    const std::string folder = tmp / "saves";
    // A temporary is named dot, file name, ".tmp.", process id, dot, number. It goes when its
    // process is dead or is this one. In ".a.tmp.b.png.tmp." the file name itself contains
    // ".tmp.", so the name has to be split at the last occurrence.
    const std::vector<std::string> removed = {".myHead1.png.tmp." + dead + ".0", ".1767225613983.jpg.tmp." + dead + ".12",
                                              ".mail_1_2.eml.tmp." + self + ".3", ".a.tmp.b.png.tmp." + dead + ".2"};
    // Each name misses one condition, in order: an ordinary file, a live owner, an empty file
    // name, no number, a number that is not digits, process id 0, and no leading dot.
    std::vector<std::string> kept = {"myHead1.png",
                                     ".myHead2.png.tmp." + live + ".1",
                                     ".tmp." + dead + ".0",
                                     ".x.png.tmp." + dead,
                                     ".x.png.tmp." + dead + ".y",
                                     ".x.png.tmp.0.1",
                                     "x.png.tmp." + dead + ".0"};
    for (const std::string& name : removed) tmp.write("saves/" + name, "part");
    for (const std::string& name : kept) tmp.write("saves/" + name, "kept");
    // Only files: a folder or a link with such a name is no writer's temporary.
    std::filesystem::create_directory(folder + "/.folder.tmp." + dead + ".0");
    // The link leads to a regular file, so the check must look at the link itself and not at what
    // it points to.
    std::filesystem::create_symlink(folder + "/myHead1.png", folder + "/.link.tmp." + dead + ".0");
    kept.push_back(".folder.tmp." + dead + ".0");
    kept.push_back(".link.tmp." + dead + ".0");
    std::sort(kept.begin(), kept.end());
    LogCapture log;
    files->removeStaleTemporaries(folder);
    // A folder that does not exist is nothing to clean, so it must not log.
    files->removeStaleTemporaries(tmp / "no such folder");
    EXPECT_TRUE(log.lines().empty());
    std::vector<std::string> left = tmp.list("saves");
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, kept);

    // Given a file's name, only that file's temporaries go.
    tmp.write("saves/.a.png.tmp." + dead + ".0", "part");
    tmp.write("saves/.b.png.tmp." + dead + ".0", "part");
    // Both temporaries belong to the dead process, so only the file name given here decides which
    // one goes.
    files->removeStaleTemporaries(folder, "a.png");
    left = tmp.list("saves");
    EXPECT_EQ(std::count(left.begin(), left.end(), ".a.png.tmp." + dead + ".0"), 0);
    EXPECT_EQ(std::count(left.begin(), left.end(), ".b.png.tmp." + dead + ".0"), 1);
}

TEST_F(FileUtilsTest, AFolderOrAFifoReadAsAFileSaysWhatItIs) {
    const std::string folder = tmp / "a folder";
    std::filesystem::create_directory(folder);
    const std::string fifo = tmp / "a fifo";
    // Opening a FIFO for reading normally blocks until a writer appears. None ever does here, so
    // readFile must recognise the FIFO without waiting on it, or the test would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string loop = tmp / "loop";
    // A link that points to itself can never be resolved; the system reports that as too many
    // levels of symbolic links, the text expected below.
    std::filesystem::create_symlink(loop, loop);
    struct Case {
        std::string path;
        std::string line;
    };
    const Case cases[] = {
        {folder, "FileUtils: cannot read '" + folder + "': it is a directory, not a file"},
        {fifo, "FileUtils: cannot read '" + fifo + "': it is a FIFO, not a file"},
        {loop, "FileUtils: cannot read '" + loop + "': Too many levels of symbolic links"},
        {tmp / "missing.png", "FileUtils: file not found: '" + tmp / "missing.png" + "'"},
        {"", "FileUtils: cannot read a file with no name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        std::vector<uint8_t> data;
        EXPECT_FALSE(files->readFile(c.path, data));
        // Comparing the whole list checks the wording and also that exactly one line was logged.
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
    }
}

}  // namespace
