/*
 * Drives a cooking screen built on GameLayer through the real controller, armatures and tool
 * chooser, and checks its characters, chooser, next button and closing celebration. A probe layer
 * loads the layout, journals the tapped tools and notes the first-entry flag, while the fixture
 * shows the screen, taps nodes at their world centre and advances frames. Armatures and head
 * pictures must be in place before a screen is created, because the characters are built with it.
 * The last test plays the same steps with a GL context and compares pixels.
 */
#include "game/screens/GameLayer.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "android/desktop/DesktopJavaSide.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/armature/Skin.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "framework/EventLayer.h"
#include "framework/RWVisibleRect.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/widgets/KZ_Model.h"
#include "game/widgets/ScaleButton.h"
#include "tests/support/GLFixture.h"
#include "tests/support/GameFixture.h"

using namespace engine;
using namespaceRW::RWVisibleRect;

namespace {

/// A cooking screen as the steps build one: its layout loaded in the
/// constructor, optionally without a tool button, and a journal of the tools tapped.
class ProbeLayer : public GameLayer {
public:
    // The defaults give an ordinary screen with layout and tool button; tests name just the option
    // they change.
    struct Options {
        bool noToolButton = false;
        bool layout = true;
        const char* background = nullptr;
    };
    static ProbeLayer* create(const Options& options) {
        auto* layer = new ProbeLayer(options);
        if (!layer->init()) {
            // Nothing has put the layer into the autorelease pool yet, so a failed init deletes it
            // directly.
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    explicit ProbeLayer(const Options& options) : background(options.background) {
        // Starting out busy is how a screen asks for no tool button. Nothing clears the flag
        // afterwards, so showKnifeLayer keeps refusing as well. It has to be set here, ahead of
        // init.
        toolChooserBusy = options.noToolButton;
        if (options.layout) {
            uiRoot = ui::LayoutReader::widgetFromJsonFile("trellisUi/make.json");
            // A layout that fails to load leaves uiRoot null, and the screen then runs like one
            // created without a layout.
            if (uiRoot) addChild(uiRoot, 1);
        }
    }
    bool init() override {
        if (!GameLayer::init()) return false;
        if (background) initBgSprite(background);
        return true;
    }
    void onEnterTransitionDidFinish() override {
        // Noted before the base call, because the base ends the first entry and the flag would
        // read false afterwards.
        firstEntryAtEnter.push_back(firstEntry);
        GameLayer::onEnterTransitionDidFinish();
    }
    void touchKnifeEnd(EventSprite* sender, int tag, Touch* touch) override {
        // The journal entry comes first; the base call then starts closing the chooser.
        tools.push_back(tag);
        GameLayer::touchKnifeEnd(sender, tag, touch);
    }
    ui::Widget* getNextButton() const { return nextButton; }

    const char* background = nullptr;
    std::vector<bool> firstEntryAtEnter;
    std::vector<int> tools;
};

class GameLayerTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can count on
        // registered armatures.
        ASSERT_TRUE(registerCharacters());
    }
    /// Shows the screen as the game does (first switch, no fade) and lets it enter.
    ProbeLayer* show(const ProbeLayer::Options& options = {}) {
        // Hands back null when the screen could not be made, so callers assert on the result
        // before using it.
        ProbeLayer* screen = ProbeLayer::create(options);
        if (!screen) return nullptr;
        GameControl::getInstance()->setNextScene(MyGameScene::create(screen));
        GameControl::getInstance()->change(false, false);
        step(2);
        return screen;
    }
    /// A 240 × 280 head picture of one colour for character `n`.
    void writeHead(int n, Color4B colour) {
        // Four bytes per pixel in the order red, green, blue, alpha: 240 × 280 × 4 = 268,800
        // bytes.
        std::vector<uint8_t> rgba(240 * 280 * 4);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = colour.r;
            rgba[i + 1] = colour.g;
            rgba[i + 2] = colour.b;
            rgba[i + 3] = colour.a;
        }
        Image* image = new Image();
        // A failing ASSERT leaves only this helper, not the calling test, and needs a void
        // function to do so.
        ASSERT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), 240, 280));
        ASSERT_TRUE(image->saveToFile(writable + "myHead" + std::to_string(n) + ".png", false));
        image->release();
    }
    // The drawn face counts as shown when each child bone of the face is at display index 0; one
    // part switched away is enough for false.
    static bool drawnFaceShown(const KZ_Model* m) {
        for (Bone* part : m->getFace()->getChildBones())
            if (part->getDisplayIndex() != 0) return false;
        return true;
    }
    static Texture2D* faceTexture(const KZ_Model* m) {
        // The face may be displaying something that is not a Skin, or nothing at all; both give
        // null.
        auto* skin = dynamic_cast<Skin*>(m->getFace()->getDisplayRenderNode());
        return skin ? skin->getTexture() : nullptr;
    }
    static Vec2 worldCentre(const Node* node) {
        const Size& s = node->getContentSize();
        // Converting the local centre takes scale and mirroring into account, so it also fits
        // nodes with a negative scale.
        return node->convertToWorldSpace(Vec2(s.width * 0.5f, s.height * 0.5f));
    }
    void tapNode(const Node* node) {
        Vec2 p = worldCentre(node);
        tap(p.x, p.y);
    }
    /// Opens the chooser with the tool button and waits for it to settle.
    void openWithButton(ProbeLayer* screen) {
        tapNode(screen->getToolButton());
        // Longer than the opening takes, so the chooser is no longer busy and its tools sit at
        // their final places.
        advance(0.6);
    }
};

