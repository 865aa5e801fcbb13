/*
 * Plays the cake decorating screen with taps, drags and simulated time, and checks what it shows,
 * plays and logs. What outlives a screen is static: addCupPanData and addIcePageData decide what
 * the cup holds, and decorationPageData keeps the placed pieces, the background sprite and its
 * index, from which a new screen is rebuilt. Tests therefore set these before create(). What a
 * chosen item does depends on its category: a fruit glides to the cake at once, candy and
 * sprinkles wait for a tap on the cake, and a background cross-fades. A second fixture runs the
 * screen on a broken catalogue.
 */
#include "game/decoration/DecorationLayer1.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <memory>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "framework/EventLayer.h"
#include "framework/EventPromotLayer.h"
#include "framework/RWVisibleRect.h"
#include "game/data/Category.h"
#include "game/data/DecorationReader.h"
#include "game/data/IapCategory.h"
#include "game/data/addCupPanData.h"
#include "game/data/addIcePageData.h"
#include "game/eating/EateLayer.h"
#include "game/screens/HomeLayer.h"
#include "game/steps/AddIceStep.h"
#include "game/widgets/Button.h"
#include "game/widgets/EventSprite.h"
#include "game/widgets/KZ_Model.h"
#include "game/widgets/MyScollView.h"
#include "tests/game/data/CatalogueFolder.h"
#include "tests/game/data/DecorationFixture.h"
#include "tests/game/decoration/DecorationTestSupport.h"

using namespace engine;
using namespaceRW::RWVisibleRect;

namespace {

// Holds the steps that the tests share: showing the screen, choosing an item and reading the
// static background.
class DecorationLayer1Test : public decoration_testing::DecorationFixture {
protected:
    void SetUp() override {
        DecorationFixture::SetUp();
        // The road leaves a cup in every hole; the screen shows the fourth.
        addCupPanData::clear();
        // Set after clear(), so that only this hole is known to hold a cup. Index 3 is the fourth
        // hole, and a negative value there would mean an empty one.
        addCupPanData::cupIndex[3] = 0;
    }
    /// The screen shown, its cup arrived and the strip in place.
    DecorationLayer1* showScreen() {
        DecorationLayer1* screen = show(DecorationLayer1::create());
        // The first test finds the cup at home after 0.5 + 0.6 seconds, so 1.2 leaves a little
        // room. Taps made sooner could meet a screen still moving.
        advance(1.2);
        return screen;
    }
    /// Opens `category`'s tray and taps its item `k`.
    void chooseItem(DecorationLayer1* screen, const std::string& category, int k) {
        // A negative index means that no category is open; it is tested first so that
        // category_name is not read with it. A tray that is already open is not clicked again.
        if (screen->getCurrentCategory() < 0 ||
            category_name[screen->getCurrentCategory()] != category) {
            screen->clickList(category);
            // Gives the tray time to rise, so that the item is tapped where it comes to rest.
            advance(1.5);
        }
        // `k` counts from zero while the picture names count from one: item 2 of the candies is
        // candy_3.png.
        tapNode(screen->getItemList()->getItems().at(static_cast<size_t>(k)));
    }
    // Read afresh at each call, because a change of background puts another sprite here; a pointer
    // kept from before still names the old one.
    static Sprite* background() { return decorationPageData::bgSprite; }
    template <class T>
    static int countChildren(const Node* parent) {
        // Looks at direct children only, and counts classes derived from T as well.
        int n = 0;
        for (Node* child : parent->getChildren()) n += dynamic_cast<T*>(child) ? 1 : 0;
        return n;
    }
};

// The screen is checked three times: after create(), where the cup is hidden but already at its
// home position, right after show(), where it stands more than 100 units to the right, and after
// the slide, when it is home again and the pieces become visible.
TEST_F(DecorationLayer1Test, TheCupComesInFromTheRightAndThePiecesShowWhenItArrives) {
    DecorationLayer1* screen = DecorationLayer1::create();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->getCup()->isVisible());
    EXPECT_FALSE(screen->getPieceLayer()->isVisible());
    EXPECT_FALSE(screen->getCharacter(0)->isVisible());
    EXPECT_TRUE(screen->isToolChooserBusy());
    EXPECT_EQ(screen->getToolButton(), nullptr);
    const Vec2 home = RWVisibleRect::getRealPoint(320.0f, 460.0f);
    EXPECT_EQ(screen->getCup()->getPosition(), home);
    show(screen);
    EXPECT_TRUE(screen->getCup()->isVisible());
    EXPECT_GT(screen->getCup()->getPositionX(), home.x + 100.0f);
    EXPECT_FALSE(screen->getPieceLayer()->isVisible());
    advance(0.5);
    EXPECT_TRUE(audioPlayed("playEffect", "sound/swish.mp3"));
    advance(0.6);
    EXPECT_EQ(screen->getCup()->getPosition(), home);
    EXPECT_TRUE(screen->getPieceLayer()->isVisible());
    EXPECT_EQ(countChildren<EventPromotLayer>(screen), 1);
    // The characters come in at once; the main one is back.
    EXPECT_TRUE(screen->getCharacter(0)->isVisible());
    EXPECT_TRUE(screen->getCharacter(1)->isVisible());
    EXPECT_TRUE(screen->getCharacter(2)->isVisible());
    EXPECT_EQ(std::fabs(screen->getCharacter(1)->getScaleX()), 0.6f);
    // One side character is mirrored by a negative x scale: 0.6 x -0.6 is -0.36. The product holds
    // whichever of the two is flipped.
    EXPECT_FLOAT_EQ(screen->getCharacter(1)->getScaleX() * screen->getCharacter(2)->getScaleX(), -0.36f);
}

