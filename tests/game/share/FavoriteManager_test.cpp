/*
 * Runs the favourites store against real files under the fixture's storage folder: listing picture
 * paths, saving a layer through a mask, and saving a reduced render texture. The saving tests set
 * up a GL harness first, call the store, then load the written file back from disk to check its
 * size or pixels. Both saving forms are also tried with an empty storage root, where they must
 * return false.
 */
#include "game/share/FavoriteManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "android/desktop/DesktopJavaSide.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/image/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "tests/support/GLFixture.h"
#include "tests/support/GameFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// A colour layer that remembers the scale it was drawn at.
class ScaleProbe : public ColorLayer {
public:
    // The probe is autoreleased, so a parent has to retain it if it is to outlive the current
    // pool.
    static ScaleProbe* create() {
        auto* p = new ScaleProbe();
        p->initWithColor(Color4B(220, 30, 30, 255), 640, 1136);
        p->autorelease();
        return p;
    }
    using Node::visit;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override {
        // The scale is noted during the draw because the store sets it back before returning; a
        // later getScale() would show just the restored value. One entry per visit also lets a
        // test count the draws.
        drawnScales.push_back(getScale());
        ColorLayer::visit(renderer, parentToWorld);
    }
    std::vector<float> drawnScales;
};

class FavoriteManagerTest : public testing_support::GameFixture {
protected:
    std::string thumbnails() const { return storage + "/quillaby/fav/thumbnail"; }
    // The error_code overload turns a missing folder into an empty list instead of an exception.
    // Entries come in no fixed order, so a test with several files has to sort them.
    std::vector<std::string> saved() const {
        std::vector<std::string> out;
        std::error_code error;
        for (const auto& e : fs::directory_iterator(thumbnails(), error)) out.push_back(e.path().string());
        return out;
    }
    // Changes one field of a copy and writes the whole settings back, so the other settings
    // survive. The fixture's own storage path stays as it was, and thumbnails() still names the
    // real folder.
    void withoutStorageRoot() {
        android::JavaSideSettings settings = javaSide->getSettings();
        settings.storageRoot = "";
        javaSide->setSettings(settings);
    }
    /// A 640 × 1136 visible size, as on a tall phone.
    static void tallScreen() {
        GLView* view = GLView::create("My Game");
        view->setFrameSize(640, 1136);
        view->setDesignResolutionSize(640, 1136, ResolutionPolicy::NO_BORDER);
        Director::getInstance()->setOpenGLView(view);
    }
    FavoriteManager* store() { return FavoriteManager::getInstace(); }
};

TEST_F(FavoriteManagerTest, ListsThePngAndJpgFilesOnlyWithFullPaths) {
    const std::string dir = thumbnails();
    // A directory with a picture's name must not be listed. This call also creates the thumbnail
    // folder that the files below are written into.
    fs::create_directories(dir + "/old.png");
    // The rejected names each probe one rule: 2.JPG the letter case, png the missing dot, a.jpeg
    // the longer extension. The content is a single letter, so listing goes by name and not by
    // decoding.
    for (const char* name : {"1.png", "2.JPG", "3.jpg", "notes.txt", "png", "a.jpeg"}) std::ofstream(dir + "/" + name) << "x";

    // Both lists start with an entry to show that the first is left alone and the second is
    // appended to, not cleared.
    std::vector<std::string> pictures = {"kept"};
    std::vector<std::string> found = {"before"};
    store()->obtainFavoritePaths(pictures, found, "quillaby");
    EXPECT_EQ(pictures, std::vector<std::string>{"kept"});
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front(), "before");
    std::vector<std::string> added(found.begin() + 1, found.end());
    std::sort(added.begin(), added.end());
    EXPECT_EQ(added, (std::vector<std::string>{dir + "/1.png", dir + "/3.jpg"}));
    EXPECT_TRUE(log.contains(dir));

    std::vector<std::string> none;
    // A missing folder and a plain file given as a folder both add nothing and raise no error.
    store()->getFilesPathByDir(storage + "/nowhere", none);
    store()->getFilesPathByDir(dir + "/1.png", none);
    EXPECT_TRUE(none.empty());
}