TEST_F(GameLayerTest, PlacesTheMainCharacterAndHidesTheSideOnes) {
    ProbeLayer* screen = show();
    ASSERT_NE(screen, nullptr);
    KZ_Model* main = screen->getCharacter(0);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getParent(), screen);
    EXPECT_EQ(main->getLocalZOrder(), 2);
    // The negative x scale mirrors the figure while the size stays 0.76 in both directions.
    EXPECT_FLOAT_EQ(main->getScaleX(), -0.76f);
    EXPECT_FLOAT_EQ(main->getScaleY(), 0.76f);
    EXPECT_EQ(main->getPosition(), RWVisibleRect::getRealPoint(317, 512));
    EXPECT_EQ(main->getAnimation()->getCurrentMovementID(), KZ_Model_action::default_ac);
    EXPECT_TRUE(main->isVisible());
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        KZ_Model* side = screen->getCharacter(i);
        ASSERT_NE(side, nullptr);
        // One below the main character's 2, so the side characters are drawn behind it.
        EXPECT_EQ(side->getLocalZOrder(), 1);
        EXPECT_FLOAT_EQ(side->getScaleX(), 0.6f);
        EXPECT_FLOAT_EQ(side->getScaleY(), 0.6f);
        EXPECT_FALSE(side->isVisible());
        EXPECT_FALSE(side->isEnable());
    }
}

TEST_F(GameLayerTest, CharactersWearTheHeadPicturesThatExist) {
    // No picture, one in the middle and all three: the mixed set shows that a picture affects its
    // own character alone.
    const std::vector<std::vector<int>> present = {{}, {2}, {1, 2, 3}};
    for (const auto& heads : present) {
        SCOPED_TRACE(::testing::PrintToString(heads));
        // Pictures are numbered from 1 and characters from 0, so slot 0 stays unused and picture n
        // belongs to character n − 1.
        std::vector<bool> has(4, false);
        for (int n : heads) {
            writeHead(n, Color4B{200, 40, 40, 255});
            has[n] = true;
        }
        ProbeLayer* screen = ProbeLayer::create({});
        ASSERT_NE(screen, nullptr);
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(n);
            KZ_Model* m = screen->getCharacter(n - 1);
            ASSERT_NE(m, nullptr);
            // The cache hands back the texture it already holds for a path, so comparing pointers
            // tells whether the face still uses the drawn picture.
            Texture2D* drawn = TextureCache::getInstance()->addImage("npc" + std::to_string(n) + "/parts/face.png");
            EXPECT_EQ(drawnFaceShown(m), !has[n]);
            EXPECT_EQ(faceTexture(m) == drawn, !has[n]);
        }
        // Removed so that the next set starts without leftovers from this one.
        for (int n : heads) std::remove((writable + "myHead" + std::to_string(n) + ".png").c_str());
    }
}

TEST_F(GameLayerTest, AMissingArmatureLeavesTheScreenWithoutThatCharacter) {
    ArmatureDataManager::destroyInstance();
    // Registering 1 and 3 leaves a gap in the middle, which must not shift the third character
    // into the second place.
    ASSERT_TRUE(registerCharacters({1, 3}));
    ProbeLayer* screen = show();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->getCharacter(0), nullptr);
    EXPECT_EQ(screen->getCharacter(1), nullptr);
    EXPECT_NE(screen->getCharacter(2), nullptr);
    // Several seeds vary which side character the celebration draws first, so the missing one gets
    // its turn in different roles.
    for (long seed : {1L, 2L, 3L, 4L}) {
        srand48(seed);
        screen->endAllStep();
        step(60);
    }
    EXPECT_TRUE(screen->getCharacter(2)->isVisible());

    // With no armatures at all, creation must still succeed and the celebration must cope with
    // three null characters.
    ArmatureDataManager::destroyInstance();
    ProbeLayer* bare = ProbeLayer::create({});
    ASSERT_NE(bare, nullptr);
    bare->endAllStep();
}

