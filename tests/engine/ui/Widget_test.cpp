/*
 * Checks which widget receives a touch and which events it reports from press to release. The
 * fixture nests a button in a full-screen panel at the scene's origin, so panel and scene
 * coordinates agree, and the button's listener writes each event as a line of text into a vector
 * that tests compare. Parameterized suites vary how a press ends and what puts a button out of
 * reach; the other tests cover stacking, listener changes, leaving the scene, transforms and
 * clipping by a scroll view.
 */
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/scroll/ScrollView.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using Type = ui::Widget::TouchEventType;

namespace {

std::string describe(Type t) {
    switch (t) {
        case Type::BEGAN: return "began";
        case Type::MOVED: return "moved";
        case Type::ENDED: return "ended";
        case Type::CANCELED: return "canceled";
    }
    // Reached only for a value outside the four enumerators. Without a default label, compilers
    // can warn when a new enumerator is left out.
    return "?";
}

}  // namespace

/// A 100 × 50 button centred at (200, 200) inside a full-screen panel, recording its events.
class WidgetTouch : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        panel = ui::Layout::create();
        panel->setContentSize(Size(640, 960));
        button = ui::Button::create("pics/button.png");
        button->setName("btn");
        // The button covers x 150 to 250 and y 175 to 225; whether a touch below hits it follows
        // from these edges.
        button->setPosition(200, 200);
        button->setTouchEventListener(recorder(events, "btn"));
        panel->addChild(button);
        scene->addChild(panel);
    }

    // The returned listener appends to the vector by reference, so the vector has to outlive the
    // touches delivered to the widget. Each entry starts with the sender's own name, so a widget
    // needs setName() before its events are compared.
    static ui::Widget::TouchEventCallback recorder(std::vector<std::string>& into, const std::string& who) {
        return [&into, who](Ref* sender, Type type) {
            auto* widget = dynamic_cast<ui::Widget*>(sender);
            into.push_back((widget ? widget->getName() : "?") + " " + describe(type));
            (void)who;
        };
    }

    ui::Layout* panel = nullptr;
    ui::Button* button = nullptr;
    std::vector<std::string> events;
};

// One way to end a press: the finger moves to the release point and is lifted there or, with
// cancel set, the touch is cancelled instead.
struct Gesture {
    const char* what;
    Vec2 release;
    bool cancel;
    std::vector<std::string> expected;
};

class ButtonRelease : public WidgetTouch, public testing::WithParamInterface<Gesture> {};

TEST_P(ButtonRelease, ReportsEndedOnlyWhenReleasedOverIt) {
    const Gesture& g = GetParam();
    touchDown(0, 190, 205);
    EXPECT_TRUE(button->isHighlighted());
    // The move is reported even when it leaves the button; only the end of the touch decides
    // between ended and canceled.
    touchMove(0, g.release.x, g.release.y);
    if (g.cancel) {
        touchCancel(0);
    } else {
        touchUp(0, g.release.x, g.release.y);
    }
    EXPECT_EQ(events, g.expected);
    EXPECT_FALSE(button->isHighlighted());
}

// The button's right edge is at 250, so 251 is just outside. The point (200, 200) is inside, and
// its press is canceled only because the touch itself is.
INSTANTIATE_TEST_SUITE_P(Widgets, ButtonRelease,
                         testing::Values(Gesture{"inside", {240, 220}, false, {"btn began", "btn moved", "btn ended"}},
                                         Gesture{"outside", {400, 400}, false,
                                                 {"btn began", "btn moved", "btn canceled"}},
                                         Gesture{"just past the edge", {251, 200}, false,
                                                 {"btn began", "btn moved", "btn canceled"}},
                                         Gesture{"cancelled over it", {200, 200}, true,
                                                 {"btn began", "btn moved", "btn canceled"}}),
                         [](const testing::TestParamInfo<Gesture>& info) {
                             std::string name = info.param.what;
                             // Test names may hold only letters, digits and underscores, so "just
                             // past the edge" becomes just_past_the_edge.
                             for (char& ch : name) {
                                 if (ch == ' ') ch = '_';
                             }
                             return name;
                         });