// The cases cross a held or empty hole with cream or none. The cake comes with the cup and the
// cream counts by itself: cup 0 with ice 2 gives two children, cup -1 with ice 2 gives one, and -1
// for both gives none.
TEST_F(DecorationLayer1Test, TheCupHoldsTheCakeAndTheCreamWhenOneWasPipedAndAnEmptyHoleShowsNeitherCupNorCake) {
    struct Case {
        int cup;
        int ice;
    };
    for (const Case c : {Case{0, -1}, Case{0, 2}, Case{-1, -1}, Case{-1, 2}}) {
        SCOPED_TRACE(testing::Message() << "cup " << c.cup << ", ice " << c.ice);
        // Both values must be in place before create(), which builds the cup from them; the screen
        // is not even shown here.
        addCupPanData::cupIndex[3] = c.cup;
        addIcePageData::saveIceIndex(c.ice);
        log.clear();
        DecorationLayer1* screen = DecorationLayer1::create();
        ASSERT_NE(screen, nullptr);
        Sprite* holder = screen->getCup();
        const bool holdsCup = c.cup >= 0;
        EXPECT_EQ(log.contains("DecorationLayer1: pan hole 3 holds no cup; it is left out"), !holdsCup);
        // The cup's own picture, or an empty holder of its size.
        EXPECT_EQ(holder->getContentSize(), Size(316, 226));
        EXPECT_EQ(holder->getTexture() != nullptr, holdsCup);
        const auto& parts = holder->getChildren();
        // An assertion that stops the test, because the lines below read the first and last child.
        ASSERT_EQ(parts.size(), (holdsCup ? 1u : 0u) + (c.ice == -1 ? 0u : 1u));
        if (holdsCup) {
            // 158 is half of the holder's width of 316, so cake and cream are centred across it.
            EXPECT_EQ(parts.at(0)->getPosition(), Vec2(158.0f, 194.0f));
        }
        if (c.ice != -1) {
            EXPECT_EQ(parts.back()->getLocalZOrder(), 6);
            EXPECT_EQ(parts.back()->getPosition(), Vec2(158.0f, 260.0f));
        }
    }
}

