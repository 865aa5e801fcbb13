/*
 * Runs the settings store against a real folder on disk and checks what a later opening of the
 * store reads back. Settings and FileUtils are process-wide instances, so the fixture drops both
 * around a test and points the writable path at a folder of its own. The tests write through one
 * instance, call relaunch() to have the file read again, and compare values, log lines and the
 * names left in the folder.
 */
#include "engine/io/Settings.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::FileUtils;
using engine::Settings;
using testing_support::LogCapture;
using testing_support::TempFolder;

// The writable path has to be set before a test first calls Settings::getInstance(), since the
// store reads its file from there. The tmp member goes after TearDown(), so both instances are
// gone before the folder is removed.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::destroyInstance();
        FileUtils::destroyInstance();
        FileUtils::getInstance()->setWritablePath(tmp / "writable");
    }
    void TearDown() override {
        Settings::destroyInstance();
        FileUtils::destroyInstance();
    }

    /// What a relaunch does: a new store reads the file again.
    static Settings* relaunch() {
        // A pointer from an earlier getInstance() is dead after this, so the tests assign the
        // result back to s.
        Settings::destroyInstance();
        return Settings::getInstance();
    }

    /// The names in the writable folder other than the settings file, sorted.
    std::vector<std::string> temporaries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(FileUtils::getInstance()->getWritablePath())) {
            std::string name = entry.path().filename().string();
            if (name != Settings::kFileName) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder tmp;
};

TEST_F(SettingsTest, AFreshStoreGivesTheDefaultsWithoutComplaint) {
    LogCapture log;
    Settings* s = Settings::getInstance();
    EXPECT_EQ(s->getFloatForKey("game_sound", 1.0f), 1.0f);
    EXPECT_EQ(s->getFloatForKey("game_music", 0.8f), 0.8f);
    EXPECT_EQ(s->getIntegerForKey("level", 3), 3);
    EXPECT_TRUE(s->getBoolForKey("first", true));
    EXPECT_EQ(s->getStringForKey("name", "guest"), "guest");
    EXPECT_FALSE(s->hasKey("game_sound"));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(s->getFilePath(), FileUtils::getInstance()->getWritablePath() + "settings.plist");
}

TEST_F(SettingsTest, ValuesRoundTripAcrossInstances) {
    Settings* s = Settings::getInstance();
    // The comparison after the relaunch is exact, so the saved text needs enough digits to give
    // back the same float.
    s->setFloatForKey("game_music", 0.35f);
    s->setIntegerForKey("unlocked", -12);
    s->setBoolForKey("rated", true);
    s->setBoolForKey("muted", false);
    // The ampersand and angle brackets are markup in an XML file and have to survive escaping and
    // parsing.
    s->setStringForKey("last cup", "ui/choose cup/incline.png & <more>");
    s->setIntegerForKey("overwritten", 1);
    s->setIntegerForKey("overwritten", 2);
    s->setStringForKey("removed", "x");
    s->deleteValueForKey("removed");

    s = relaunch();
    EXPECT_EQ(s->getFloatForKey("game_music", 0.8f), 0.35f);
    EXPECT_EQ(s->getIntegerForKey("unlocked"), -12);
    EXPECT_TRUE(s->getBoolForKey("rated"));
    // The default is the opposite of the stored value, so a lost key would show up as true.
    EXPECT_FALSE(s->getBoolForKey("muted", true));
    EXPECT_EQ(s->getStringForKey("last cup"), "ui/choose cup/incline.png & <more>");
    EXPECT_EQ(s->getIntegerForKey("overwritten"), 2);
    EXPECT_FALSE(s->hasKey("removed"));
    // A value stored as one kind reads as another.
    EXPECT_EQ(s->getFloatForKey("unlocked"), -12.0f);
    EXPECT_EQ(s->getStringForKey("overwritten"), "2");
}