TEST_F(WidgetTouch, ComingBackOverTheButtonBeforeReleaseEnds) {
    touchDown(0, 200, 200);
    touchMove(0, 400, 400);
    EXPECT_FALSE(button->isHighlighted());
    touchMove(0, 210, 210);
    EXPECT_TRUE(button->isHighlighted());
    touchUp(0, 210, 210);
    EXPECT_EQ(events.back(), "btn ended");
}

// One way to put the button out of reach. A plain function pointer accepts only lambdas without
// captures, so panel and button come in as arguments.
struct Blocker {
    const char* what;
    void (*apply)(ui::Layout* panel, ui::Button* button);
};

class BlockedTouch : public WidgetTouch, public testing::WithParamInterface<Blocker> {};

// A button behind the blocked one tells whether the touch went through.
TEST_P(BlockedTouch, TakesNoTouchAndLetsItThrough) {
    std::vector<std::string> behind;
    auto* back = ui::Button::create("pics/button.png");
    back->setName("back");
    back->setPosition(200, 200);
    back->setTouchEventListener(recorder(behind, "back"));
    // Order -1 places it behind the panel at the same spot, so it gets the tap only if nothing in
    // front claims it.
    scene->addChild(back, -1);

    GetParam().apply(panel, button);
    tap(200, 200);
    EXPECT_TRUE(events.empty()) << events.front();
    EXPECT_EQ(behind, (std::vector<std::string>{"back began", "back ended"}));
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, BlockedTouch,
    testing::Values(Blocker{"hidden", [](ui::Layout*, ui::Button* b) { b->setVisible(false); }},
                    Blocker{"hiddenParent", [](ui::Layout* p, ui::Button*) { p->setVisible(false); }},
                    Blocker{"hiddenGrandparent",
                            [](ui::Layout* p, ui::Button*) {
                                // The panel's parent becomes a hidden engine node.
                                p->retain();
                                // Removal clears the parent, so it is read first. The retain()
                                // above keeps the panel alive while no node owns it, until the
                                // holder takes it over.
                                Node* scene = p->getParent();
                                p->removeFromParentAndCleanup(false);
                                Node* holder = Node::create();
                                holder->setVisible(false);
                                holder->addChild(p);
                                scene->addChild(holder);
                                p->release();
                            }},
                    Blocker{"disabled", [](ui::Layout*, ui::Button* b) { b->setEnabled(false); }},
                    Blocker{"touchDisabled", [](ui::Layout*, ui::Button* b) { b->setTouchEnabled(false); }},
                    Blocker{"clippedByParent",
                            [](ui::Layout* p, ui::Button*) {
                                // The tap at x = 200 is inside the button but past the panel's new
                                // right edge at 190.
                                p->setContentSize(Size(190, 960));
                                p->setClippingEnabled(true);
                            }}),
    [](const testing::TestParamInfo<Blocker>& info) { return std::string(info.param.what); });

TEST_F(WidgetTouch, SwallowsSoTheWidgetBehindGetsNothing) {
    std::vector<std::string> behind;
    auto* back = ui::Button::create("pics/button.png");
    back->setName("back");
    back->setPosition(200, 200);
    back->setTouchEventListener(recorder(behind, "back"));
    scene->addChild(back, -1);
    tap(200, 200);
    EXPECT_EQ(events, (std::vector<std::string>{"btn began", "btn ended"}));
    EXPECT_TRUE(behind.empty());
}