// Follows one fruit from the tray to the cake and out of the record. The piece is recorded as soon
// as its item is tapped, before it arrives; its frame shows only when the glide is over.
TEST_F(DecorationLayer1Test, AMovableItemGlidesToTheCakeAndJoinsTheRecordUntilDeleted) {
    DecorationLayer1* screen = showScreen();
    ASSERT_NE(screen, nullptr);
    screen->clickList(Category::category_fruits);
    advance(1.5);
    EventSprite* item = screen->getItemList()->getItems().at(1);
    // Remembered before the tap, because the new piece has to start its glide from the item.
    const Vec2 itemCentre = worldCentre(item);
    tapNode(item);
    ASSERT_EQ(decorationPageData::eats.size(), 1u);
    FillMaterialModel* piece = decorationPageData::eats.at(0);
    EXPECT_EQ(piece->getParent(), screen->getPieceLayer());
    EXPECT_EQ(piece->getName(), Category::category_fruits);
    EXPECT_STREQ(piece->getResourceName(), "PNG/decoration/fruit/fruit_2.png");
    // A distance and not an exact position, which leaves room for a glide that has already begun.
    EXPECT_LT(piece->getPosition().distance(itemCentre), 20.0f);
    EXPECT_FALSE(piece->isFrameShown());
    EXPECT_TRUE(audioPlayed("playEffect", "sound/new/add.mp3"));
    advance(0.55);
    EXPECT_EQ(piece->getPosition(), RWVisibleRect::getCenterOfScene() + Vec2(0.0f, 80.0f));
    EXPECT_TRUE(piece->isFrameShown());
    EXPECT_TRUE(audioPlayed("playEffect", "sound/decoration1 .mp3"));
    ASSERT_EQ(countChildren<ParticleSystem>(screen), 1);
    // The burst ends and goes.
    advance(3.0);
    EXPECT_EQ(countChildren<ParticleSystem>(screen), 0);

    piece->showBox();
    // Deleting takes the piece off its layer and out of the record, which could free it. The extra
    // reference keeps it readable, and the count of 1 afterwards proves that nobody else still
    // holds it.
    piece->retain();
    tapNode(piece->getCloseButton());
    EXPECT_TRUE(decorationPageData::eats.empty());
    EXPECT_EQ(piece->getParent(), nullptr);
    EXPECT_EQ(piece->getReferenceCount(), 1u);
    piece->release();
}

// Choosing a candy places nothing; it only arms the tap layer and marks the item. After that a tap
// inside the area adds one piece, and the item stays chosen for the next tap.
TEST_F(DecorationLayer1Test, CandyIsTappedOntoTheCakeOnlyInsideItsArea) {
    DecorationLayer1* screen = showScreen();
    ASSERT_NE(screen, nullptr);
    chooseItem(screen, Category::category_candy, 2);
    EXPECT_EQ(screen->getTappedItem(), 2);
    EXPECT_TRUE(screen->getTapLayer()->isTouchEnable());
    EXPECT_EQ(screen->getHighlight()->getParent(), screen->getItemList()->getItems().at(2));
    EXPECT_EQ(screen->getHighlight()->getLocalZOrder(), -1);
    EXPECT_TRUE(decorationPageData::eats.empty());

    struct Case {
        Vec2 at;
        bool placed;
    };
    // The tested points are derived from this rectangle, 1 unit inside its left and right edges
    // and 2 units outside, so they follow the area when the screen's size moves it.
    const Rect area = RWVisibleRect::getRealRect(21.0f, 312.0f, 568.0f, 668.0f);
    const Case cases[] = {
        {{320.0f, 560.0f}, true},
        // The edges that the raised tray does not cover (it and its list lie in front).
        {{area.getMinX() + 1.0f, 560.0f}, true},
        {{area.getMaxX() - 1.0f, 950.0f}, true},
        {{area.getMinX() - 2.0f, 560.0f}, false},
        {{area.getMaxX() + 2.0f, 560.0f}, false},
    };
    size_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y);
        // Cleared for each tap, otherwise the sound of an earlier candy would make a miss look
        // like a hit.
        clearAudio();
        tap(c.at.x, c.at.y);
        expected += c.placed ? 1 : 0;
        ASSERT_EQ(decorationPageData::eats.size(), expected);
        EXPECT_EQ(audioPlayed("playEffect", "sound/new/add.mp3"), c.placed);
        // After a miss the last recorded piece is the one from an earlier tap, so there is nothing
        // new to look at.
        if (!c.placed) continue;
        FillMaterialModel* piece = decorationPageData::eats.back();
        EXPECT_EQ(piece->getPosition(), c.at);
        EXPECT_EQ(piece->getName(), Category::category_candy);
        EXPECT_STREQ(piece->getResourceName(), "PNG/decoration/candy/candy_3.png");
        // Unlike a fruit, a tapped candy cannot be moved afterwards.
        EXPECT_FALSE(piece->isEnable());
        EXPECT_FALSE(piece->isFrameShown());
        const float r = piece->getRotation();
        // The angle is not fixed, so any whole number of degrees from 0 to 359 passes.
        EXPECT_TRUE(r >= 0.0f && r <= 359.0f && r == std::floor(r)) << r;
    }
    // Another category ends it.
    screen->clickList(Category::category_fruits);
    EXPECT_FALSE(screen->getTapLayer()->isTouchEnable());
    EXPECT_EQ(screen->getTappedItem(), -1);
    // The same point took a candy before; now that the tap layer is off it must add nothing.
    tap(320.0f, 560.0f);
    EXPECT_EQ(decorationPageData::eats.size(), expected);
}

