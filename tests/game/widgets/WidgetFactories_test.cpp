/*
 * Checks that the widget factories return the kind they are called on, and null when a picture
 * cannot be loaded. The set-up writes one good picture and one file with a picture's name but
 * other content, and starts from an empty texture cache. The tests then create widgets from
 * uncached files, from a ready texture, and as a two-finger sprite whose focus area depends on how
 * it was made.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "game/widgets/AccelSprite.h"
#include "game/widgets/Button.h"
#include "game/widgets/EventSprite.h"
#include "game/widgets/MoveSprite.h"
#include "game/widgets/MultiSprite.h"
#include "game/widgets/ScaleButton.h"
#include "game/widgets/TranslantEventBtn.h"
#include "game/widgets/TranslatnMoveSprite.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

/// "photo.png" (30 x 20) in a folder on the search path, and a file that is not a picture.
class WidgetFactoriesTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A cache left over from an earlier test could answer for a file or spoil the count of
        // zero checked below.
        TextureCache::destroyInstance();
        FileUtils::getInstance()->setSearchPaths({folder.path() + "/"});
        std::vector<uint8_t> rgba(30 * 20 * 4, 255);
        Image* image = new Image();
        ASSERT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), 30, 20));
        ASSERT_TRUE(image->saveToFile(folder / "photo.png", false));
        image->release();
        // This file exists but cannot be decoded, which is a different failure from a missing
        // file.
        folder.write("broken.png", "not a picture");
    }
    // The fixture goes down before the singletons that its widgets may still use, and dropping
    // these removes the search path to the temporary folder.
    void TearDown() override {
        EngineFixture::TearDown();
        TextureCache::destroyInstance();
        FileUtils::destroyInstance();
    }
    testing_support::TempFolder folder;
};

TEST_F(WidgetFactoriesTest, UncachedFactoriesMakeTheRightKindWithATextureOfItsOwn) {
    using Factory = std::function<EventSprite*(const std::string&)>;
    struct Case {
        const char* name;
        Factory make;
        // Static factories are inherited, so a class without one of its own would still compile
        // here and return its base's kind. The result comes back as the common base pointer, and
        // the cast finds out what it really is.
        std::function<bool(EventSprite*)> isKind;
    };
    // The EventSprite row checks only for null, as the factory type already fixes the pointer's
    // type.
    const Case cases[] = {
        {"EventSprite", [](const std::string& p) { return EventSprite::createWithNoCache(p); },
         [](EventSprite* s) { return s != nullptr; }},
        {"Button", [](const std::string& p) { return Button::createWithNoCache(p); },
         [](EventSprite* s) { return dynamic_cast<Button*>(s) != nullptr; }},
        {"ScaleButton", [](const std::string& p) { return ScaleButton::createWithNoCache(p); },
         [](EventSprite* s) { return dynamic_cast<ScaleButton*>(s) != nullptr; }},
        {"MoveSprite", [](const std::string& p) { return MoveSprite::createWithNoCache(p); },
         [](EventSprite* s) { return dynamic_cast<MoveSprite*>(s) != nullptr; }},
        {"TranslatnMoveSprite", [](const std::string& p) { return TranslatnMoveSprite::createWithNocache(p); },
         [](EventSprite* s) { return dynamic_cast<TranslatnMoveSprite*>(s) != nullptr; }},
        {"AccelSprite", [](const std::string& p) { return AccelSprite::createWithNoCache(p); },
         [](EventSprite* s) { return dynamic_cast<AccelSprite*>(s) != nullptr; }},
        {"TranslantEventBtn", [](const std::string& p) { return TranslantEventBtn::createWithNoCache(p); },
         [](EventSprite* s) { return dynamic_cast<TranslantEventBtn*>(s) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventSprite* s = c.make("photo.png");
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(c.isKind(s));
        EXPECT_EQ(s->getContentSize(), Size(30, 20));
        // With a second owner the texture would outlive its sprite, and an uncached picture would
        // keep its memory.
        EXPECT_EQ(s->getTexture()->getReferenceCount(), 1u) << "only the sprite's frame holds it";
        // The cache is shared by the whole loop, so a single factory that stored its texture would
        // fail this check for its own row and for those after it.
        EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);
        // Both failures must give null, not a widget without a picture, so a caller needs just one
        // check.
        EXPECT_EQ(c.make("missing.png"), nullptr);
        EXPECT_EQ(c.make("broken.png"), nullptr);
    }
}

TEST_F(WidgetFactoriesTest, TextureFactoriesOfTheDraggableKindsDoNotFallBackToAPlainWidget) {
    Texture2D* texture = Texture2D::createWithImage(Image::createWithImageFile("photo.png"));
    ASSERT_NE(texture, nullptr);
    // A cast of null is null too, so each of these lines checks at once that a widget was made and
    // that it has the right kind. The four widgets share one texture.
    EXPECT_NE(dynamic_cast<MoveSprite*>(MoveSprite::createWithTex(texture)), nullptr);
    EXPECT_NE(dynamic_cast<AccelSprite*>(AccelSprite::createWithTex(texture)), nullptr);
    EXPECT_NE(dynamic_cast<TranslatnMoveSprite*>(TranslatnMoveSprite::createWithTex(texture)), nullptr);
    EXPECT_NE(dynamic_cast<TranslantEventBtn*>(TranslantEventBtn::createWithTex(texture)), nullptr);
    EXPECT_EQ(MoveSprite::create("missing.png"), nullptr);
}

TEST_F(WidgetFactoriesTest, ATwoFingerPictureFromAFileFocusesOnItsOwnSize) {
    MultiSprite* fromFile = MultiSprite::create("photo.png");
    ASSERT_NE(fromFile, nullptr);
    // Made from a file, the sprite takes the whole picture as its focus area, starting at its own
    // origin.
    EXPECT_EQ(fromFile->getFocusrect(), Rect(0, 0, 30, 20));
    EXPECT_EQ(fromFile->getMoveRect(), Rect(0, 0, 640, 960));
    // Made from part of a texture, the sprite has the size of that part but an empty focus
    // rectangle. A caller who needs a focus area cannot count on this factory to provide it.
    MultiSprite* part = MultiSprite::createWithTex(fromFile->getTexture(), Rect(0, 0, 10, 5));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getContentSize(), Size(10, 5));
    EXPECT_EQ(part->getFocusrect(), Rect());
}

}  // namespace