TEST_F(GameLayerTest, AScreenThatAsksForNoToolButtonGetsNoneAndNoChooser) {
    ProbeLayer* screen = show({.noToolButton = true});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getToolButton(), nullptr);
    // Searches the children too, so a button that exists but is not returned by the getter would
    // be noticed.
    for (Node* child : screen->getChildren()) EXPECT_EQ(dynamic_cast<ScaleButton*>(child), nullptr);
    screen->showKnifeLayer();
    step(40);
    EXPECT_EQ(screen->getToolChooser(), nullptr);
    EXPECT_TRUE(screen->isToolChooserBusy());
}

TEST_F(GameLayerTest, TheToolButtonOpensTheChooserOnceAndItClosesToAnotherPoint) {
    ProbeLayer* screen = show();
    ASSERT_NE(screen, nullptr);
    ScaleButton* button = screen->getToolButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPosition(), RWVisibleRect::getRealPoint(573, 786, true, false, false, true));

    // The first tap opens the chooser. The second tap and the direct call arrive while it is
    // opening and must change nothing.
    tapNode(button);
    tapNode(button);
    screen->showKnifeLayer();
    EventLayer* chooser = screen->getToolChooser();
    ASSERT_NE(chooser, nullptr);
    // A second opening would have put another action on the chooser.
    EXPECT_EQ(chooser->getNumberOfRunningActions(), 1u);
    EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(chooser->isVisible());
    // Busy for the whole opening.
    for (int frame = 0; frame < 26; ++frame) {
        EXPECT_TRUE(screen->isToolChooserBusy());
        step();
    }
    step(10);
    EXPECT_FALSE(screen->isToolChooserBusy());
    EXPECT_EQ(chooser->getOpacity(), 125);
    EXPECT_FLOAT_EQ(chooser->getScaleX(), 1.0f);
    EXPECT_EQ(chooser->getPosition(), RWVisibleRect::getCenterOfScene());

    screen->hideKnifeLayer();
    EXPECT_TRUE(audioPlayed("playEffect", "sound/choose.mp3"));
    // The dimming goes at once when closing starts, while the chooser itself stays busy and
    // visible until the motion ends.
    EXPECT_EQ(chooser->getOpacity(), 0);
    for (int frame = 0; frame < 26; ++frame) {
        EXPECT_TRUE(screen->isToolChooserBusy());
        screen->showKnifeLayer();  // refused while closing
        step();
    }
    step(10);
    EXPECT_FALSE(screen->isToolChooserBusy());
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(button->isVisible());

    // The next opening starts where the closing left it.
    const Vec2 closed = RWVisibleRect::getRealPoint(540, 860, false, true, false, true);
    EXPECT_EQ(chooser->getPosition(), closed);
    screen->showKnifeLayer();
    // The same pointer as in the first opening, now beginning again at scale 0 from the point
    // where it closed.
    EXPECT_EQ(screen->getToolChooser(), chooser) << "built once and reused";
    EXPECT_FLOAT_EQ(chooser->getScaleX(), 0.0f);
    EXPECT_EQ(chooser->getPosition(), closed);
}

// The parameter is the tag of the tool to tap among the chooser's children.
class GameLayerToolTest : public GameLayerTest, public ::testing::WithParamInterface<int> {};

