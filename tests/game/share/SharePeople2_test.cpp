/*
 * Drives the group-picture share overlay on top of a host screen: its layout, its effect on the
 * idle prompt, the picture it renders and the mail it sends. Each test opens the overlay through
 * the fixture, which attaches it to the host and runs two frames before anything is checked. Tests
 * that need pixels or a written picture create a GL harness before opening it; the others run
 * without a renderer. Mail results are read from the recorded Java calls and from the share folder
 * on disk.
 */
#include "game/share/SharePeople2.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>

#include "engine/armature/Bone.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "framework/EventPromotLayer.h"
#include "framework/RWVisibleRect.h"
#include "game/data/GameData.h"
#include "game/widgets/KZ_Model.h"
#include "tests/game/share/ShareFixture.h"
#include "tests/support/GLFixture.h"

using namespace engine;
using namespaceRW::RWVisibleRect;

namespace {

class SharePeople2Test : public share_test::ShareFixture {
protected:
    // Characters are registered before an overlay can be opened, and a failure here keeps the test
    // body from running. showHost() sets the host pointer that open() relies on.
    void SetUp() override {
        ShareFixture::SetUp();
        ASSERT_TRUE(registerCharacters());
        showHost();
    }
    // Gives null when creation fails, so callers assert on the result. The host keeps the overlay
    // alive; the pointer must not be used once the overlay has been removed.
    SharePeople2* open() {
        SharePeople2* overlay = SharePeople2::create();
        if (overlay) host->addChild(overlay, 1);
        step(2);
        return overlay;
    }
    // Keeps the order of the group layer's child list, which the layout test uses to match each
    // index to its expected place.
    static std::vector<KZ_Model*> characters(SharePeople2* overlay) {
        std::vector<KZ_Model*> out;
        for (Node* n : overlay->getGroupLayer()->getChildren())
            if (auto* m = dynamic_cast<KZ_Model*>(n)) out.push_back(m);
        return out;
    }
    // True when all child bones of the face show display 0; one bone with another display is
    // enough for false. A face without child bones also counts as drawn.
    static bool drawnFaceShown(const KZ_Model* m) {
        for (Bone* part : m->getFace()->getChildBones())
            if (part->getDisplayIndex() != 0) return false;
        return true;
    }
    std::vector<std::string> sharePictures() const { return filesIn(storage + "/quillaby/share"); }
};

TEST_F(SharePeople2Test, GroupsTheBackdropAndTheThreeCharactersWearingTheFacesThatExist) {
    // Just the second head file exists, and it is written before the overlay is built, so the
    // second character should wear it while the other two keep their drawn faces.
    writePicture(writable + "myHead2.png", 240, 280, Color4B(200, 40, 40, 255));
    SharePeople2* overlay = open();
    ASSERT_NE(overlay, nullptr);
    const Vec2 centre = RWVisibleRect::getCenterOfScene();
    Sprite* backdrop = overlay->getBackground();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getParent(), overlay->getGroupLayer());
    EXPECT_EQ(backdrop->getPosition(), centre + Vec2(0, 60));
    EXPECT_FLOAT_EQ(backdrop->getScale(), 0.85f);
    EXPECT_EQ(overlay->getGroupLayer()->getParent(), static_cast<Node*>(overlay->getClip()));

    const std::vector<KZ_Model*> people = characters(overlay);
    ASSERT_EQ(people.size(), 3u);
    // Places are relative to the scene centre. With a centre of (320, 480) they are (320, 400),
    // (440, 375) and (200, 375); z order 4 puts the middle character in front of its neighbours at
    // 3.
    const struct {
        Vec2 place;
        int z;
        bool wearsHead;
    } expected[3] = {{centre - Vec2(0, 80), 4, false}, {centre + Vec2(120, -105), 3, true},
                     {centre - Vec2(120, 105), 3, false}};
    for (int i = 0; i < 3; ++i) {
        // Counting from 1 makes a failure message agree with the number in the head's file name.
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(people[i]->getPosition(), expected[i].place);
        EXPECT_EQ(people[i]->getLocalZOrder(), expected[i].z);
        EXPECT_FLOAT_EQ(people[i]->getScale(), 0.5f);
        EXPECT_FALSE(people[i]->isEnable());
        EXPECT_EQ(drawnFaceShown(people[i]), !expected[i].wearsHead);
    }
}

TEST_F(SharePeople2Test, SilencesTheIdlePromptBelowWhileUp) {
    int prompts = 0;
    EventPromotLayer* below = EventPromotLayer::create();
    below->setCallbakc([&] { ++prompts; });
    // At z order 900 this layer is above the overlay's 1, so its silence cannot be explained by
    // being covered.
    host->addChild(below, 900);
    step();
    SharePeople2* overlay = open();
    ASSERT_NE(overlay, nullptr);
    // Twelve seconds is twice the wait that is enough to bring a prompt after the overlay has
    // gone, so zero here is not just a wait that was too short.
    advance(12.0);
    EXPECT_EQ(prompts, 0);
    overlay->removeFromParent();
    advance(6.0);
    EXPECT_GT(prompts, 0);
}