// The index is -1 for the default background and otherwise the number of the chosen item. Sprite
// and index must change together, and a choice that is refused must leave both as they were.
TEST_F(DecorationLayer1Test, ABackgroundItemCrossFadesToItOnce) {
    DecorationLayer1* screen = showScreen();
    ASSERT_NE(screen, nullptr);
    Sprite* first = background();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), screen);
    EXPECT_EQ(decorationPageData::bgIndex, -1);

    chooseItem(screen, Category::category_bg, 1);
    Sprite* garden = background();
    EXPECT_EQ(decorationPageData::bgIndex, 1);
    ASSERT_NE(garden, first);
    EXPECT_EQ(garden->getParent(), screen);
    EXPECT_EQ(garden->getLocalZOrder(), 0);
    EXPECT_TRUE(audioPlayed("playEffect", "sound/new/add.mp3"));
    // The old background leaves the screen when the fade ends and could be freed then; the
    // reference keeps it valid for the check of its parent.
    first->retain();
    advance(0.6);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(garden->getOpacity(), 255);
    first->release();

    // The same again changes nothing; a picture that cannot be loaded neither.
    chooseItem(screen, Category::category_bg, 1);
    EXPECT_EQ(background(), garden);
    // A number without a picture: the failure is logged, and the current sprite and index stay.
    screen->changeBg(99);
    EXPECT_EQ(background(), garden);
    EXPECT_EQ(decorationPageData::bgIndex, 1);
    EXPECT_TRUE(log.contains("background 99 cannot be loaded"));
    // -1 asks for the default, which arrives as a new sprite.
    screen->changeBg(-1);
    EXPECT_EQ(decorationPageData::bgIndex, -1);
    EXPECT_NE(background(), garden);
}

// Runs once on a decorated cake and once on an untouched one. In the second round the default
// background is already shown, so reset() must not replace it, though its sound still plays.
TEST_F(DecorationLayer1Test, ResetRemovesEveryPieceAndRestoresTheDefaultBackground) {
    for (bool placed : {true, false}) {
        SCOPED_TRACE(placed);
        DecorationLayer1* screen = showScreen();
        ASSERT_NE(screen, nullptr);
        if (placed) {
            chooseItem(screen, Category::category_fruits, 0);
            advance(0.6);
            chooseItem(screen, Category::category_candy, 0);
            tap(320.0f, 560.0f);
            chooseItem(screen, Category::category_bg, 2);
            advance(0.6);
            // The fruit and the tapped candy are two pieces; the chosen background is not recorded
            // among them.
            ASSERT_EQ(decorationPageData::eats.size(), 2u);
        }
        clearAudio();
        // Compared by pointer after the reset: another sprite means that the background was really
        // exchanged.
        Sprite* before = background();
        screen->reset();
        EXPECT_TRUE(decorationPageData::eats.empty());
        EXPECT_TRUE(screen->getPieceLayer()->getChildren().empty());
        EXPECT_EQ(decorationPageData::bgIndex, -1);
        EXPECT_EQ(background() != before, placed);
        EXPECT_TRUE(audioPlayed("playEffect", "sound/new/reset.mp3"));
        // The record outlives the screen, so it is emptied before the next round builds another
        // one.
        decorationPageData::clear();
    }
}

// One tap moves the strip by a cell of 154 units. It stops at both ends: a tap back at 0 changes
// nothing, and after two steps forward, at -308, a third tap has no effect.
TEST_F(DecorationLayer1Test, ThePagingArrowsStepTheStripByOneCell) {
    DecorationLayer1* screen = showScreen();
    ASSERT_NE(screen, nullptr);
    ui::ScrollView* strip = screen->getCategoryStrip();
    ASSERT_NE(strip, nullptr);
    ui::Layout* inner = strip->getInnerContainer();
    ASSERT_EQ(inner->getPositionX(), 0.0f);
    // Back from the start: −154 is past the first cell; the strip stays.
    tapWidget(screen, "dec_btn_back");
    advance(0.3);
    EXPECT_TRUE(log.contains("po==0"));
    EXPECT_FLOAT_EQ(inner->getPositionX(), 0.0f);
    tapWidget(screen, "dec_btn_next");
    advance(0.3);
    EXPECT_FLOAT_EQ(inner->getPositionX(), -154.0f);
    tapWidget(screen, "dec_btn_next");
    advance(0.3);
    EXPECT_FLOAT_EQ(inner->getPositionX(), -308.0f);
    tapWidget(screen, "dec_btn_next");
    advance(0.3);
    EXPECT_FLOAT_EQ(inner->getPositionX(), -308.0f);

    // A strip no wider than its view does not page (and gets no NaN).
    strip->setInnerContainerSize(strip->getContentSize());
    inner->setPositionX(0.0f);
    tapWidget(screen, "dec_btn_next");
    advance(0.3);
    EXPECT_FLOAT_EQ(inner->getPositionX(), 0.0f);
}