TEST_P(GameLayerToolTest, ATappedToolReachesTouchKnifeEndAndTheBaseCloses) {
    const int tag = GetParam();
    ProbeLayer* screen = show();
    ASSERT_NE(screen, nullptr);
    openWithButton(screen);
    EventLayer* chooser = screen->getToolChooser();
    ASSERT_NE(chooser, nullptr);
    Node* tool = chooser->getChildByTag(tag);
    ASSERT_NE(tool, nullptr);
    if (tag == 1) {
        EXPECT_EQ(tool, screen->getTool1Button());
    }

    // A tap on the dimmed background is swallowed and changes nothing.
    tap(320, 150);
    EXPECT_TRUE(screen->tools.empty());
    EXPECT_TRUE(chooser->isVisible());

    tapNode(tool);
    // One entry exactly: neither the tap that opened the chooser nor the one on the background may
    // reach the journal.
    EXPECT_EQ(screen->tools, std::vector<int>{tag});
    EXPECT_TRUE(audioPlayed("playEffect", "sound/choose.mp3"));
    // Busy right after the tap means that the base has already begun closing, without a call from
    // the test.
    EXPECT_TRUE(screen->isToolChooserBusy());
    advance(0.6);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(screen->getToolButton()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Tools, GameLayerToolTest, ::testing::Values(0, 1));

TEST_F(GameLayerTest, TheNextButtonHidesUntilTheEndAndJumpsFromTheStart) {
    ProbeLayer* screen = show();
    ASSERT_NE(screen, nullptr);
    ui::Widget* next = screen->getNextButton();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getName(), "public_btn_next");
    EXPECT_FALSE(next->isVisible());
    // Taken while the button is hidden and at rest, as the reference for spotting the jump.
    const float rest = next->getPositionY();

    advance(1.5);
    EXPECT_FALSE(next->isVisible());
    screen->endAllStep();
    EXPECT_TRUE(next->isVisible());
    // The jumping started with the screen, so the first jump comes 2 s after
    // it was built, not 2 s after the button shows.
    bool jumped = false;
    // With 1.5 s already gone, about half a second is left until the first jump. The loop stops at
    // the first offset above 1 unit, a margin that keeps rounding from counting as movement.
    for (int frame = 0; frame < 36 && !jumped; ++frame) {
        step();
        jumped = std::fabs(next->getPositionY() - rest) > 1.0f;
    }
    EXPECT_TRUE(jumped);

    // Without a layout there is no next button, and ending the steps has to work all the same.
    ProbeLayer* bare = show({.layout = false});
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getNextButton(), nullptr);
    bare->endAllStep();
}

TEST_F(GameLayerTest, TheCelebrationBringsInARandomSideFromTheRightAndTheOtherMirroredFromTheLeft) {
    // Seeds whose first draw is even and odd.
    long seeds[2] = {-1, -1};
    // Tries seeds upward until both parities are found. Seeding is repeatable, so
    // srand48(seeds[p]) makes the next lrand48() % 2 equal p.
    for (long seed = 1; seeds[0] < 0 || seeds[1] < 0; ++seed) {
        srand48(seed);
        seeds[lrand48() % 2] = seed;
    }
    for (int parity = 0; parity < 2; ++parity) {
        SCOPED_TRACE(parity);
        ProbeLayer* screen = show();
        ASSERT_NE(screen, nullptr);
        // Parity 0 gives first = 1 and second = 2; parity 1 gives first = 2 and second = 3 − 2 =
        // 1.
        const int first = parity + 1;
        const int second = 3 - first;
        KZ_Model* fromRight = screen->getCharacter(first);
        KZ_Model* fromLeft = screen->getCharacter(second);
        const Director* d = director();
        const float right = d->getVisibleOrigin().x + d->getVisibleSize().width;
        const float left = d->getVisibleOrigin().x;

        // Input is switched off beforehand to prove that endAllStep itself switches it back on.
        dispatcher()->setEnabled(false);
        log.clear();
        // Seeded right before the call, because any random draw in between would use up the value
        // whose parity is known.
        srand48(seeds[parity]);
        screen->endAllStep();
        EXPECT_TRUE(log.contains("index ==" + std::to_string(first)));
        EXPECT_TRUE(log.contains("index2 ==" + std::to_string(second)));
        EXPECT_TRUE(dispatcher()->isEnabled());

        // Measured on the bounding box, so the whole figure starts beyond the right edge; half a
        // unit is allowed for rounding.
        EXPECT_GE(fromRight->getBoundingBox().getMinX(), right - 0.5f);
        EXPECT_LT(fromLeft->getPositionX(), left);
        EXPECT_TRUE(fromRight->isVisible());
        EXPECT_TRUE(fromLeft->isVisible());
        EXPECT_FLOAT_EQ(fromRight->getScaleX(), 0.6f);
        EXPECT_FLOAT_EQ(fromLeft->getScaleX(), -0.6f);
        EXPECT_FLOAT_EQ(fromLeft->getScaleY(), 0.6f);
        EXPECT_EQ(screen->getCharacter(0)->getAnimation()->getCurrentMovementID(), KZ_Model_action::proud_action);

        const Vec2 centre = RWVisibleRect::getCenterOfScene();
        // At 0.55 s the right one has arrived and the left one, with 0.7 s to go, has not. Another
        // 0.2 s makes 0.75 s, which is enough for both.
        advance(0.55);
        EXPECT_EQ(fromRight->getPosition(), centre + Vec2(150, 150));
        EXPECT_NE(fromLeft->getPosition(), centre + Vec2(-150, 150)) << "the left one takes 0.7 s";
        advance(0.2);
        EXPECT_EQ(fromLeft->getPosition(), centre + Vec2(-150, 150));
        EXPECT_EQ(fromRight->getAnimation()->getCurrentMovementID(), KZ_Model_action::jump_action);
        EXPECT_EQ(fromLeft->getAnimation()->getCurrentMovementID(), KZ_Model_action::jump_action);
        // Puts the controller back so that the next round shows its screen as a first switch
        // again.
        GameControl::getInstance()->reset();
        step();
    }
}

