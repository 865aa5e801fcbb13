/*
 * Checks GameData's static state: the share picture path, the order of the people and the values a
 * run starts with. The path tests steer newSharePath through two hooks, a registered Java method
 * that answers the storage root and a pinned wall clock, so the exact file name can be expected.
 * That call builds the name, makes the folders under the root and stores the path that
 * getSharePath then answers. The state is static and outlives each test, so TearDown puts it back
 * by hand.
 */
#include "game/data/GameData.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "android/JavaClassNames.h"
#include "android/jni/JavaMethodRegistry.h"
#include "engine/base/WallClock.h"
#include "framework/SystemFunctionManager.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;
using android::JavaMethodRegistry;

namespace {

/// A storage root with a space in its name, reported by the Java side, and
/// a pinned wall clock.
class GameDataTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        JavaMethodRegistry::getInstance().reset();
        // mkdtemp writes the chosen suffix over the X's, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/gamedata-XXXXXX";
        temp = mkdtemp(pattern);
        storage = temp + "/sd card";
        fs::create_directories(storage);
        reportStorageRoot(storage);
        pinClock(1767000000, 123456);
    }
    // SetUp does not touch the GameData members, so the test of the starting values depends on
    // this reset when it runs after the others.
    void TearDown() override {
        engine::setWallClockSource(nullptr);
        GameData::sharePath.clear();
        GameData::curentPeopleIndex.clear();
        GameData::adjustSprite.clear();
        GameData::ajustPeopleIndex = 1;
        SystemFunctionManager::destroyInstance();
        JavaMethodRegistry::getInstance().reset();
        fs::remove_all(temp);
        EngineFixture::TearDown();
    }
    // The lambda copies the root because the registered method is called after this function has
    // returned.
    static void reportStorageRoot(const std::string& root) {
        JavaMethodRegistry::getInstance().registerStaticMethod(
            android::java::kSystemFunctionClass, "getSdCardPath", "()Ljava/lang/String;",
            [root](const android::JavaArgs&) { return android::JavaValue(root); });
    }
    static void pinClock(int64_t seconds, int64_t microseconds) {
        engine::setWallClockSource([seconds, microseconds] { return engine::WallTime{seconds, microseconds}; });
    }

    std::string temp;
    std::string storage;
};

TEST_F(GameDataTest, StartsWithTheFirstCharacterAndNothingElse) {
    EXPECT_EQ(GameData::ajustPeopleIndex, 1);
    EXPECT_EQ(GameData::getSharePath(), "");
    EXPECT_TRUE(GameData::getPeopleIndex().empty());
    EXPECT_TRUE(GameData::adjustSprite.empty());
}

TEST_F(GameDataTest, ThePeopleOrderIsCopiedInAndOut) {
    std::vector<int> order = {1, 2, 3};
    GameData::setPeopleIndex(order);
    // Changing the caller's vector after the call shows that the stored order does not follow it.
    order[0] = 9;
    std::vector<int> read = GameData::getPeopleIndex();
    EXPECT_EQ(read, (std::vector<int>{1, 2, 3}));
    read[1] = 7;
    EXPECT_EQ(GameData::curentPeopleIndex, (std::vector<int>{1, 2, 3}));
}

struct ClockCase {
    const char* name;
    int64_t seconds;
    int64_t microseconds;
    std::string number;
};

TEST_F(GameDataTest, TheShareNameIsTheMillisecondCountWrappedToThirtyTwoBits) {
    // The name is seconds * 1000 + microseconds / 1000, cut to its low 32 bits and read as signed.
    // "now" gives 1767000000123; taking off 411 turns of 4294967296 leaves 1768441467.
    // 1700000000005 leaves 3487918085, which is above 2147483647 and so reads as -807049211.
    const ClockCase cases[] = {
        {"now", 1767000000, 123456, "1768441467"},
        {"the epoch", 0, 0, "0"},
        {"microseconds are cut to whole milliseconds", 0, 999999, "999"},
        {"the largest positive number", 2147483, 647999, "2147483647"},
        {"one more wraps to the smallest", 2147483, 648000, "-2147483648"},
        {"just below a full turn", 4294967, 295999, "-1"},
        {"a full turn", 4294967, 296000, "0"},
        {"an ordinary negative name", 1700000000, 5000, "-807049211"},
        {"before the epoch", -1, 0, "-1000"},
    };
    const std::string folder = storage + "/quillaby/share/";
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        pinClock(c.seconds, c.microseconds);
        const std::string path = GameData::newSharePath();
        EXPECT_EQ(path, folder + c.number + ".png");
        EXPECT_EQ(GameData::getSharePath(), path);
        EXPECT_EQ(GameData::sharePath, path);
    }
}

TEST_F(GameDataTest, TheFoldersAreMadeAndTheSameMillisecondNamesTheSameFile) {
    ASSERT_FALSE(fs::exists(storage + "/quillaby"));
    const std::string first = GameData::newSharePath();
    EXPECT_TRUE(fs::is_directory(storage + "/quillaby"));
    EXPECT_TRUE(fs::is_directory(storage + "/quillaby/share"));
    // Folders that exist already are fine, and the clock has not moved.
    const std::string second = GameData::newSharePath();
    EXPECT_EQ(second, first);
    // 124000 microseconds is millisecond 124 where SetUp pinned 123, so the name changes; 123999
    // would still give the first name.
    pinClock(1767000000, 124000);
    EXPECT_NE(GameData::newSharePath(), first);
}

TEST_F(GameDataTest, WithoutAStorageRootThePathStartsAtTheFileSystemRoot) {
    JavaMethodRegistry::getInstance().reset();
    reportStorageRoot("");
    // The machine may already have such a folder, so the state before the call is compared with
    // the state after it.
    const bool existedBefore = fs::exists("/quillaby");
    log.clear();
    EXPECT_EQ(GameData::newSharePath(), "/quillaby/share/1768441467.png");
    EXPECT_EQ(log.count("no storage root"), 1);
    // Nothing is made under "/".
    EXPECT_EQ(fs::exists("/quillaby"), existedBefore);

    // No Java method at all reads as no storage root too.
    JavaMethodRegistry::getInstance().reset();
    EXPECT_EQ(GameData::newSharePath(), "/quillaby/share/1768441467.png");
}

}  // namespace
