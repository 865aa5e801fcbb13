/*
 * Feeds armature files to the shared ArmatureDataManager and checks what can be built from them
 * with Armature::create, and what reached the log. The manager is one instance for the whole
 * process, so a test registers a file first, then creates by armature name, and the log is cleared
 * before a load whose lines are counted. Small JSON texts written by the tests cover rejected
 * files, partly broken ones and very deep skeletons. A second fixture loads generated assets from
 * disk and is skipped when they are not there.
 */
#include "engine/armature/ArmatureDataManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"
#include "engine/armature/Skin.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "tests/engine/armature/ArmatureFixture.h"

using namespace engine;
using testing_support::ArmatureFixture;

namespace {

using ArmatureDataManagerTest = ArmatureFixture;

// One rejected file: text is the complete file content, and name becomes part of the test's name,
// so it must be unique and hold only letters, digits or underscores.
struct MalformedCase {
    const char* name;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MalformedCase; without it a failure would print the struct's raw bytes.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class MalformedArmatureFile : public ArmatureFixture, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedArmatureFile, GivesOneLogLineAndNoArmature) {
    folder.write("bad.ExportJson", GetParam().text);
    log.clear();
    EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo("bad.ExportJson"));
    // Taken with the next check, this means the single line logged is the one that names the file.
    EXPECT_EQ(log.count("bad.ExportJson"), 1);
    EXPECT_EQ(log.lines().size(), 1u);
    // Several of the texts do describe an armature called "bad", as WrongVersion does, so a null
    // here shows that a refused file registered nothing.
    EXPECT_EQ(Armature::create("bad"), nullptr);
}

// The cases go from text cut off in the middle, through valid JSON with the wrong root, version or
// key ("armature" for "armatures"), to a file of zero length.
const MalformedCase kMalformed[] = {
    {"NotJson", R"({"version": 1, "armatures": [{"name": "bad", "bones": [)"},
    {"RootNotAnObject", R"([{"name": "bad"}])"},
    {"WrongVersion", R"({"version": 2, "armatures": [{"name": "bad", "bones": []}]})"},
    {"NoVersion", R"({"armatures": [{"name": "bad", "bones": []}]})"},
    {"NoArmatures", R"({"version": 1, "armature": [{"name": "bad", "bones": []}]})"},
    {"ArmaturesNotAnArray", R"({"version": 1, "armatures": {"name": "bad"}})"},
    {"Empty", ""},
};
INSTANTIATE_TEST_SUITE_P(ArmatureDataManager, MalformedArmatureFile, ::testing::ValuesIn(kMalformed),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArmatureDataManagerTest, AMissingFileFailsWithOneLogLine) {
    log.clear();
    EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo("nowhere/none.ExportJson"));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.count("nowhere/none.ExportJson"), 1);
}

TEST_F(ArmatureDataManagerTest, BrokenPartsAreDroppedAndTheRestLoads) {
    // Of the five bones, root and ok survive: orphan names a parent that does not exist,
    // orphanChild falls with it, and the fourth has no name. Of the two movements, "go" has
    // duration 0 and is dropped, while "fine" stays although two of its three key frames are bad.
    folder.write("partial.ExportJson", R"({"version": 1, "armatures": [{"name": "partial", "bones": [
        {"name": "root", "displays": [{"type": "image", "image": "parts/missing.png"}]},
        {"name": "orphan", "parent": "ghost"},
        {"name": "orphanChild", "parent": "orphan"},
        {"parent": "root"},
        {"name": "ok", "parent": "root", "x": "not a number", "z": 2}]}],
      "animations": [{"armature": "partial", "movements": [
        {"name": "go", "duration": 0},
        {"name": "fine", "duration": 4, "bones": [{"name": "ok", "frames": [{"frame": 3}, {"frame": 2}, {"frame": 9}]}]}]}]})");
    log.clear();
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("partial.ExportJson"));
    EXPECT_EQ(log.count("orphan"), 1);       // one line for the bone and its child
    EXPECT_EQ(log.count("no name"), 1);
    EXPECT_EQ(log.count("\"go\""), 1);
    EXPECT_EQ(log.count("key frame"), 2);    // 2 is out of order, 9 beyond the duration
    Armature* a = Armature::create("partial");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getBones().size(), 2u);
    EXPECT_EQ(a->getBone("orphanChild"), nullptr);
    EXPECT_EQ(a->getBone("ok")->getPositionX(), 0.0f);  // a wrong type counts as absent
    // The bad x does not cost the bone its other fields: z is still read.
    EXPECT_EQ(a->getBone("ok")->getLocalZOrder(), 2);
    // A missing picture gives an empty skin that draws nothing.
    auto* skin = dynamic_cast<Skin*>(a->getBone("root")->getDisplayRenderNode());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->getContentSize().width, 0.0f);
    EXPECT_EQ(a->getAnimation()->getMovementNames(), std::vector<std::string>{"fine"});
}