// Leaves a fruit, a sprinkle and a background in the record, goes on to the eating screen and then
// creates a new decorating screen. The same objects must turn up there, not copies, which is why
// pointers are compared.
TEST_F(DecorationLayer1Test, AVisitAfterEatingRestoresThePiecesAndTheBackground) {
    DecorationLayer1* first = showScreen();
    ASSERT_NE(first, nullptr);
    chooseItem(first, Category::category_fruits, 3);
    advance(0.6);
    FillMaterialModel* fruit = decorationPageData::eats.back();
    // Size, angle and place are set to values that a freshly placed piece would not have, so
    // finding them later proves that they were kept.
    fruit->setScale(1.3f);
    fruit->setRotation(-40.0f);
    fruit->setPosition(Vec2(260.0f, 610.0f));
    chooseItem(first, Category::category_sprinkle, 1);
    tap(330.0f, 540.0f);
    chooseItem(first, Category::category_bg, 3);
    advance(0.6);
    Sprite* chosen = background();

    // Through the eating screen and back: a new screen from the record.
    tapWidget(first, "public_btn_next");
    advance(1.5);
    ASSERT_NE(dynamic_cast<EateLayer*>(runningScreen()), nullptr);
    DecorationLayer1* again = show(DecorationLayer1::create());
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(decorationPageData::eats.size(), 2u);
    // The recorded piece itself has moved to the new screen's layer.
    EXPECT_EQ(fruit->getParent(), again->getPieceLayer());
    EXPECT_EQ(fruit->getPosition(), Vec2(260.0f, 610.0f));
    EXPECT_FLOAT_EQ(fruit->getScale(), 1.3f);
    EXPECT_FLOAT_EQ(fruit->getRotation(), -40.0f);
    EXPECT_TRUE(fruit->isEnable());
    EXPECT_FALSE(fruit->isFrameShown());
    FillMaterialModel* sprinkle = decorationPageData::eats.back();
    EXPECT_EQ(sprinkle->getParent(), again->getPieceLayer());
    // Each kind gets its own behaviour back: the fruit can be moved again, the sprinkle cannot.
    EXPECT_FALSE(sprinkle->isEnable());
    EXPECT_EQ(background(), chosen);
    EXPECT_EQ(chosen->getParent(), again);
    EXPECT_EQ(decorationPageData::bgIndex, 3);

    // The fruit is movable again and still leaves the record when deleted.
    advance(1.2);
    const Vec2 p = worldCentre(fruit->getPicture());
    // Dragging by 30 units takes the fruit from x 260 to 290.
    drag(p, p + Vec2(30.0f, 0.0f), 0.2);
    EXPECT_FLOAT_EQ(fruit->getPositionX(), 290.0f);
    fruit->showBox();
    tapNode(fruit->getCloseButton());
    // Only the sprinkle is left; the restored fruit still takes itself out of the record when it
    // is deleted.
    EXPECT_EQ(decorationPageData::eats.size(), 1u);
}

