/*
 * Checks who gets a press of the back key when several nodes have handlers. Each handler notes its
 * name in a shared list and then answers whether it consumes the press, so the list shows both the
 * order of offering and where it stopped. Handlers belong to nodes: their place in the drawing
 * order decides their turn, and leaving the stage takes them out of it.
 */
#include "framework/KeyBackEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class KeyBackEventTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        // The handlers capture this fixture, so the singleton holding them must not outlive it.
        KeyBackEvent::destroyInstance();
        EngineFixture::TearDown();
    }
    /// Registers a handler for `node` that notes its name and answers `consume`.
    void handle(Node* node, const std::string& name, bool consume) {
        KeyBackEvent::getInstance()->addBackEvent(
            [this, name, consume] {
                offered.push_back(name);
                return consume;
            },
            node);
    }
    // Names in the order the handlers were asked, including those that declined.
    std::vector<std::string> offered;
};

TEST_F(KeyBackEventTest, OffersThePressFrontMostFirstAndStopsAtTheFirstConsumer) {
    Scene* wrapper = Scene::create();
    Layer* screen = Layer::create();
    Layer* overlay = Layer::create();
    Layer* dialog = Layer::create();
    wrapper->addChild(screen);
    screen->addChild(overlay, 1);
    wrapper->addChild(dialog, 0);  // added later at the same z: in front of the screen
    runScene(wrapper);
    handle(wrapper, "wrapper", true);
    handle(screen, "screen", false);
    handle(overlay, "overlay", true);
    // From back to front the nodes are now wrapper, screen, overlay, dialog. The screen is the one
    // handler that declines, which the last press relies on.
    handle(dialog, "dialog", true);

    pressBack();
    EXPECT_EQ(offered, (std::vector<std::string>{"dialog"}));

    offered.clear();
    KeyBackEvent::getInstance()->removeEvent(dialog);
    pressBack();
    EXPECT_EQ(offered, (std::vector<std::string>{"overlay"}));

    offered.clear();
    overlay->removeFromParent();  // off stage: no longer offered
    pressBack();
    // The screen is asked first and answers false, so the press goes on to the wrapper behind it.
    EXPECT_EQ(offered, (std::vector<std::string>{"screen", "wrapper"}));
}

TEST_F(KeyBackEventTest, TheWholeInputSwitchSilencesTheKey) {
    Scene* wrapper = Scene::create();
    runScene(wrapper);
    handle(wrapper, "wrapper", true);
    // The back key passes through the dispatcher, so disabling that silences it without touching
    // the handler, which works again once the dispatcher is enabled.
    dispatcher()->setEnabled(false);
    pressBack();
    EXPECT_TRUE(offered.empty());
    dispatcher()->setEnabled(true);
    pressBack();
    EXPECT_EQ(offered.size(), 1u);
}

TEST_F(KeyBackEventTest, RemovingBackHandlersKeepsTheNodesOtherListeners) {
    Scene* wrapper = Scene::create();
    runScene(wrapper);
    int customs = 0;
    // Hangs on the same node as the back handler, so a removal that cleared the node's listeners
    // wholesale would lose this one too and leave the count at 0.
    auto* other = EventListenerCustom::create("elsewhere", [&](EventCustom*) { ++customs; });
    dispatcher()->addEventListenerWithSceneGraphPriority(other, wrapper);
    handle(wrapper, "wrapper", true);
    KeyBackEvent::getInstance()->removeEvent(wrapper);
    pressBack();
    dispatcher()->dispatchCustomEvent("elsewhere");
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(customs, 1);
}

}  // namespace