TEST_F(ArmatureDataManagerTest, BonesDeeperThanTheLimitAreDroppedWithTheirChildren) {
    // A chain of 100000 bones (each the parent of the next), one child hanging
    // off a bone past the limit and one off the deepest kept bone.
    std::string bones = R"({"name": "b0"})";
    // Starts at 1 because b0, the root, is already in the string, which also lets each piece begin
    // with a comma.
    for (int i = 1; i < 100000; ++i) {
        bones += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": "b)" + std::to_string(i - 1) + "\"}";
    }
    bones += R"(, {"name": "late", "parent": "b70"}, {"name": "last", "parent": "b62"})";
    folder.write("deep.ExportJson", R"({"version": 1, "armatures": [{"name": "deep", "bones": [)" + bones + "]}]}");
    log.clear();
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("deep.ExportJson"));
    // One line covers the whole cut, b64 to b99999 and "late", so a huge bad file cannot flood the
    // log.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.count("nested deeper than 64 levels"), 1);
    Armature* a = Armature::create("deep");
    ASSERT_NE(a, nullptr);
    // b0 is level 1, so b63 is level 64 and the last one kept. "last" hangs off b62 at level 63,
    // which puts it at level 64 too, giving 64 + 1 bones.
    EXPECT_EQ(a->getBones().size(), 65u);  // b0 … b63 and "last"
    EXPECT_NE(a->getBone("b63"), nullptr);
    EXPECT_EQ(a->getBone("b64"), nullptr);
    EXPECT_EQ(a->getBone("late"), nullptr);
    ASSERT_NE(a->getBone("last"), nullptr);
    EXPECT_EQ(a->getBone("last")->getParent(), a->getBone("b62"));
    // On stage, the recursive walks of the scene graph stay within the limit.
    Scene* scene = Scene::create();
    scene->addChild(a);
    runScene(scene);
    a->setOpacity(128);
    step();
}

TEST_F(ArmatureDataManagerTest, RemovingAFileForgetsItsNamesButNotLiveArmatures) {
    auto* manager = ArmatureDataManager::getInstance();
    Armature* a = Armature::create("hero");
    ASSERT_NE(a, nullptr);
    // Holds the armature while it has no parent; the matching release comes after addChild, when
    // the scene has its own reference.
    a->retain();
    manager->removeArmatureFileInfo("hero.ExportJson");
    EXPECT_FALSE(manager->isFileRegistered("hero.ExportJson"));
    EXPECT_EQ(Armature::create("hero"), nullptr);
    // The armature made before keeps its skeleton and movements.
    Scene* scene = Scene::create();
    runScene(scene);
    scene->addChild(a);
    a->release();
    a->getAnimation()->play("wave", 0);
    step(12);
    EXPECT_NEAR(a->getBone("arm")->getRotation(), 90.0f, 1e-3f);
    // Removing a file that was never added must do no harm, and the removed one can be registered
    // again.
    manager->removeArmatureFileInfo("never-added.ExportJson");
    EXPECT_TRUE(manager->addArmatureFileInfo("hero.ExportJson"));
    EXPECT_NE(Armature::create("hero"), nullptr);
}

// The characters and the logo that the asset generator writes.
class GeneratedArmatures : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* env = std::getenv("CUPCAKE_ASSETS");
        assets = env ? env : "";
        // This one file stands for the whole generated set. GTEST_SKIP returns from SetUp, yet
        // TearDown still runs, so the base SetUp has to come before it.
        if (assets.empty() || !std::filesystem::exists(assets + "/npc1/NewAnimation1.ExportJson")) {
            GTEST_SKIP() << "no generated armatures under $CUPCAKE_ASSETS (run build/bin/assetgen --out build/assets)";
        }
        // Starts from an empty manager, so that names registered earlier cannot satisfy these
        // tests.
        ArmatureDataManager::destroyInstance();
        FileUtils::getInstance()->setSearchPaths({assets});
    }
    void TearDown() override {
        ArmatureDataManager::destroyInstance();
        EngineFixture::TearDown();
        // Drops the search path set in SetUp, so later tests do not look in the assets folder.
        FileUtils::destroyInstance();
    }
    std::string assets;
};

TEST_F(GeneratedArmatures, TheCharactersHaveTheFaceAndButtonBonesAndTheirMovements) {
    // A failed ASSERT leaves the whole test, so the characters after it go unchecked; the trace
    // tells which one failed.
    for (int n = 1; n <= 3; ++n) {
        const std::string name = "NewAnimation" + std::to_string(n);
        SCOPED_TRACE(name);
        log.clear();
        ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("npc" + std::to_string(n) + "/" + name +
                                                                            ".ExportJson"));
        Armature* a = Armature::create(name);
        ASSERT_NE(a, nullptr);
        // front() is evaluated only when the check fails, that is, when there is a line to show.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        Bone* face = a->getBone("face_1");
        Bone* btn = a->getBone("btn");
        ASSERT_TRUE(face && btn);
        EXPECT_FALSE(face->getChildBones().empty());
        EXPECT_NE(dynamic_cast<Skin*>(face->getDisplayRenderNode()), nullptr);
        EXPECT_NE(dynamic_cast<Skin*>(btn->getDisplayRenderNode()), nullptr);
        std::vector<std::string> names = a->getAnimation()->getMovementNames();
        for (const char* m : {"1_s", "2", "3", "4", "5"}) {
            // The order of the names is free and extra movements are allowed.
            EXPECT_NE(std::find(names.begin(), names.end(), m), names.end()) << m;
        }
        EXPECT_GT(a->getContentSize().width, 0.0f);
        EXPECT_GT(a->getContentSize().height, 0.0f);
    }
}

TEST_F(GeneratedArmatures, TheLogoCompletesItsFirstMovement) {
    Scene* scene = Scene::create();
    runScene(scene);
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("bwick/bwick.ExportJson"));
    Armature* logo = Armature::create("bwick");
    ASSERT_NE(logo, nullptr);
    scene->addChild(logo);
    int completes = 0;
    // Set before playing so that no event is missed; completes is captured by reference and must
    // outlive the frames run below.
    logo->getAnimation()->setMovementEventCallFunc([&](Armature*, MovementEventType t, const std::string&) {
        if (t == MovementEventType::COMPLETE) ++completes;
    });
    logo->getAnimation()->playWithIndex(0);
    advance(10.0);
    // Zero would mean the movement never finished in that time, more than one that it reported its
    // end repeatedly.
    EXPECT_EQ(completes, 1);
}

}  // namespace
