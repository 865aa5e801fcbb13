/*
 * Checks what the dispatcher's on/off switch does to each kind of input. The parameterised test
 * registers one counting receiver, produces an event with the switch off, turns it on, lets frames
 * pass and produces another, so the count tells dropped, delayed and delivered events apart. The
 * second fixture logs the callbacks of one claiming touch listener while the switch flips in
 * mid-touch, or while a scene transition holds it off. In both, the listener sits on a node under
 * a scene that must be running before input is produced.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerAcceleration.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/NotificationCenter.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// The whole-dispatch switch, one kind of input per case: while off, user input
// is dropped (and not delivered later), while code-posted events go through.

struct SwitchCase {
    const char* name;
    /// Registers a receiver for `node` that counts into `*received`.
    std::function<void(EventDispatcher*, Node*, int* received)> listen;
    /// Produces one event of the kind (through the fixture or directly).
    std::function<void(testing_support::EngineFixture*)> produce;
    // Decides the expected counts after the three checks: 1, 1, 2 when true and 0, 0, 1 when
    // false.
    bool passesWhileOff;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

// Gives the case table public entry points to the fixture's input helpers. A case receives a plain
// EngineFixture pointer and downcasts it, which is valid because the test passes its own `this`.
class EventDispatcherSwitch : public testing_support::EngineFixture, public ::testing::WithParamInterface<SwitchCase> {
public:
    void produceTap() { tap(10, 10); }
    void produceBack() { pressBack(); }
    void produceTilt() { tilt(0.5); }
};

TEST_P(EventDispatcherSwitch, OffDropsUserInputButNotCodePostedEvents) {
    const SwitchCase& c = GetParam();
    Scene* scene = Scene::create();
    Node* node = Node::create();
    scene->addChild(node);
    // Receivers keep the address of this local, so events must be produced while the test body is
    // still running.
    int received = 0;
    c.listen(dispatcher(), node, &received);
    dispatcher()->setAccelerometerEnabled(true);
    runScene(scene);

    dispatcher()->setEnabled(false);
    c.produce(this);
    EXPECT_EQ(received, c.passesWhileOff ? 1 : 0);

    // Dropped, not queued: nothing arrives once the switch is back on.
    dispatcher()->setEnabled(true);
    // Frames pass here so that an event held back by the switch would have a chance to show up in
    // the count.
    step(10);
    EXPECT_EQ(received, c.passesWhileOff ? 1 : 0);

    // Also proves that the receiver is still registered: a zero above then comes from the switch
    // and not from a dead receiver.
    c.produce(this);
    EXPECT_EQ(received, c.passesWhileOff ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EventDispatcherSwitch,
    ::testing::Values(
        SwitchCase{"Touch",
                   [](EventDispatcher* d, Node* n, int* count) {
                       auto* l = EventListenerTouchOneByOne::create();
                       l->onTouchBegan = [count](Touch*, Event*) {
                           // Counts began alone, so a whole tap adds one.
                           ++*count;
                           return true;
                       };
                       d->addEventListenerWithSceneGraphPriority(l, n);
                   },
                   [](auto* f) { static_cast<EventDispatcherSwitch*>(f)->produceTap(); }, false},
        SwitchCase{"BackKey",
                   [](EventDispatcher* d, Node* n, int* count) {
                       auto* l = EventListenerKeyboard::create();
                       l->onKeyReleased = [count](KeyCode key, Event*) {
                           if (key == KeyCode::KEY_BACK) ++*count;
                       };
                       d->addEventListenerWithSceneGraphPriority(l, n);
                   },
                   [](auto* f) { static_cast<EventDispatcherSwitch*>(f)->produceBack(); }, false},
        SwitchCase{"AccelerometerReading",
                   [](EventDispatcher* d, Node* n, int* count) {
                       d->addEventListenerWithSceneGraphPriority(
                           EventListenerAcceleration::create([count](Acceleration*, Event*) { ++*count; }), n);
                   },
                   [](auto* f) { static_cast<EventDispatcherSwitch*>(f)->produceTilt(); }, false},
        SwitchCase{"CustomEvent",
                   [](EventDispatcher* d, Node* n, int* count) {
                       d->addEventListenerWithSceneGraphPriority(
                           EventListenerCustom::create("captured", [count](EventCustom*) { ++*count; }), n);
                   },
                   [](auto*) {
                       // The listener was registered through the fixture's dispatcher(), so this
                       // case relies on the Director returning that same object.
                       Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("captured");
                   },
                   true},
        SwitchCase{"Notification",
                   [](EventDispatcher*, Node* n, int* count) {
                       // Neither registering nor posting goes through the event dispatcher; the
                       // two meet in NotificationCenter under the name "loaded".
                       NotificationCenter::getInstance()->addObserver(n, [count](Ref*) { ++*count; }, "loaded");
                   },
                   [](auto*) { NotificationCenter::getInstance()->postNotification("loaded"); }, true}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

class EventSwitchAndTouches : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Scene* scene = Scene::create();
        Node* node = Node::create();
        scene->addChild(node);
        listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch*, Event*) {
            calls.push_back("began");
            return true;
        };
        listener->onTouchMoved = [this](Touch* t, Event*) {
            // Logs the horizontal delta cut to a whole number, which shows the position a move was
            // measured from.
            calls.push_back("moved " + std::to_string(int(t->getDelta().x)));
        };
        listener->onTouchEnded = [this](Touch*, Event*) { calls.push_back("ended"); };
        listener->onTouchCancelled = [this](Touch*, Event*) { calls.push_back("cancelled"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        runScene(scene);
    }
    EventListenerTouchOneByOne* listener = nullptr;
    std::vector<std::string> calls;
};

// The move to 10 is not delivered but still updates the touch, so the next delta is 13 - 10 = 3
// and not 13.
TEST_F(EventSwitchAndTouches, AFingerHeldAcrossTheSwitchResumesWithItsTrueDelta) {
    touchDown(1, 0, 0);
    dispatcher()->setEnabled(false);
    touchMove(1, 10, 0);
    dispatcher()->setEnabled(true);
    touchMove(1, 13, 0);
    touchUp(1, 13, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"began", "moved 3", "ended"}));
}

// With its began dropped, the finger has no claimer, so its later move and up go nowhere even
// though input is on again.
TEST_F(EventSwitchAndTouches, AFingerThatWentDownWhileOffStaysDropped) {
    dispatcher()->setEnabled(false);
    touchDown(1, 0, 0);
    dispatcher()->setEnabled(true);
    touchMove(1, 5, 0);
    touchUp(1, 5, 0);
    EXPECT_TRUE(calls.empty());
    // The dropped finger does not block the next one.
    tap(0, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"began", "ended"}));
}

// The lift cannot be delivered while input is off, yet the claimer must not be left waiting for an
// end. It gets a cancel by the end of the first frame after the switch returns, and the touch is
// then forgotten.
TEST_F(EventSwitchAndTouches, AFingerLiftedWhileOffReachesItsClaimerAsCancelledOnceInputIsBack) {
    touchDown(1, 0, 0);
    dispatcher()->setEnabled(false);
    touchUp(1, 0, 0);
    step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"began"}));
    dispatcher()->setEnabled(true);
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"began", "cancelled"}));
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
}

TEST_F(EventSwitchAndTouches, ACallbackThatSwitchesInputOffStillSeesItsOwnTouchEnd) {
    // A screen that locks input from inside its touch end (to unlock a frame later).
    listener->onTouchEnded = [this](Touch*, Event*) {
        calls.push_back("ended");
        dispatcher()->setEnabled(false);
    };
    tap(0, 0);
    dispatcher()->setEnabled(true);
    // A wrongly kept claim would show up in these frames as an extra "cancelled".
    step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(EventSwitchAndTouches, DuringATransitionCustomEventsReachBothScenesIncomingFirstAndTouchesAreDropped) {
    std::vector<std::string> got;
    // `name` is captured by value because the parameter is gone once customOn returns; `got`
    // outlives the listeners' use of it.
    auto customOn = [&](Scene* s, const char* name) {
        Node* n = Node::create();
        s->addChild(n);
        dispatcher()->addEventListenerWithSceneGraphPriority(
            EventListenerCustom::create("captured", [&got, name](EventCustom*) { got.push_back(name); }), n);
    };
    customOn(director()->getRunningScene(), "outgoing");
    Scene* incoming = Scene::create();
    customOn(incoming, "incoming");
    runScene(TransitionScene::create(0.5f, incoming));
    // Without this the empty touch log below would prove nothing about the switch.
    ASSERT_FALSE(dispatcher()->isEnabled());
    tap(0, 0);
    dispatcher()->dispatchCustomEvent("captured");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(got, (std::vector<std::string>{"incoming", "outgoing"}));
}

}  // namespace
