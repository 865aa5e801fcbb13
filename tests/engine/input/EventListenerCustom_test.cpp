/*
 * Checks how custom events and the back key travel through the dispatcher to listeners tied to
 * nodes, and to listeners added by name alone. Node listeners are called from the front-most node
 * backwards until one of them stops the event. The tests record the calls in order as strings, so
 * one comparison shows both who was called and in what sequence. Nodes and listeners are set up
 * before runScene(), and events are sent after it.
 */
#include "engine/input/EventListenerCustom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventCustom.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class CustomEvents : public testing_support::EngineFixture {
protected:
    /// A node of the scene at `z` whose "onBack" listener records `name` and
    /// stops the event when `handles`, as a front-most back handler does.
    Node* backHandler(const std::string& name, int z, bool handles) {
        Node* n = Node::create();
        scene->addChild(n, z);
        dispatcher()->addEventListenerWithSceneGraphPriority(
            EventListenerCustom::create("onBack",
                                        [this, name, handles](EventCustom* e) {
                                            calls.push_back(name);
                                            if (handles) e->stopPropagation();
                                        }),
            n);
        return n;
    }
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
    }
    Scene* scene = nullptr;
    std::vector<std::string> calls;
};

TEST_F(CustomEvents, GoFrontMostFirstWithTheirPointerUntilOneStopsThem) {
    backHandler("screen", 0, true);
    backHandler("overlay", 5, false);
    void* seen = nullptr;
    int payload = 42;
    dispatcher()->addCustomEventListener("captured", [&](EventCustom* e) { seen = e->getUserData(); });
    runScene(scene);

    dispatcher()->dispatchCustomEvent("onBack");
    // The overlay at z 5 is called before the screen at z 0, although it was added second. It does
    // not stop the event, so the screen is called too.
    EXPECT_EQ(calls, (std::vector<std::string>{"overlay", "screen"}));
    dispatcher()->dispatchCustomEvent("captured", &payload);
    // The handler gets the caller's own pointer. The payload is a local variable, which works
    // because the handler has run by the time dispatchCustomEvent() returns.
    EXPECT_EQ(seen, &payload);
    // Another name reaches nobody, and is no error.
    dispatcher()->dispatchCustomEvent("nobody listens");
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(CustomEvents, RemovalByNameTakesSceneGraphAndFixedListeners) {
    backHandler("screen", 0, false);
    dispatcher()->addCustomEventListener("onBack", [&](EventCustom*) { calls.push_back("fixed"); });
    int other = 0;
    EventListenerCustom* keep = dispatcher()->addCustomEventListener("other", [&](EventCustom*) { ++other; });
    runScene(scene);
    dispatcher()->dispatchCustomEvent("onBack");
    EXPECT_EQ(calls, (std::vector<std::string>{"screen", "fixed"}));
    dispatcher()->removeCustomEventListeners("onBack");
    dispatcher()->dispatchCustomEvent("onBack");
    dispatcher()->dispatchCustomEvent("other");
    // Still the two calls from before the removal: the second "onBack" reached neither kind of
    // listener, while "other" was left in place.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(other, 1);
    dispatcher()->removeEventListener(keep);
    dispatcher()->dispatchCustomEvent("other");
    EXPECT_EQ(other, 1);
}

TEST_F(CustomEvents, AHandlerMayRemoveItsOwnScreenWhileHandling) {
    Node* overlay = backHandler("overlay", 5, true);
    backHandler("screen", 0, true);
    auto* l = EventListenerCustom::create("onBack", [&](EventCustom*) {
        calls.push_back("closing");
        overlay->removeFromParent();
    });
    dispatcher()->addEventListenerWithSceneGraphPriority(l, overlay);
    l->retain();  // ours across the removal below
    runScene(scene);
    dispatcher()->dispatchCustomEvent("onBack");
    // The overlay's first listener stopped the event; the second never ran.
    EXPECT_EQ(calls, (std::vector<std::string>{"overlay"}));
    calls.clear();
    // Takes both listeners off the overlay, including the one that stops the event. Only l is
    // added back, so the next dispatch starts with "closing".
    dispatcher()->removeEventListenersForTarget(overlay);
    dispatcher()->addEventListenerWithSceneGraphPriority(l, overlay);
    dispatcher()->dispatchCustomEvent("onBack");
    // The closing handler takes its own node out of the scene in the middle of the dispatch. It
    // does not stop the event, so the screen behind still gets it.
    EXPECT_EQ(calls, (std::vector<std::string>{"closing", "screen"}));
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    // Balances the retain() above.
    l->release();
}

TEST_F(CustomEvents, TheBackKeyReachesKeyboardListenersFrontMostFirst) {
    std::vector<std::string> keys;
    auto keyListener = [&](const char* name, int z, bool stops) {
        Node* n = Node::create();
        scene->addChild(n, z);
        auto* l = EventListenerKeyboard::create();
        l->onKeyPressed = [&keys, name](KeyCode k, Event*) {
            if (k == KeyCode::KEY_BACK) keys.push_back(std::string(name) + " down");
        };
        // Only the release can be stopped here; the press handler never stops its event.
        l->onKeyReleased = [&keys, name, stops](KeyCode k, Event* e) {
            if (k == KeyCode::KEY_BACK) keys.push_back(std::string(name) + " up");
            if (stops) e->stopPropagation();
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    };
    keyListener("back", 0, false);
    keyListener("front", 1, true);
    runScene(scene);
    pressBack();
    // Both listeners see the press. The front one stops the release, so there is no "back up".
    EXPECT_EQ(keys, (std::vector<std::string>{"front down", "back down", "front up"}));
}

}  // namespace
