#include <gtest/gtest.h>

#include <memory>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "tests/engine/armature/ArmatureFixture.h"
#include "tests/support/GLFixture.h"

using namespace engine;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

// Three squares centred on one point: the bone's own 8 × 8 red display, a
// child bone behind it (z −1, 16 × 16 green) and one at z 0 (4 × 4 blue), which
// belongs in front of its parent's display.
constexpr const char* kStackJson = R"({"version": 1, "armatures": [{"name": "stack", "bones": [
    {"name": "mid", "displays": [{"type": "image", "image": "red.png"}]},
    {"name": "behind", "parent": "mid", "z": -1, "displays": [{"type": "image", "image": "green.png"}]},
    {"name": "front", "parent": "mid", "z": 0, "displays": [{"type": "image", "image": "blue.png"}]}]}]})";

class ArmatureDrawing : public testing_support::ArmatureFixture {
protected:
    void SetUp() override {
        ArmatureFixture::SetUp();
        gl = std::make_unique<testing_support::GLHarness>(32, 32);
        ASSERT_TRUE(gl->ok());
        writePng("red.png", 8, 8, kRed);
        writePng("green.png", 16, 16, kGreen);
        writePng("blue.png", 4, 4, kBlue);
        folder.write("stack.ExportJson", kStackJson);
        ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("stack.ExportJson"));
    }
    void TearDown() override {
        gl.reset();
        ArmatureFixture::TearDown();
    }
    /// (center, ring at 3 points, ring at 6 points) of the armature drawn at (16, 16).
    std::vector<Color4B> probe(Armature* a) {
        a->setPosition(16.0f, 16.0f);
        testing_support::Pixels px = gl->renderNodePixels(a, 32, 32);
        if (px.empty()) return {};
        return {px.at(16, 16), px.at(19, 16), px.at(22, 16)};
    }
    std::unique_ptr<testing_support::GLHarness> gl;
};

TEST_F(ArmatureDrawing, ABoneDrawsItsDisplayBetweenItsChildBones) {
    Armature* a = Armature::create("stack");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(probe(a), (std::vector<Color4B>{kBlue, kRed, kGreen}));
    Bone* mid = a->getBone("mid");
    mid->changeDisplayWithIndex(-1, true);
    EXPECT_EQ(probe(a), (std::vector<Color4B>{kBlue, kGreen, kGreen}));
    // Shown again, the display is a newer child than the blue bone and still goes behind it.
    mid->changeDisplayWithIndex(0, true);
    EXPECT_EQ(probe(a), (std::vector<Color4B>{kBlue, kRed, kGreen}));
    a->getBone("front")->setVisible(false);
    EXPECT_EQ(probe(a)[0], kRed);
}

TEST_F(ArmatureDrawing, ABoneTakesTouchesLikeAnyNodeOnStage) {
    Scene* scene = Scene::create();
    runScene(scene);
    Armature* a = Armature::create("stack");
    ASSERT_NE(a, nullptr);
    scene->addChild(a);
    Bone* front = a->getBone("front");
    int began = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++began;
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, front);
    tap(100.0f, 100.0f);
    EXPECT_EQ(began, 1);
    EXPECT_TRUE(front->isRunning());
}

}  // namespace