TEST_F(WidgetTouch, ATouchEnabledPanelSwallowsItsRectangle) {
    std::vector<std::string> front;
    auto* cover = ui::Layout::create();
    cover->setName("cover");
    // Covers (0, 0) to (300, 300) in front of the button, so y = 200 hits it and y = 400 does not.
    cover->setContentSize(Size(300, 300));
    cover->setTouchEnabled(true);
    cover->setTouchEventListener(recorder(front, "cover"));
    scene->addChild(cover, 1);
    tap(200, 200);
    EXPECT_EQ(front, (std::vector<std::string>{"cover began", "cover ended"}));
    EXPECT_TRUE(events.empty());
    tap(200, 400);
    EXPECT_EQ(front.size(), 2u) << "outside its rectangle the panel takes nothing";
}

TEST_F(WidgetTouch, SettingAListenerReplacesTheOldOne) {
    std::vector<std::string> second;
    button->setTouchEventListener(recorder(second, "btn"));
    tap(200, 200);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(second.size(), 2u);

    button->setTouchEventListener(nullptr);
    EXPECT_FALSE(button->hasTouchEventListener());
    tap(200, 200);
    EXPECT_EQ(second.size(), 2u) << "an empty listener clears it";
    EXPECT_TRUE(button->isHighlighted() == false);
}

TEST_F(WidgetTouch, AListenerMayReplaceItselfOrRemoveItsWidget) {
    std::vector<std::string> later;
    // The listener replaces itself while it runs: it hears only the began, and the ended goes to
    // the recorder that took its place.
    button->setTouchEventListener([&](Ref*, Type type) {
        events.push_back("first " + describe(type));
        button->setTouchEventListener(recorder(later, "btn"));
    });
    touchDown(0, 200, 200);
    touchUp(0, 200, 200);
    EXPECT_EQ(events, (std::vector<std::string>{"first began"}));
    EXPECT_EQ(later, (std::vector<std::string>{"btn ended"}));

    // The widget leaves the tree from inside its own callback; the step() at the end then runs a
    // frame with it gone.
    button->setTouchEventListener([&](Ref* sender, Type type) {
        if (type == Type::ENDED) static_cast<Node*>(sender)->removeFromParent();
    });
    tap(200, 200);
    EXPECT_EQ(panel->getChildrenCount(), 0u);
    step();
}

TEST_F(WidgetTouch, AWidgetOffTheSceneHearsNothingAndListensAgainWhenBack) {
    // Keeps the button alive while it has no parent; once the panel holds it again, this reference
    // is given back.
    button->retain();
    button->removeFromParent();
    tap(200, 200);
    EXPECT_TRUE(events.empty());
    panel->addChild(button);
    button->release();
    tap(200, 200);
    EXPECT_EQ(events, (std::vector<std::string>{"btn began", "btn ended"}));
}

TEST_F(WidgetTouch, HitsFollowTheWidgetsTransform) {
    button->setScale(2.0f);
    button->setRotation(90.0f);  // clockwise: the 200 × 100 box stands upright, 100 wide and 200 high
    // The upright box covers x 150 to 250 and y 100 to 300. y = 290 hits only thanks to both scale
    // and turn, and x = 290 misses although it would hit the unturned box.
    tap(200, 290);
    tap(290, 200);
    EXPECT_EQ(events, (std::vector<std::string>{"btn began", "btn ended"}));
}

TEST_F(WidgetTouch, AWidgetInAnEngineScrollViewIsHitOnlyInsideTheView) {
    ScrollView* view = ScrollView::create(Size(100, 100));
    view->setPosition(400, 400);
    auto* inside = ui::Button::create("pics/button.png");
    inside->setName("in view");
    inside->setPosition(100, 50);  // its right half lies outside the view
    inside->setTouchEventListener(recorder(events, "in view"));
    view->addChild(inside);
    scene->addChild(view);
    // The button covers x 450 to 550 in the scene and the view ends at 500, so 540 is over the
    // button yet clipped, while 480 is in both.
    tap(540, 450);
    EXPECT_TRUE(events.empty());
    tap(480, 450);
    EXPECT_EQ(events, (std::vector<std::string>{"in view began", "in view ended"}));
}
