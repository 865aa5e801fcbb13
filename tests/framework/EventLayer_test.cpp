/*
 * Checks a dimming full-screen layer that keeps touches from the screen behind it. A counting
 * screen lies at the back and the layer in front, so a tap that raises touchesBelow got through
 * and one that leaves it alone was swallowed. The tests cover the layer's look, the states in
 * which it swallows, its callback for ended touches, and the precedence of its children.
 */
#include "framework/EventLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

/// A scene with a screen behind that counts the touches reaching it, and an
/// event layer in front of it inside a holder node.
class EventLayerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        Layer* screen = Layer::create();
        auto* below = EventListenerTouchOneByOne::create();
        below->onTouchBegan = [this](Touch*, Event*) {
            ++touchesBelow;
            return true;
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(below, screen);
        scene->addChild(screen, 0);
        // The holder gives the layer a parent of its own, which can be hidden without touching the
        // layer or the screen.
        holder = Node::create();
        scene->addChild(holder, 1);
        layer = EventLayer::create();
        ASSERT_NE(layer, nullptr);
        // The tag is handed to endedCallback, where a test looks for this number.
        layer->setTag(7);
        holder->addChild(layer);
        runScene(scene);
    }

    Scene* scene = nullptr;
    Node* holder = nullptr;
    EventLayer* layer = nullptr;
    int touchesBelow = 0;
};

TEST_F(EventLayerTest, IsAHalfDimFullScreenLayer) {
    EXPECT_EQ(layer->getColor(), Color3B(0, 0, 0));
    EXPECT_EQ(layer->getOpacity(), 125);
    EXPECT_EQ(layer->getContentSize(), director()->getWinSize());
    EXPECT_TRUE(layer->isTouchEnable());
}

TEST_F(EventLayerTest, SwallowsOnlyWhileShownAndEnabled) {
    struct Case {
        const char* name;
        std::function<void(EventLayer*, Node*)> arrange;
        bool swallows;
    };
    // Visibility, the layer's own or its parent's, and the touch switch decide; opacity does not,
    // so a fully transparent layer still swallows.
    const Case cases[] = {
        {"shown", [](EventLayer*, Node*) {}, true},
        {"shown at opacity 0", [](EventLayer* l, Node*) { l->setOpacity(0); }, true},
        {"hidden", [](EventLayer* l, Node*) { l->setVisible(false); }, false},
        {"under a hidden parent", [](EventLayer*, Node* h) { h->setVisible(false); }, false},
        {"touch disabled", [](EventLayer* l, Node*) { l->setTouchEnable(false); }, false},
        {"disabled and enabled again",
         [](EventLayer* l, Node*) {
             l->setTouchEnable(false);
             l->setTouchEnable(true);
         },
         true},
        {"removed and added again",
         [](EventLayer* l, Node* h) {
             // Removal drops the parent's reference. This extra one keeps the layer alive until
             // the holder owns it again.
             l->retain();
             l->removeFromParent();
             h->addChild(l);
             l->release();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one layer, so whatever an earlier case changed is set back before the
        // next is arranged.
        layer->setVisible(true);
        layer->setOpacity(125);
        layer->setTouchEnable(true);
        holder->setVisible(true);
        c.arrange(layer, holder);
        touchesBelow = 0;
        tap(100.0f, 200.0f);
        EXPECT_EQ(touchesBelow, c.swallows ? 0 : 1);
    }
}

TEST_F(EventLayerTest, ReportsEveryEndedTouchItTookButNotCancelledOnes) {
    struct Report {
        EventLayer* layer;
        int tag;
        int touchId;
        Vec2 where;
    };
    std::vector<Report> reports;
    layer->endedCallback = [&](EventLayer* l, int tag, Touch* touch) {
        // Id and position are read while the touch is being delivered, so the later checks do not
        // depend on the Touch object still existing.
        reports.push_back({l, tag, touch->getID(), touch->getLocation()});
    };
    tap(50.0f, 60.0f);
    touchDown(0, 300.0f, 400.0f);
    touchCancel(0);
    layer->setVisible(false);
    tap(10.0f, 10.0f);  // not taken: hidden

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].layer, layer);
    EXPECT_EQ(reports[0].tag, 7);
    EXPECT_EQ(reports[0].touchId, 0);
    EXPECT_EQ(reports[0].where, Vec2(50.0f, 60.0f));
}

TEST_F(EventLayerTest, ItsOwnChildrenGetTouchesFirst) {
    Node* button = Node::create();
    int buttonTouches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // Without swallowing, the touch would go on to the layer after the button, and layerEnds would
    // become 1.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++buttonTouches;
        return true;
    };
    // The listener takes its priority from the button's place in the scene graph, so the button, a
    // child in front of the layer, is asked first. It claims a touch wherever it lands, and the
    // button needs no size.
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
    layer->addChild(button, 2);
    int layerEnds = 0;
    layer->endedCallback = [&](EventLayer*, int, Touch*) { ++layerEnds; };
    tap(320.0f, 480.0f);
    EXPECT_EQ(buttonTouches, 1);
    EXPECT_EQ(layerEnds, 0);
    EXPECT_EQ(touchesBelow, 0);
}

}  // namespace