// Each row gives a way to leave and a check of the screen it must lead to. The next and back
// buttons leave at once, while the back key and the home button first ask in a dialog that has to
// be answered with yes.
TEST_F(DecorationLayer1Test, TheScreenLeavesForwardBackAndHome) {
    struct Case {
        const char* how;
        bool (*arrived)(Node*);
    };
    const Case cases[] = {
        {"public_btn_next", [](Node* s) { return dynamic_cast<EateLayer*>(s) != nullptr; }},
        {"public_btn_back", [](Node* s) { return dynamic_cast<AddIceStep*>(s) != nullptr; }},
        {"back key", [](Node* s) { return dynamic_cast<HomeLayer*>(s) != nullptr; }},
        {"public_btn_home", [](Node* s) { return dynamic_cast<HomeLayer*>(s) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Reset in each round, so that the true expected after the back key comes from that round.
        HomeLayer::needShowCross = false;
        DecorationLayer1* screen = showScreen();
        ASSERT_NE(screen, nullptr);
        const std::string how = c.how;
        if (how == "back key") {
            pressBack();
            step(20);
            ASSERT_NE(dialog(), nullptr);
            EXPECT_EQ(dialog()->getMessage(), "Are you sure you want to start over?");
            answer(MyDialog::kYesButtonName);
            EXPECT_TRUE(HomeLayer::needShowCross);
        } else {
            tapWidget(screen, how);
            if (how == "public_btn_home") {
                step(20);
                answer(MyDialog::kYesButtonName);
            }
        }
        advance(1.5);
        EXPECT_TRUE(c.arrived(runningScreen()));
        // The sound is required only for the next and back buttons; the two ways through the
        // dialog are let off by the other conditions.
        EXPECT_TRUE(audioPlayed("playEffect", "sound/new/next.mp3") || how == "back key" ||
                    how == "public_btn_home");
    }
}

}  // namespace

namespace {

/// The screen on a catalogue with empty and broken categories (icons and
/// pictures that do not exist, ranges that hold nothing).
class DecorationLayer1BadCatalogueTest : public DecorationLayer1Test {
protected:
    // The catalogue and the purchase categories are dropped first, so that no instance already
    // filled from the regular assets is used. They are read again when the screen next needs them,
    // by then from the test's folder, which is searched first.
    void SetUp() override {
        DecorationLayer1Test::SetUp();
        DecorationReader::destroyInstance();
        SingleTon<IapCategory>::destroyInstance();
        folder = std::make_unique<testing_support::CatalogueFolder>();
        folder->writePlist("plist/decoration.plist", testing_support::decorationFixture());
    }
    // Goes backwards through the set-up: the record and the two singletons are emptied while the
    // folder still exists, then the folder removes its files and resets the search paths, and the
    // base fixture comes last.
    void TearDown() override {
        decorationPageData::clear();
        SingleTon<IapCategory>::destroyInstance();
        DecorationReader::destroyInstance();
        folder.reset();
        DecorationLayer1Test::TearDown();
    }
    // A pointer, because the folder changes the search paths as soon as it is made; as a plain
    // member it would do so before the base SetUp has run.
    std::unique_ptr<testing_support::CatalogueFolder> folder;
};

// Goes through the ways in which a category can fail: a range of 4..3, a missing end, a background
// without its picture and icons that do not exist. After each one the screen must carry on, and in
// the end it can still be left.
TEST_F(DecorationLayer1BadCatalogueTest, EmptyOrBrokenCategoriesLogAndLeaveTheScreenUsable) {
    DecorationLayer1* screen = showScreen();
    ASSERT_NE(screen, nullptr);
    // An empty range and a category without an end: empty lists, the tray still rises.
    for (const std::string& key : {Category::category_sprinkle, Category::categorry_topping}) {
        SCOPED_TRACE(key);
        screen->clickList(key);
        advance(1.5);
        // For sprinkle the start lies behind the end, so the range holds nothing; the topping
        // gives no end at all. Both must come out as an empty list.
        EXPECT_TRUE(screen->getItemList()->getItems().empty());
        EXPECT_TRUE(screen->getTray()->isVisible());
        EXPECT_TRUE(log.contains("no items for \"" + key + "\""));
    }
    // A background whose picture does not exist: logged, the background stays.
    screen->clickList(Category::category_bg);
    advance(1.5);
    Sprite* before = background();
    // Called directly because the icons do not exist either, so there is no item to tap; 0 stands
    // for the first one.
    screen->freeClick(nullptr, 0, screen->getItemList());
    EXPECT_EQ(background(), before);
    EXPECT_EQ(decorationPageData::bgIndex, -1);
    EXPECT_TRUE(log.contains("cannot be loaded"));
    // Icons that do not exist give no items.
    screen->clickList(Category::category_fruits);
    advance(1.5);
    // The fruit range is valid, 5..5, and would give one item if its icon could be loaded.
    EXPECT_TRUE(screen->getItemList()->getItems().empty());
    // The screen can still be left.
    tapWidget(screen, "public_btn_next");
    advance(1.5);
    EXPECT_NE(dynamic_cast<EateLayer*>(runningScreen()), nullptr);
}

}  // namespace