/// The group picture is what the window shows, whatever lies outside it.
/// Set CUPCAKE_SHOTS to a folder to keep the pictures.
TEST_F(SharePeople2Test, TheGroupPictureIsTheWindowAt464By510) {
    testing_support::GLHarness gl(640, 960);
    ASSERT_TRUE(gl.ok());
    writePicture(writable + "myHead1.png", 240, 280, Color4B(250, 210, 170, 255));
    SharePeople2* overlay = open();
    ASSERT_NE(overlay, nullptr);
    advance(0.5);
    // The screen is read before getImage() draws the group separately, giving an independent
    // reference for the comparison.
    testing_support::Pixels screen = gl.renderScenePixels();
    const char* keep = std::getenv("CUPCAKE_SHOTS");
    // Without the variable the pictures go to the fixture's writable folder, so the saving calls
    // run either way.
    const std::string folder = keep ? std::string(keep) + "/" : writable;
    EXPECT_TRUE(gl.renderer()->saveScreenshot(folder + "share-people2.png"));

    RenderTexture* picture = overlay->getImage();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPixelsWide(), 464);
    EXPECT_EQ(picture->getPixelsHigh(), 510);
    // Drawing the picture must leave the group layer at the origin, or the overlay on screen would
    // appear shifted afterwards.
    EXPECT_EQ(overlay->getGroupLayer()->getPosition(), Vec2(0, 0));
    picture->saveToFile(folder + "share-people2-picture.png");
    Image* image = picture->newImage();
    ASSERT_NE(image, nullptr);
    ASSERT_FALSE(screen.empty());
    // Design (85, 250) is the picture's lower-left corner: rows 200..709 of the screen.
    int differing = 0;
    // Every third pixel in both directions gives 170 × 155 = 26350 samples. The limit of 100 below
    // therefore allows under 0.4 percent to differ, enough for a few edge pixels but not for a
    // shifted picture.
    for (int y = 0; y < 510; y += 3) {
        for (int x = 0; x < 464; x += 3) {
            const uint8_t* p = image->getData() + (size_t(y) * 464 + x) * 4;
            // The screen's row 0 is at the top: 960 - 250 - 510 = 200 is the window's first row,
            // and column 85 its left edge.
            const Color4B s = screen.at(85 + x, 200 + y);
            if (std::abs(p[0] - s.r) > 8 || std::abs(p[1] - s.g) > 8 || std::abs(p[2] - s.b) > 8) ++differing;
            EXPECT_EQ(p[3], 255) << "the backdrop covers the window";
        }
    }
    EXPECT_LT(differing, 100) << "the picture is what the window shows";
    image->release();
}

TEST_F(SharePeople2Test, EveryMailWritesAndSendsANewPicture) {
    testing_support::GLHarness gl(640, 960);
    ASSERT_TRUE(gl.ok());
    SharePeople2* overlay = open();
    ASSERT_NE(overlay, nullptr);
    // Two taps on the same open overlay show that a second mail renders and writes again instead
    // of reusing the first file.
    for (int i = 0; i < 2; ++i) {
        tapWidget(overlay->getUiRoot(), "album_btn_email");
        step();
    }
    const std::vector<std::string> files = sharePictures();
    ASSERT_EQ(files.size(), 2u);
    const auto sent = emails();
    ASSERT_EQ(sent.size(), 2u);
    std::set<std::string> mailed;
    for (const auto& args : sent) {
        ASSERT_EQ(args.size(), 3u);
        EXPECT_EQ(args[0], android::JavaValue(std::string(kSubject)));
        EXPECT_EQ(args[1], android::JavaValue(std::string(kBody)));
        mailed.insert(std::get<std::string>(args[2]));
    }
    // Comparing sets catches a file mailed twice: the set would then hold one path against two
    // files on disk.
    EXPECT_EQ(mailed, std::set<std::string>(files.begin(), files.end()));
    // The shared path in the game data follows the latest mail, not the first.
    EXPECT_EQ(std::get<std::string>(sent.back()[2]), GameData::getSharePath());
    for (const std::string& f : files) {
        auto* image = new Image();
        ASSERT_TRUE(image->initWithImageFile(f));
        EXPECT_EQ(image->getWidth(), 464);
        EXPECT_EQ(image->getHeight(), 510);
        EXPECT_FALSE(image->hasAlpha());
        image->release();
    }
    EXPECT_EQ(filesIn(storage + "/outbox").size(), 2u);
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(SharePeople2Test, APictureThatCannotBeWrittenIsNotMailed) {
    // Without a storage root, and without a renderer to draw the picture.
    for (bool withRenderer : {true, false}) {
        SCOPED_TRACE(withRenderer ? "no storage root" : "no renderer");
        // Declared inside the loop so that the harness is destroyed at the end of the first round;
        // the second round then really has no renderer.
        std::unique_ptr<testing_support::GLHarness> gl;
        if (withRenderer) {
            gl = std::make_unique<testing_support::GLHarness>(640, 960);
            ASSERT_TRUE(gl->ok());
            useStorageRoot("");
        }
        SharePeople2* overlay = open();
        ASSERT_NE(overlay, nullptr);
        tapWidget(overlay->getUiRoot(), "album_btn_email");
        step();
        // The record covers the whole test, so it must still be empty in the second round.
        EXPECT_TRUE(emails().empty());
        EXPECT_EQ(dialogs(), std::vector<std::string>{kNotSaved});
        EXPECT_TRUE(log.contains("no e-mail"));
        // The first round's dialog has to go, or the second round would find two messages where it
        // expects one.
        closeDialogs();
        overlay->removeFromParent();
        step();
        // The root is restored so that in the second round the missing renderer is the sole reason
        // for the failure.
        useStorageRoot(storage);
    }
}

}  // namespace