TEST_F(GameLayerTest, EnteringSwitchesTheBannerOnAndEndsTheFirstEntry) {
    ProbeLayer* screen = ProbeLayer::create({});
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isFirstEntry());
    EXPECT_FALSE(javaSide->getState().bannerVisible);
    GameControl::getInstance()->setNextScene(MyGameScene::create(screen));
    GameControl::getInstance()->change(false, false);
    step(2);
    // A single true says that the screen entered once and that the flag was still up when it did.
    EXPECT_EQ(screen->firstEntryAtEnter, std::vector<bool>{true});
    EXPECT_FALSE(screen->isFirstEntry());
    EXPECT_TRUE(javaSide->getState().bannerVisible);
}

TEST_F(GameLayerTest, TheScreenLetsGoOfItsChooser) {
    ProbeLayer* screen = ProbeLayer::create({});
    ASSERT_NE(screen, nullptr);
    // Both objects are retained to be observed: the screen until the test drops it, the chooser
    // beyond the screen's end.
    screen->retain();
    screen->showKnifeLayer();
    EventLayer* chooser = screen->getToolChooser();
    ASSERT_NE(chooser, nullptr);
    chooser->retain();
    // The frame empties the autorelease pool, which leaves the test's retain as the screen's last
    // reference, so the release below destroys it.
    step();
    screen->release();
    EXPECT_EQ(chooser->getReferenceCount(), 1u) << "only the test holds it now";
    chooser->release();
}

/// The demonstration: a cooking screen with its characters, the open chooser
/// and the celebration, drawn headless. Set CUPCAKE_SHOTS to a folder to keep the pictures.
TEST_F(GameLayerTest, DrawsTheCharactersTheChooserAndTheCelebration) {
    testing_support::GLHarness gl(640, 960);
    ASSERT_TRUE(gl.ok());
    // Written before the screen exists, since head pictures are looked up when the characters are
    // built.
    writeHead(2, Color4B{250, 210, 170, 255});
    ProbeLayer* screen = show({.background = "PNG/Cake production/background.jpg"});
    ASSERT_NE(screen, nullptr);
    const char* keep = std::getenv("CUPCAKE_SHOTS");
    const std::string folder = keep ? std::string(keep) + "/" : writable;
    // Steps one frame so that the latest changes are in the scene, saves the picture, then returns
    // the pixels of a render for comparison.
    auto shoot = [&](const char* name) {
        step();
        EXPECT_TRUE(gl.renderer()->saveScreenshot(folder + name));
        return gl.renderScenePixels();
    };

    advance(1.0);
    testing_support::Pixels start = shoot("gamelayer-1-characters.png");
    openWithButton(screen);
    testing_support::Pixels open = shoot("gamelayer-2-chooser.png");
    screen->hideKnifeLayer();
    advance(0.6);
    screen->endAllStep();
    advance(1.0);
    testing_support::Pixels party = shoot("gamelayer-3-celebration.png");

    ASSERT_FALSE(start.empty());
    // The chooser dims the corner of the background that nothing else covers.
    const Color4B before = start.at(20, 940);
    const Color4B dimmed = open.at(20, 940);
    // The sum of the three channels serves as a plain measure of brightness.
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, before.r + before.g + before.b);
    // The side characters stand where the screen was empty before.
    const Vec2 centre = RWVisibleRect::getCenterOfScene();
    // Pixel rows count from the top and world y from the bottom. With the centre at (320, 480), px
    // is 470 and py is 960 − (480 + 150 + 200) = 130, a spot 200 above the position where the
    // right-hand character stops.
    const int px = static_cast<int>(centre.x + 150);
    const int py = 960 - static_cast<int>(centre.y + 150 + 200);
    EXPECT_NE(party.at(px, py), start.at(px, py));
}

}  // namespace
