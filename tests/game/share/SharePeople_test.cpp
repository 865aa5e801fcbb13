/*
 * Runs the party picture's overlay on a live scene and checks what its album and e-mail buttons do
 * with the file named by GameData::sharePath. The fixture puts up the host screen first; open()
 * then lays the overlay on the scene, so the path and the picture are put in place before open().
 * The tests read the outcome from recorded dialogs, mails, log lines and folder contents, and the
 * last one from rendered pixels.
 */
#include "game/share/SharePeople.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/render/Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "game/data/GameData.h"
#include "tests/game/share/ShareFixture.h"
#include "tests/support/GLFixture.h"

using namespace engine;

namespace {

class SharePeopleTest : public share_test::ShareFixture {
protected:
    void SetUp() override {
        ShareFixture::SetUp();
        showHost();
    }
    // Returns null when create() fails, after running the same two frames, so each caller asserts
    // on the result before using it.
    SharePeople* open() {
        SharePeople* overlay = SharePeople::create();
        if (overlay) scene()->addChild(overlay, 200);
        step(2);
        return overlay;
    }
};

TEST_F(SharePeopleTest, AMissingPartyPictureLeavesTheWindowEmptyTheAlbumSaysItCannotSaveAndStillMails) {
    struct Case {
        const char* what;
        std::string path;
        std::function<void(const std::string&)> arrange;
    };
    const Case cases[] = {
        {"no share path yet", "", [](const std::string&) {}},
        {"a file that was never written", storage + "/quillaby/share/404.png", [](const std::string&) {}},
        {"a file that does not decode", storage + "/broken.png",
         [](const std::string& p) { std::ofstream(p) << "not a picture"; }},
    };
    // The recorded mails pile up over the rounds while the dialogs are closed in each, so the
    // count must read 1, 2, 3 and sent.back() is the mail of the current round.
    size_t mails = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange(c.path);
        GameData::sharePath = c.path;
        SharePeople* overlay = open();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->getBackground(), nullptr);
        EXPECT_TRUE(overlay->getPictureClip()->getChildren().empty());

        tapWidget(overlay->getUiRoot(), "album_btn_album");
        step();
        EXPECT_TRUE(filesIn(albumFolder()).empty());
        EXPECT_EQ(dialogs(), std::vector<std::string>{kNotSaved});
        EXPECT_FALSE(overlay->isSaving());
        EXPECT_TRUE(inputOn());
        closeDialogs();

        tapWidget(overlay->getUiRoot(), "album_btn_email");
        step();
        const auto sent = emails();
        ASSERT_EQ(sent.size(), ++mails);
        EXPECT_EQ(sent.back(), (android::JavaArgs{std::string(kSubject), std::string(kBody), c.path}));
        EXPECT_TRUE(log.contains("SharePeople: e-mail with the party picture")) << c.what;
        overlay->removeFromParent();
    }
}

TEST_F(SharePeopleTest, EveryMailSendsTheSavedPartyPicture) {
    const std::string path = GameData::newSharePath();
    writePicture(path, 300, 300, Color4B(40, 160, 220, 255));
    SharePeople* overlay = open();
    ASSERT_NE(overlay, nullptr);
    for (int i = 0; i < 2; ++i) {
        tapWidget(overlay->getUiRoot(), "album_btn_email");
        step();
    }
    const auto sent = emails();
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& args : sent) EXPECT_EQ(args, (android::JavaArgs{std::string(kSubject), std::string(kBody), path}));
    EXPECT_EQ(filesIn(storage + "/outbox").size(), 2u) << "the Java side wrote both mails";
    // The folder still holds the one file after two mails: sending reuses the saved picture and
    // writes no copy beside it.
    EXPECT_EQ(filesIn(storage + "/quillaby/share"), std::vector<std::string>{path});
}

/// The party picture shows only inside its window, over the dimmed screen.
/// Set CUPCAKE_SHOTS to a folder to keep the pictures.
TEST_F(SharePeopleTest, ShowsThePartyPictureInItsWindowOnly) {
    testing_support::GLHarness gl(640, 960);
    ASSERT_TRUE(gl.ok());
    writePicture(GameData::newSharePath(), 600, 700, Color4B(250, 140, 30, 255));
    SharePeople* overlay = open();
    ASSERT_NE(overlay, nullptr);
    advance(0.5);
    testing_support::Pixels screen = gl.renderScenePixels();
    const char* keep = std::getenv("CUPCAKE_SHOTS");
    EXPECT_TRUE(gl.renderer()->saveScreenshot((keep ? std::string(keep) + "/" : writable) + "share-people.png"));
    ASSERT_FALSE(screen.empty());
    // Rows count from the top: design y 500 is row 460.
    const Color4B inside = screen.at(320, 460);
    EXPECT_GT(inside.r, 200);
    EXPECT_LT(inside.b, 80);
    // The window spans x 90 to 549 and design y 254 to 749. The four points lie just beyond it: 80
    // is 10 to the left, 560 is 11 to the right, row 720 is design y 240, 14 below, and row 200 is
    // design y 760, 11 above.
    for (auto [x, y] : {std::pair{80, 460}, std::pair{560, 460}, std::pair{320, 960 - 240}, std::pair{320, 960 - 760}}) {
        SCOPED_TRACE(::testing::Message() << x << "," << y);
        const Color4B outside = screen.at(x, y);
        EXPECT_FALSE(outside.r > 200 && outside.b < 80) << "the picture shows outside its window";
    }
}

}  // namespace
