/*
 * Checks DecorationLayer from the outside: the tests tap its widgets, let game time run and read
 * the state of the tray, the item list, input and sound. ProbeDecoration stands in for a real
 * decoration screen and records what the base passes to freeClick and reset. showProbe puts a
 * probe on stage and waits until the strip has slid in, so that the icons are at rest before they
 * are tapped. The order of tap, immediate check and timed check matters, because input is off
 * while the tray moves.
 */
#include "game/decoration/DecorationLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "framework/EventLayer.h"
#include "game/widgets/EventSprite.h"
#include "game/widgets/MyScollView.h"
#include "tests/game/decoration/DecorationTestSupport.h"

using namespace engine;

namespace {

/// The base on its own, with a journal of what it hands its subclass.
class ProbeDecoration : public DecorationLayer {
public:
    // Until autorelease is called the new object belongs to this function, so a failed init has to
    // delete it by hand. On success the pool holds the reference, and the caller must put the
    // screen into a scene or retain it to keep it alive.
    static ProbeDecoration* create() {
        auto* layer = new ProbeDecoration();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    void reset() override { ++resets; }
    void freeClick(EventSprite*, int index, MyScollView*) override {
        clicked.push_back(index);
        // Samples the sound log at the moment of the hook: true would mean that the add sound had
        // been played before the subclass was asked. Each click overwrites the value, so it speaks
        // for the latest click.
        addSoundBeforeClick = addPlayed();
    }
    // Set by showProbe after creation. freeClick calls it unchecked, and an empty std::function
    // throws std::bad_function_call, so a probe built another way needs it set or needs its own
    // freeClick.
    std::function<bool()> addPlayed;
    int resets = 0;
    std::vector<int> clicked;
    bool addSoundBeforeClick = false;
};

class DecorationLayerTest : public decoration_testing::DecorationFixture {
protected:
    ProbeDecoration* showProbe() {
        ProbeDecoration* screen = show(ProbeDecoration::create());
        if (screen) screen->addPlayed = [this] { return audioPlayed("playEffect", "sound/new/add.mp3"); };
        advance(0.6);  // the strip slides in
        return screen;
    }
    static float trayY(const ProbeDecoration* screen) { return screen->getTray()->getPositionY(); }
    static bool inputOn() { return Director::getInstance()->getEventDispatcher()->isEnabled(); }
    // Gives null when the widget found is not a check box. Callers use the result at once, so the
    // name must be that of a check box in the layout.
    ui::CheckBox* box(const ProbeDecoration* screen, const char* name) {
        return dynamic_cast<ui::CheckBox*>(widget(screen, name));
    }
};

TEST_F(DecorationLayerTest, LoadsTheLayoutTheTrayAndAnIdleTapLayer) {
    ProbeDecoration* screen = showProbe();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getUiRoot(), nullptr);
    EXPECT_EQ(screen->getUiRoot()->getLocalZOrder(), 100);
    ASSERT_NE(screen->getTray(), nullptr);
    EXPECT_FALSE(screen->getTray()->isVisible());
    EXPECT_EQ(screen->getItemList()->getParent(), screen->getTray());
    EXPECT_EQ(screen->getItemList()->getLocalZOrder(), 111);
    EXPECT_EQ(screen->getItemList()->getViewSize(), Size(600.0f, 154.0f));
    EventLayer* tapLayer = screen->getTapLayer();
    ASSERT_NE(tapLayer, nullptr);
    EXPECT_EQ(tapLayer->getLocalZOrder(), 20);
    EXPECT_EQ(tapLayer->getOpacity(), 0);
    EXPECT_FALSE(tapLayer->isTouchEnable());
    // -1 means "none" here; item indices start at 0, so 0 could not serve for that.
    EXPECT_EQ(screen->getCurrentCategory(), -1);
    EXPECT_EQ(screen->getTappedItem(), -1);
    auto* strip = dynamic_cast<ui::ScrollView*>(widget(screen, "dec_Scroll"));
    ASSERT_NE(strip, nullptr);
    // showProbe has already waited 0.6 s, so the slide must have ended with the inner container at
    // the origin.
    EXPECT_EQ(strip->getInnerContainer()->getPosition(), Vec2(0.0f, 0.0f));
    // The next button is never hidden here.
    EXPECT_TRUE(widget(screen, "public_btn_next")->isVisible());
}

TEST_F(DecorationLayerTest, TheTrayRisesFallsAndSwitchesCategories) {
    ProbeDecoration* screen = showProbe();
    ASSERT_NE(screen, nullptr);
    // Read before the first tap, while the tray is at rest; the heights below are measured from
    // it.
    const float down = trayY(screen);
    const float up = down + DecorationLayer::kTrayTravel;

    // Fruit: input off while the tray bounces up, then the list slides in.
    tapWidget(screen, "dec_icon_friut");
    EXPECT_FALSE(inputOn());
    EXPECT_TRUE(screen->getTray()->isVisible());
    EXPECT_EQ(screen->getCurrentCategory(), 1);
    EXPECT_EQ(screen->getItemList()->getItems().size(), 10u);
    EXPECT_FLOAT_EQ(screen->getItemList()->getContainer()->getPositionX(), DecorationLayer::kListStartX);
    // 0.65 s covers the rise, and the 0.85 s that follow cover the list's slide. Together they
    // make the 1.5 s that later steps wait before they tap an item or another category.
    advance(0.65);
    EXPECT_TRUE(inputOn());
    EXPECT_FLOAT_EQ(trayY(screen), up);
    advance(0.85);
    EXPECT_FLOAT_EQ(screen->getItemList()->getContainer()->getPositionX(), 0.0f);
    EXPECT_TRUE(audioPlayed("playEffect", "sound/choose.mp3"));

    // Fruit again: down and hidden, no category.
    tapWidget(screen, "dec_icon_friut");
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(screen->getCurrentCategory(), -1);
    EXPECT_FALSE(box(screen, "dec_icon_friut")->isSelected());
    advance(0.65);
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(screen->getTray()->isVisible());
    EXPECT_FLOAT_EQ(trayY(screen), down);

    // Fruit, then toppers: fruit's box is cleared, the tray snaps down and comes back up.
    tapWidget(screen, "dec_icon_friut");
    advance(1.5);
    tapWidget(screen, "dec_icon_material");
    // The old box must be cleared by the same tap that ticks the new one, otherwise two categories
    // would look chosen for one list.
    EXPECT_FALSE(box(screen, "dec_icon_friut")->isSelected());
    EXPECT_TRUE(box(screen, "dec_icon_material")->isSelected());
    EXPECT_EQ(screen->getCurrentCategory(), 3);
    EXPECT_EQ(screen->getItemList()->getItems().size(), 8u);
    step();
    // After a single frame, a tray that had merely stayed up would still be at its top height.
    // Being more than 100 below it shows that the tray was dropped first.
    EXPECT_LT(trayY(screen), up - 100.0f);
    advance(0.65);
    EXPECT_FLOAT_EQ(trayY(screen), up);
    EXPECT_TRUE(screen->getTray()->isVisible());
}

TEST_F(DecorationLayerTest, AnItemTapGoesToTheSubclassThenPlaysTheAddSound) {
    ProbeDecoration* screen = showProbe();
    ASSERT_NE(screen, nullptr);
    tapWidget(screen, "dec_icon_candy");
    advance(1.5);
    tapNode(screen->getItemList()->getItems().at(1));
    // Comparing the whole vector proves exactly one call, with index 1 for the second item. It
    // also gives the next check its meaning: the flag starts out false, so it says nothing unless
    // freeClick ran.
    ASSERT_EQ(screen->clicked, std::vector<int>{1});
    EXPECT_FALSE(screen->addSoundBeforeClick);
    EXPECT_TRUE(audioPlayed("playEffect", "sound/new/add.mp3"));
}

TEST_F(DecorationLayerTest, ACategoryTapEndsTapPlacement) {
    // Leaves the screen as a subclass does in the middle of tap placement: an item remembered, the
    // tap layer listening and the highlight attached to the item. The base has to undo all three.
    struct Placing : ProbeDecoration {
        void freeClick(EventSprite* item, int index, MyScollView*) override {
            tappedItem = index;
            tapLayer->setTouchEnable(true);
            item->addChild(highlight, -1);
        }
    };
    // create() is static and builds a plain ProbeDecoration, so its steps are repeated by hand for
    // this type. addPlayed stays empty, which the overriding freeClick never notices.
    auto* screen = new Placing();
    ASSERT_TRUE(screen->init());
    screen->autorelease();
    show(screen);
    advance(0.6);
    tapWidget(screen, "dec_icon_candy");
    advance(1.5);
    tapNode(screen->getItemList()->getItems().at(2));
    // These two must hold before the category tap; otherwise the checks after it would also pass
    // on a screen where placement had never begun.
    ASSERT_EQ(screen->getTappedItem(), 2);
    ASSERT_NE(screen->getHighlight()->getParent(), nullptr);
    tapWidget(screen, "dec_icon_sprinkle");
    EXPECT_EQ(screen->getTappedItem(), -1);
    EXPECT_FALSE(screen->getTapLayer()->isTouchEnable());
    EXPECT_EQ(screen->getHighlight()->getParent(), nullptr);
}

TEST_F(DecorationLayerTest, TheResetQuestionResetsOnlyOnYes) {
    struct Case {
        const char* answer;  // a dialog button, or null for the back key
        int resets;
    };
    const Case cases[] = {{MyDialog::kYesButtonName, 1}, {MyDialog::kNoButtonName, 0}, {nullptr, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "back key");
        // A new screen for each answer starts its counter at 0, so the expected numbers do not add
        // up across the cases.
        ProbeDecoration* screen = showProbe();
        ASSERT_NE(screen, nullptr);
        tapWidget(screen, "public_btn_reste");
        step(20);
        MyDialog* d = dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->getMessage(), "Are you sure you want to reset?");
        if (c.answer) {
            answer(c.answer);
        } else {
            // answer() includes the wait for the dialog to close; the back key path has to add the
            // same 0.3 s itself.
            pressBack();
            advance(0.3);
        }
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_EQ(screen->resets, c.resets);
    }
}

TEST_F(DecorationLayerTest, CheckBoxesAreIgnoredWhileTheScreenIsLocked) {
    ProbeDecoration* screen = showProbe();
    ASSERT_NE(screen, nullptr);
    // Called directly to lock the screen as leaving it would, while it stays on stage and can
    // still be tapped.
    screen->onExitTransitionDidStart();
    ASSERT_TRUE(screen->isInputLocked());
    tapWidget(screen, "dec_icon_friut");
    EXPECT_EQ(screen->getCurrentCategory(), -1);
    EXPECT_FALSE(screen->getTray()->isVisible());
}

}  // namespace