TEST_F(FavoriteManagerTest, TheMaskedFormDrawsTheLayerToFitTheMaskAndPutsItBack) {
    testing_support::GLHarness gl(640, 1136);
    ASSERT_TRUE(gl.ok());
    tallScreen();
    Node* parent = Node::create();
    parent->addChild(Node::create(), 1);
    ScaleProbe* layer = ScaleProbe::create();
    parent->addChild(layer, 7);
    // A position away from the origin makes the check further down meaningful: after the save the
    // layer is at (0, 0), not back at (30, 40). Parent, z order and scale do come back.
    layer->setPosition(Vec2(30, 40));

    // Saving moves the layer out of its parent's normal drawing and back, so an equal count
    // afterwards shows that no reference was leaked or dropped.
    const unsigned references = layer->getReferenceCount();
    ASSERT_TRUE(store()->saveToFavorite(layer, "quillaby"));
    ASSERT_EQ(layer->drawnScales.size(), 1u);
    // The width decides the scale: 300 / 640 = 0.46875. The height then becomes 1136 × 0.46875 =
    // 532.5, more than the 300 pixels of the picture, so the top and bottom are cut.
    EXPECT_FLOAT_EQ(layer->drawnScales[0], 0.46875f);
    EXPECT_EQ(layer->getParent(), parent);
    EXPECT_EQ(layer->getLocalZOrder(), 7);
    EXPECT_FLOAT_EQ(layer->getScale(), 1.0f);
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(layer->getPosition(), Vec2(0, 0));
    EXPECT_EQ(layer->getReferenceCount(), references);

    const std::vector<std::string> files = saved();
    ASSERT_EQ(files.size(), 1u);
    if (const char* keep = std::getenv("CUPCAKE_SHOTS")) fs::copy_file(files[0], std::string(keep) + "/favorite.png", fs::copy_options::overwrite_existing);
    auto* image = new Image();
    ASSERT_TRUE(image->initWithImageFile(files[0]));
    EXPECT_EQ(image->getWidth(), 300);
    EXPECT_EQ(image->getHeight(), 300);
    EXPECT_FALSE(image->hasAlpha());
    // The layer shows through the mask in the middle.
    const uint8_t* mid = image->getData() + (150 * 300 + 150) * 4;
    // The layer is (220, 30, 30), so wide limits for red and green tell it from other content
    // while leaving room for blending and rounding.
    EXPECT_GT(mid[0], 180);
    EXPECT_LT(mid[1], 80);
    image->release();
}

TEST_F(FavoriteManagerTest, TheMaskedFormRefusesWithoutStorageOrParent) {
    testing_support::GLHarness gl(640, 960);
    ASSERT_TRUE(gl.ok());
    ScaleProbe* orphan = ScaleProbe::create();
    EXPECT_FALSE(store()->saveToFavorite(orphan, "quillaby"));
    // The refusal must come before any drawing or reparenting, so the orphan stays without a
    // parent and records no scale.
    EXPECT_EQ(orphan->getParent(), nullptr);
    EXPECT_TRUE(orphan->drawnScales.empty());

    withoutStorageRoot();
    Node* parent = Node::create();
    ScaleProbe* layer = ScaleProbe::create();
    parent->addChild(layer, 3);
    EXPECT_FALSE(store()->saveToFavorite(layer, "quillaby"));
    EXPECT_EQ(layer->getParent(), parent);
    // With an empty root, joining the paths would give /quillaby, which is why the absence of that
    // folder is checked.
    EXPECT_FALSE(fs::exists("/quillaby")) << "nothing is made at the file-system root";
}

TEST_F(FavoriteManagerTest, TheThumbnailIsAQuarterOfThePictureAndItsSpriteStaysShrunk) {
    testing_support::GLHarness gl(640, 960);
    ASSERT_TRUE(gl.ok());
    RenderTexture* picture = RenderTexture::create(400, 200);
    ASSERT_NE(picture, nullptr);
    picture->clear(0.2f, 0.6f, 0.9f, 1.0f);

    ASSERT_TRUE(store()->saveToFavorite(picture, "quillaby"));
    // The shrink is done on the texture's own sprite and is not undone: 400 × 200 at 0.25 gives
    // the 100 × 50 file checked below.
    EXPECT_FLOAT_EQ(picture->getSprite()->getScale(), 0.25f);
    const std::vector<std::string> files = saved();
    ASSERT_EQ(files.size(), 1u);
    auto* image = new Image();
    ASSERT_TRUE(image->initWithImageFile(files[0]));
    EXPECT_EQ(image->getWidth(), 100);
    EXPECT_EQ(image->getHeight(), 50);
    image->release();

    std::vector<std::string> pictures, listed;
    store()->obtainFavoritePaths(pictures, listed, "quillaby");
    // With a single file the two lists can be compared without sorting, and equality also proves
    // that the paths are spelled alike.
    EXPECT_EQ(listed, files);
    EXPECT_TRUE(store()->deleteFile(files[0]));
    EXPECT_TRUE(saved().empty());

    withoutStorageRoot();
    // The same picture was saved a moment ago, so the refusal comes from the missing storage root.
    EXPECT_FALSE(store()->saveToFavorite(picture, "quillaby"));
}

}  // namespace