TEST_F(SettingsTest, ACorruptFileIsLoggedOnceReadAsEmptyAndRepairedByTheNextWrite) {
    // An empty file, a text cut inside a closing tag, bytes that are no XML, and a well-formed
    // plist whose root is an array and not a dict. The second still shows 0.5 for game_music, yet
    // 0.8 is expected below, so nothing is salvaged from a broken file.
    const char* damaged[] = {"", "<plist><dict><key>game_music</key><real>0.5</re", "\xff\xfe garbage",
                             "<plist><array/></plist>"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // The store is closed before the file is overwritten, so the next getInstance() has to
        // read the damaged text.
        Settings::destroyInstance();
        tmp.write("writable/settings.plist", text);
        LogCapture log;
        Settings* s = Settings::getInstance();
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(s->getFloatForKey("game_music", 0.8f), 0.8f);
        s->setFloatForKey("game_music", 0.5f);
        log.clear();
        EXPECT_EQ(relaunch()->getFloatForKey("game_music", 0.8f), 0.5f);
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(SettingsTest, ALeftoverTemporaryFromAnInterruptedWriteLosesNothing) {
    Settings* s = Settings::getInstance();
    s->setFloatForKey("game_sound", 0.25f);
    s->setStringForKey("name", "Mia");
    // A write that died half-way leaves its temporary next to the real file;
    // the real file is still the last complete one.
    tmp.write("writable/.settings.plist.tmp.4242.0", "<plist><dict><key>game_sound</key><real>0.9");
    // Both leftovers are cut-off XML, and the first gives 0.9 for game_sound; reading it in place
    // of the real file would break the 0.25 check below.
    tmp.write("writable/settings.plist.tmp", "<plist><dict>");

    s = relaunch();
    EXPECT_EQ(s->getFloatForKey("game_sound"), 0.25f);
    EXPECT_EQ(s->getStringForKey("name"), "Mia");
    s->setIntegerForKey("stars", 5);
    s = relaunch();
    EXPECT_EQ(s->getIntegerForKey("stars"), 5);
    EXPECT_EQ(s->getStringForKey("name"), "Mia");
    // Every save replaced the file whole: it always parses.
    LogCapture log;
    EXPECT_EQ(FileUtils::getInstance()->getValueMapFromFile(s->getFilePath()).size(), 3u);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsTest, AWriterKilledMidSaveLeavesTheLastCompleteStore) {
    const int delaysMs[] = {3, 7, 11, 17, 23, 31, 41, 53};
    // A large payload makes a save take longer, which widens the span in which the kill can land
    // inside a write.
    const size_t kPayload = 100000;
    for (int delay : delaysMs) {
        SCOPED_TRACE(delay);
        // Each round starts without the last round's keys, so that a child killed
        // right after its first save cannot leave a newer payload from before.
        Settings::getInstance()->deleteValueForKey("counter");
        Settings::getInstance()->deleteValueForKey("payload");
        // The parent closes its store before the fork, so that parent and child each open their
        // own from the file.
        Settings::destroyInstance();
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves as fast as it can until it is killed, at any
            // point of a write.
            Settings* s = Settings::getInstance();
            // The loop has no exit, so the child cannot fall through into the parent's checks.
            for (int i = 1;; ++i) {
                s->setIntegerForKey("counter", i);
                s->setStringForKey("payload", std::to_string(i) + std::string(kPayload, 'x'));
            }
        }
        ::usleep(static_cast<useconds_t>(delay) * 1000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        LogCapture log;
        Settings* s = Settings::getInstance();
        EXPECT_TRUE(log.lines().empty());
        // -1 means that the child died before its first save; the payload check is then skipped.
        int counter = s->getIntegerForKey("counter", -1);
        std::string payload = s->getStringForKey("payload");
        if (counter > 0) {
            // Saved one key at a time: the payload is this round's or the last one's.
            int round = std::atoi(payload.c_str());
            // atoi() stops at the first x. A kill between the two saves of round 7 leaves counter
            // 7 and a payload that starts with 6. In round 1 the payload is still missing, and the
            // empty string gives 0, which is counter - 1.
            EXPECT_TRUE(round == counter || round == counter - 1) << counter << " vs " << round;
            if (round > 0) {
                EXPECT_EQ(payload.size(), std::to_string(round).size() + kPayload);
            }
        }
        s->setIntegerForKey("after", delay);
        EXPECT_EQ(relaunch()->getIntegerForKey("after"), delay);
        // The killed writer's temporary went when the store opened again.
        EXPECT_EQ(temporaries(), std::vector<std::string>{});
    }
}

TEST_F(SettingsTest, OpeningRemovesOnlyTheStaleTemporariesOfItsOwnFile) {
    // A child that exits at once and is reaped leaves a process id that no longer belongs to a
    // running process.
    pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    const std::string self = std::to_string(::getpid());
    const std::string live = std::to_string(::getppid());  // alive, and not this process
    // The first three names go: they carry the id of a dead process or of this one, and a numeric
    // suffix. The other five stay because the process is alive, the suffix is missing or not a
    // number, or the part before the id differs.
    for (const std::string& name :
         {".settings.plist.tmp." + dead + ".0", ".settings.plist.tmp." + dead + ".17", ".settings.plist.tmp." + self + ".3",
          ".settings.plist.tmp." + live + ".1", ".settings.plist.tmp." + dead, ".settings.plist.tmp." + dead + ".x",
          ".other.plist.tmp." + dead + ".0", "settings.plist.tmp." + dead + ".0"}) {
        tmp.write("writable/" + name, "<plist><dict>");
    }
    LogCapture log;
    Settings::getInstance()->setIntegerForKey("stars", 2);
    EXPECT_TRUE(log.lines().empty());
    std::vector<std::string> kept = {".other.plist.tmp." + dead + ".0", ".settings.plist.tmp." + dead,
                                     ".settings.plist.tmp." + dead + ".x", ".settings.plist.tmp." + live + ".1",
                                     "settings.plist.tmp." + dead + ".0"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(temporaries(), kept);
    EXPECT_EQ(relaunch()->getIntegerForKey("stars"), 2);
}

TEST_F(SettingsTest, TheFileOnDiskIsCompleteAfterEverySet) {
    Settings* s = Settings::getInstance();
    FileUtils* files = FileUtils::getInstance();
    for (int i = 0; i < 20; ++i) {
        s->setIntegerForKey("key " + std::to_string(i), i);
        // Reads the file without going through the store, so a value held just in memory would be
        // missed here.
        engine::ValueMap onDisk = files->getValueMapFromFile(s->getFilePath());
        ASSERT_EQ(onDisk.size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(onDisk["key " + std::to_string(i)].asInt(), i);
    }
    EXPECT_EQ(tmp.list("writable"), std::vector<std::string>{"settings.plist"});
}

TEST_F(SettingsTest, ASettingsFileThatIsAFolderIsLoggedWithItsPath) {
    const std::string path = FileUtils::getInstance()->getWritablePath() + Settings::kFileName;
    // create_directory() makes just the last part of the path, so the writable folder has to exist
    // by now.
    std::filesystem::create_directory(path);
    LogCapture log;
    Settings* s = Settings::getInstance();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Settings: '" + path +
                                                    "' is a directory, not a file; the settings start empty and "
                                                    "cannot be saved"});
    EXPECT_EQ(s->getIntegerForKey("stars", 4), 4);
}

}  // namespace
