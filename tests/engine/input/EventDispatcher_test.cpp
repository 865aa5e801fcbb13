/*
 * Checks how touches are routed: the order in which listeners see a began, who follows a touch
 * afterwards, and what happens when listeners, nodes or callbacks change in mid-touch. Most tests
 * hang journaling listeners on nodes under a scene, run the scene, feed fingers through the
 * fixture and compare the journal with an expected string. Taking the journal empties it, so each
 * comparison covers just the input since the previous one. The order in which nodes are created
 * matters, because a later sibling at the same z is in front. The final test feeds the input queue
 * from a second thread.
 */
#include "engine/input/EventDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/core/Director.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/EventTouch.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

/// Writes every touch phase a listener gets into one journal, as "name.phase".
class TouchJournal {
public:
    // Brace lists fill these in order: {false} refuses, {false, true} is a swallower that refuses,
    // and {false, false, true} refuses and stops the event. Members left out keep their defaults.
    struct Options {
        bool claim = true;
        bool swallow = false;
        bool stopInBegan = false;
    };

    // Builds a listener whose callbacks append to this journal, so the journal must outlive its
    // use. The name and options are copied into the closures. The listener is not retained here:
    // the caller has to register or retain it before the autorelease pool drains.
    EventListenerTouchOneByOne* make(const std::string& name, Options options) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(options.swallow);
        l->onTouchBegan = [this, name, options](Touch*, Event* e) {
            // Logged before the options take effect, so a listener that refuses or stops the touch
            // still leaves its began in the journal.
            entries.push_back(name + ".began");
            if (options.stopInBegan) e->stopPropagation();
            return options.claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { entries.push_back(name + ".moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { entries.push_back(name + ".ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { entries.push_back(name + ".cancelled"); };
        return l;
    }
    // An overload instead of a default argument, because GCC and Clang reject a nested struct's
    // member initialisers in a default argument of the enclosing class.
    EventListenerTouchOneByOne* make(const std::string& name) { return make(name, Options{}); }

    // Returns the entries joined by single spaces and empties the journal; with no entries the
    // result is "".
    std::string take() {
        std::string joined;
        for (const auto& e : entries) {
            if (!joined.empty()) joined += ' ';
            joined += e;
        }
        entries.clear();
        return joined;
    }

    std::vector<std::string> entries;
};

// Shared base for the plain and the parameterised tests. SetUp only creates the scene; each test
// builds its nodes and then calls runScene itself, since listeners on nodes that are not running
// get nothing.
class EventDispatcherTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
    }
    /// Adds a listener for `node` that journals under `name`.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, TouchJournal::Options o = {}) {
        auto* l = journal.make(name, o);
        dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    // The returned pointer is borrowed: once the pool has drained, the parent's reference is what
    // keeps the node alive, so removing the node can destroy it.
    Node* child(Node* parent, int z = 0) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }
    Scene* scene = nullptr;
    TouchJournal journal;
};

// Scene-graph order: front-most in draw order first.

struct OrderCase {
    // Becomes part of the GoogleTest name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    /// Builds nodes under the scene with `add` (a null name adds no listener);
    /// `keep` holds nodes taken off stage alive for the test.
    std::function<void(Scene*, const std::function<Node*(Node* parent, int z, const char* name)>& add,
                       Vector<Node*>& keep)>
        build;
    const char* expected;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class EventDispatchOrder : public EventDispatcherTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(EventDispatchOrder, BeganReachesListenersFrontMostFirst) {
    const OrderCase& c = GetParam();
    // When everybody refuses, nobody follows the touch, so a tap leaves began entries alone and
    // the journal is purely the visiting order.
    TouchJournal::Options refuse{false, false, false};
    auto add = [&](Node* parent, int z, const char* name) {
        Node* n = child(parent, z);
        if (name) listen(n, name, refuse);
        return n;
    };
    Vector<Node*> keep;
    c.build(scene, add, keep);
    runScene(scene);
    tap(100, 100);
    std::string expected = c.expected;
    std::string got;
    for (const auto& e : journal.entries) {
        if (!got.empty()) got += ' ';
        // Cuts the phase off: "child.began" becomes "child".
        got += e.substr(0, e.find('.'));
    }
    EXPECT_EQ(got, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventDispatchOrder,
    ::testing::Values(
        OrderCase{"ChildDrawnAboveItsParentFirst",
                  [](Scene* s, auto& add, auto&) { add(add(s, 0, "parent"), 0, "child"); }, "child parent"},
        OrderCase{"LaterSiblingAtTheSameZFirst",
                  [](Scene* s, auto& add, auto&) {
                      add(s, 0, "earlier");
                      // Both have z 0, so arrival breaks the tie: the later node is drawn on top
                      // and is asked first.
                      add(s, 0, "later");
                  },
                  "later earlier"},
        OrderCase{"HigherZBeatsLaterArrival",
                  [](Scene* s, auto& add, auto&) {
                      add(s, 3, "high");
                      // Arrival counts only between equal z values; here 3 against 0 decides,
                      // although "low" came later.
                      add(s, 0, "low");
                  },
                  "high low"},
        OrderCase{"NegativeZChildBehindItsParent",
                  [](Scene* s, auto& add, auto&) {
                      Node* p = add(s, 0, "parent");
                      // A negative z draws the child before its parent. Drawing goes behind,
                      // parent, above, and input takes the reverse.
                      add(p, -1, "behind");
                      add(p, 0, "above");
                  },
                  "above parent behind"},
        OrderCase{"InvisibleNodesAreNotSkipped",
                  [](Scene* s, auto& add, auto&) {
                      Node* hidden = add(s, 0, "hidden");
                      // Hiding a node affects neither its own listener nor those below it.
                      hidden->setVisible(false);
                      add(hidden, 0, "visibleUnderHidden");
                      add(s, -5, "back");
                  },
                  "visibleUnderHidden hidden back"},
        OrderCase{"NodesNotRunningGetNothing",
                  [](Scene* s, auto& add, auto& keep) {
                      add(s, 0, "onStage");
                      // Taken off stage without clean-up: still registered, but not running.
                      Node* gone = add(s, 0, "removed");
                      // The vector's reference must be taken before the removal, or the node could
                      // be destroyed with it and the case would no longer test a registered
                      // listener on a live node.
                      keep.pushBack(gone);
                      gone->removeFromParentAndCleanup(false);
                      // Has no listener itself; it shows that a child goes off stage along with
                      // its removed ancestor.
                      Node* holder = add(s, 0, nullptr);
                      add(holder, 0, "underRemoved");
                      keep.pushBack(holder);
                      holder->removeFromParentAndCleanup(false);
                  },
                  "onStage"},
        OrderCase{"SubtreesInterleaveByDrawOrder",
                  [](Scene* s, auto& add, auto&) {
                      // Drawing runs c, aBack, a, aTop, bBack, b, and the expected text is that
                      // list reversed. z is compared among siblings only, so aTop with z 2 stays
                      // behind bBack with z -3, because its parent a is below b.
                      Node* a = add(s, 0, "a");
                      add(a, -1, "aBack");
                      add(a, 2, "aTop");
                      Node* b = add(s, 1, "b");
                      add(b, -3, "bBack");
                      add(s, -1, "c");
                  },
                  "b bBack aTop a aBack c"}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// Lower numbers go first, and scene-graph listeners take the place of 0 between the negative and
// positive priorities. Registration is deliberately out of order, so the result cannot come from
// arrival.
TEST_F(EventDispatcherTest, FixedPrioritiesGoAroundTheSceneGraphAscending) {
    TouchJournal::Options refuse{false, false, false};
    listen(child(scene), "graph", refuse);
    dispatcher()->addEventListenerWithFixedPriority(journal.make("plus2", refuse), 2);
    dispatcher()->addEventListenerWithFixedPriority(journal.make("minus1", refuse), -1);
    dispatcher()->addEventListenerWithFixedPriority(journal.make("plus1", refuse), 1);
    dispatcher()->addEventListenerWithFixedPriority(journal.make("minus5", refuse), -5);
    runScene(scene);
    tap(1, 1);
    EXPECT_EQ(journal.take(), "minus5.began minus1.began graph.began plus1.began plus2.began");
}

TEST_F(EventDispatcherTest, OrderFollowsZChangesMadeAfterRegistration) {
    Node* a = child(scene);
    Node* b = child(scene);
    listen(a, "a", {false});
    listen(b, "b", {false});
    runScene(scene);
    tap(1, 1);
    EXPECT_EQ(journal.take(), "b.began a.began");
    // At equal z, b was in front as the later sibling. With z 5, a moves ahead, which the next tap
    // must see without its listener being registered again.
    scene->reorderChild(a, 5);
    tap(1, 1);
    EXPECT_EQ(journal.take(), "a.began b.began");
}

// Claims and swallowing: front listener F, back listener B, one touch down, moved, up.

struct ClaimCase {
    const char* name;
    // Two-value lists in the table set claim and swallow and leave stopInBegan false.
    TouchJournal::Options front;
    TouchJournal::Options back;
    const char* expected;
};

void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.name; }

class EventTouchClaims : public EventDispatcherTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(EventTouchClaims, OnlyClaimersFollowTheTouchAndSwallowersStopIt) {
    const ClaimCase& c = GetParam();
    // B is added first so that F, the later sibling at the same z, is the one in front.
    listen(child(scene), "B", c.back);
    listen(child(scene), "F", c.front);
    runScene(scene);
    touchDown(1, 5, 5);
    touchMove(1, 6, 6);
    touchUp(1, 7, 7);
    EXPECT_EQ(journal.take(), c.expected);
}

// Swallowing works only together with a claim: FrontSwallows hides the touch from B completely,
// while RefusingSwallowerLetsItThrough leaves B as if F were an ordinary listener. In
// StoppedBeganGoesNoFurther F both stops the event and refuses, so no one holds a claim and the
// move and up produce nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventTouchClaims,
    ::testing::Values(
        ClaimCase{"BothClaim", {true, false}, {true, false},
                  "F.began B.began F.moved B.moved F.ended B.ended"},
        ClaimCase{"FrontRefuses", {false, false}, {true, false}, "F.began B.began B.moved B.ended"},
        ClaimCase{"FrontSwallows", {true, true}, {true, false}, "F.began F.moved F.ended"},
        ClaimCase{"RefusingSwallowerLetsItThrough", {false, true}, {true, false},
                  "F.began B.began B.moved B.ended"},
        ClaimCase{"StoppedBeganGoesNoFurther", {false, false, true}, {true, false}, "F.began"},
        ClaimCase{"NobodyClaims", {false, false}, {false, false}, "F.began B.began"}),
    [](const ::testing::TestParamInfo<ClaimCase>& info) { return std::string(info.param.name); });

TEST_F(EventDispatcherTest, TheTouchIsOneObjectThatTracksItsLocations) {
    auto* l = listen(child(scene), "n");
    // Compared by address only: the touch is gone once it has ended.
    std::vector<Touch*> seen;
    std::vector<int> ids;
    std::vector<std::vector<Vec2>> points;  // location, previous, start, delta
    auto record = [&](Touch* t) {
        seen.push_back(t);
        ids.push_back(t->getID());
        // The values are copied during the call, because the same touch object changes with each
        // phase.
        points.push_back({t->getLocation(), t->getPreviousLocation(), t->getStartLocation(), t->getDelta()});
    };
    l->onTouchBegan = [&](Touch* t, Event*) {
        record(t);
        return true;
    };
    l->onTouchMoved = [&](Touch* t, Event*) { record(t); };
    l->onTouchEnded = [&](Touch* t, Event*) { record(t); };
    runScene(scene);
    touchDown(7, 10, 10);
    touchMove(7, 15, 20);
    touchUp(7, 30, 20);
    // Must be an ASSERT, as the lines below index three elements.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[1], seen[2]);
    EXPECT_EQ(ids, (std::vector<int>{7, 7, 7}));
    // One row per phase. The start never changes, and previous is the location of the phase
    // before. The up also moves the finger, so its delta is {30, 20} - {15, 20} = {15, 0}.
    std::vector<std::vector<Vec2>> expected = {
        {{10, 10}, {10, 10}, {10, 10}, {0, 0}},
        {{15, 20}, {10, 10}, {10, 10}, {5, 10}},
        {{30, 20}, {15, 20}, {10, 10}, {15, 0}},
    };
    EXPECT_EQ(points, expected);
}

// B saw the began but refused it, so the cancel passes it by.
TEST_F(EventDispatcherTest, CancelledGoesToClaimersOnly) {
    listen(child(scene), "B", {false});
    listen(child(scene), "F", {true});
    runScene(scene);
    touchDown(1, 0, 0);
    touchCancel(1);
    EXPECT_EQ(journal.take(), "F.began B.began F.cancelled");
}

TEST_F(EventDispatcherTest, DisablingAListenerDropsItsClaims) {
    auto* front = listen(child(scene), "F");
    runScene(scene);
    touchDown(1, 0, 0);
    touchMove(1, 1, 0);
    // Switching the listener off gives up its claim at once, without an ended or cancelled
    // callback.
    front->setEnabled(false);
    touchMove(1, 2, 0);
    // Enabled again while the same finger is still down: it does not follow it.
    front->setEnabled(true);
    touchMove(1, 3, 0);
    touchUp(1, 3, 0);
    EXPECT_EQ(journal.take(), "F.began F.moved");
    // A new finger is a new claim.
    tap(0, 0);
    EXPECT_EQ(journal.take(), "F.began F.ended");
}

TEST_F(EventDispatcherTest, AListenerCreatedDisabledStaysDeafUntilEnabled) {
    auto* l = listen(child(scene), "n");
    // The listener is already registered at this point; enabling it later is enough and needs no
    // second registration.
    l->setEnabled(false);
    runScene(scene);
    tap(0, 0);
    EXPECT_EQ(journal.take(), "");
    l->setEnabled(true);
    tap(0, 0);
    EXPECT_EQ(journal.take(), "n.began n.ended");
}

/// Registers its listener when it has entered and removes it when it starts
/// to leave, as the game's widgets do; a move to another parent therefore
/// removes the listener and registers the same object again.
class WidgetNode : public Node {
public:
    // Takes one reference to the listener for the node's whole life and gives it back in the
    // destructor. Without it, the removal on exit could free the listener before the node enters
    // again. The node itself is autoreleased, so a parent has to take it.
    static WidgetNode* create(EventListenerTouchOneByOne* l) {
        auto* n = new WidgetNode();
        n->init();
        n->listener = l;
        l->retain();
        n->autorelease();
        return n;
    }
    ~WidgetNode() override { listener->release(); }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
    void onExitTransitionDidStart() override {
        // Mirrors the enter callback: there the base class runs first and registration follows,
        // here the listener goes first and the base class runs last.
        getEventDispatcher()->removeEventListener(listener);
        Node::onExitTransitionDidStart();
    }
    EventListenerTouchOneByOne* listener = nullptr;
};

TEST_F(EventDispatcherTest, AClaimSurvivesItsNodeMovingToAnotherParentMidTouch) {
    Node* from = child(scene);
    Node* to = child(scene);
    auto* l = journal.make("w");
    WidgetNode* widget = WidgetNode::create(l);
    from->addChild(widget);
    // The widget moves itself from inside its own moved callback, with clean-up
    // (which also removes its listener), the way a dragged tool is dropped.
    auto moved = l->onTouchMoved;
    // `moved` is captured by value because this assignment replaces the journaling callback it was
    // copied from. The parent check limits the move to the first call; by the second, the widget
    // is already under `to`.
    l->onTouchMoved = [&, moved](Touch* t, Event* e) {
        moved(t, e);
        if (widget->getParent() == from) {
            // Removal gives up the old parent's reference, so without this extra one the widget
            // could be destroyed before it is added again.
            widget->retain();
            widget->removeFromParent();
            to->addChild(widget);
            widget->release();
        }
    };
    runScene(scene);
    touchDown(1, 0, 0);
    touchMove(1, 1, 0);
    EXPECT_EQ(widget->getParent(), to);
    // Registered again within the same callback, because the new parent is already on stage and
    // the widget enters at once.
    EXPECT_TRUE(l->isRegistered());
    touchMove(1, 2, 0);
    touchUp(1, 2, 0);
    // The second move and the up still arrive, so the claim belongs to the listener and outlasts
    // its removal and return inside one callback. Disabling a listener, by contrast, drops the
    // claim.
    EXPECT_EQ(journal.take(), "w.began w.moved w.moved w.ended");
}

TEST_F(EventDispatcherTest, RemovingTheListenersOfATargetCanIncludeItsDescendants) {
    Node* parent = child(scene);
    Node* kid = child(parent);
    Node* other = child(scene, -1);
    TouchJournal::Options refuse{false};
    listen(parent, "parent", refuse);
    listen(kid, "kid", refuse);
    listen(other, "other", refuse);
    runScene(scene);
    // Without the second argument only the parent's own listener goes; the kid keeps its own.
    dispatcher()->removeEventListenersForTarget(parent);
    tap(0, 0);
    EXPECT_EQ(journal.take(), "kid.began other.began");
    // The scene has no listener itself; the flag makes the call reach down to "kid" and "other".
    dispatcher()->removeEventListenersForTarget(scene, true);
    tap(0, 0);
    EXPECT_EQ(journal.take(), "");
}

TEST_F(EventDispatcherTest, AListenerCanBeRegisteredAgainAnyNumberOfTimesWithExactReferences) {
    Node* n = child(scene);
    auto* l = journal.make("n", {false});
    // Keeps the listener alive between rounds, while the dispatcher does not hold it.
    l->retain();
    runScene(scene);  // drains the pool: only our reference is left
    ASSERT_EQ(l->getReferenceCount(), 1u);
    for (int i = 0; i < 3; ++i) {
        dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
        // Registering a registered listener moves it; it is still held once.
        dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
        // One reference is the test's and one the dispatcher's; a second registration that
        // retained again would give 3.
        EXPECT_EQ(l->getReferenceCount(), 2u);
        tap(0, 0);
        EXPECT_EQ(journal.take(), "n.began");
        dispatcher()->removeEventListener(l);
        EXPECT_EQ(l->getReferenceCount(), 1u);
        EXPECT_FALSE(l->isRegistered());
        tap(0, 0);
        EXPECT_EQ(journal.take(), "");
    }
    l->release();
}

TEST_F(EventDispatcherTest, ACleanedUpNodeLeavesNoListenerBehind) {
    Node* n = child(scene);
    auto* l = listen(n, "n");
    // Lets the test inspect the listener after the node and the dispatcher have let go of it.
    l->retain();
    runScene(scene);
    n->removeFromParent();
    EXPECT_FALSE(l->isRegistered());
    // Just the test's reference is left, so the dispatcher released its own during the node's
    // clean-up.
    EXPECT_EQ(l->getReferenceCount(), 1u);
    l->release();
}

// Changes made from inside a callback. Three siblings, front to back F, M, B;
// F's began runs the action on the first tap only.

struct MutationCase {
    const char* name;
    // Runs inside F's began, when F has been journaled and M and B have not been reached. The last
    // argument gives access to the fixture's helpers for building new nodes.
    std::function<void(EventDispatcher*, Node* f, Node* m, Node* b, EventDispatcherTest*)> action;
    // Journal of the tap during which the change is made; secondTap shows the lasting effect.
    const char* firstTap;
    const char* secondTap;
};

void PrintTo(const MutationCase& c, std::ostream* os) { *os << c.name; }

class EventMutationDuringDispatch : public EventDispatcherTest, public ::testing::WithParamInterface<MutationCase> {};

TEST_P(EventMutationDuringDispatch, IsSafeAndTakesEffectAsDocumented) {
    const MutationCase& c = GetParam();
    // Created from back to front, since the later sibling at the same z is asked first.
    Node* b = child(scene);
    Node* m = child(scene);
    Node* f = child(scene);
    TouchJournal::Options refuse{false};
    listen(b, "B", refuse);
    listen(m, "M", refuse);
    auto* front = listen(f, "F", refuse);
    auto original = front->onTouchBegan;
    bool done = false;
    front->onTouchBegan = [&, original](Touch* t, Event* e) {
        // Journals before the action, so "F.began" opens the first tap even when the action
        // destroys F. The result is kept in a local and returned afterwards.
        bool r = original(t, e);
        if (!done) {
            done = true;
            c.action(dispatcher(), f, m, b, this);
        }
        return r;
    };
    runScene(scene);
    tap(0, 0);
    EXPECT_EQ(journal.take(), c.firstTap);
    tap(0, 0);
    EXPECT_EQ(journal.take(), c.secondTap);
}

// Removals count at once: a listener not yet reached is skipped in the same tap. Additions wait: a
// listener registered during a began is first asked on the next tap. Removing F's own node does
// not cut the round short, so M and B still get the first tap.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventMutationDuringDispatch,
    ::testing::Values(
        // The scene holds the only reference to each node: removal destroys it mid-call.
        MutationCase{"ListenerRemovesItsOwnNode", [](auto*, Node* f, Node*, Node*, auto*) { f->removeFromParent(); },
                     "F.began M.began B.began", "M.began B.began"},
        MutationCase{"ListenerRemovesTheNodeBehindIt",
                     [](auto*, Node*, Node* m, Node*, auto*) { m->removeFromParent(); }, "F.began B.began",
                     "F.began B.began"},
        MutationCase{"ListenerRemovesTheListenerBehindIt",
                     [](EventDispatcher* d, Node*, Node*, Node* b, auto*) { d->removeEventListenersForTarget(b); },
                     "F.began M.began", "F.began M.began"},
        MutationCase{"ListenerRemovesEveryListener",
                     [](EventDispatcher* d, Node*, Node*, Node*, auto*) { d->removeAllEventListeners(); }, "F.began",
                     ""},
        MutationCase{"ListenerAddsANodeInFront",
                     [](auto*, Node* f, Node*, Node*, EventDispatcherTest* t) {
                         // z 9 puts the new node ahead of F, so it leads the second tap.
                         Node* n = t->child(f->getParent(), 9);
                         t->listen(n, "N", {false});
                     },
                     "F.began M.began B.began", "N.began F.began M.began B.began"},
        MutationCase{"ListenerRemovesEveryNode",
                     [](auto*, Node* f, Node*, Node*, auto*) { f->getParent()->removeAllChildren(); }, "F.began",
                     ""}),
    [](const ::testing::TestParamInfo<MutationCase>& info) { return std::string(info.param.name); });

// On the first tap the outer began claims the touch and installs the inner one, and the ended
// callback clears itself. On the second tap the inner began counts and refuses, so no ended is due
// and `replaced` ends at 1.
TEST_F(EventDispatcherTest, CallbacksThatReplaceThemselvesRunAsCopies) {
    auto* l = listen(child(scene), "n");
    int replaced = 0;
    l->onTouchBegan = [&, l](Touch*, Event*) {
        // Destroys the closure that is running; the dispatcher runs a copy.
        l->onTouchBegan = [&](Touch*, Event*) {
            ++replaced;
            return false;
        };
        return true;
    };
    l->onTouchEnded = [l](Touch*, Event*) { l->onTouchEnded = nullptr; };
    runScene(scene);
    tap(0, 0);
    tap(0, 0);
    EXPECT_EQ(replaced, 1);
}

TEST_F(EventDispatcherTest, ANodeMayDestroyItselfInItsOwnEndedCallback) {
    Node* panel = child(scene);
    auto* l = listen(panel, "panel");
    auto ended = l->onTouchEnded;
    // Captures a copy of the journaling callback, which this assignment replaces.
    l->onTouchEnded = [ended, panel](Touch* t, Event* e) {
        ended(t, e);
        panel->removeFromParent();
        // The dispatcher's hold keeps the node for the rest of the call.
        EXPECT_EQ(e->getCurrentTarget(), panel);
        // The scene's reference went with the removal, so the one left is the dispatcher's. The
        // node is gone after the call, and a use of `panel` beyond it would be invalid.
        EXPECT_EQ(panel->getReferenceCount(), 1u);
    };
    runScene(scene);
    tap(0, 0);
    EXPECT_EQ(journal.take(), "panel.began panel.ended");
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// Several fingers.

class EventMultiTouch : public EventDispatcherTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EventMultiTouch, ExtraFingersAreDroppedUnlessSwitchedOn) {
    const bool multi = GetParam();
    dispatcher()->setMultiTouchEnabled(multi);
    auto* l = listen(child(scene), "n");
    std::vector<std::string> calls;
    // Builds a callback that logs the phase and finger ID, such as "moved1". `phase` is captured
    // by value since it is a parameter of tag. The began callback is written out separately
    // because it must return a bool.
    auto tag = [&](const char* phase) {
        return [&, phase](Touch* t, Event*) { calls.push_back(phase + std::to_string(t->getID())); };
    };
    l->onTouchBegan = [&](Touch* t, Event*) {
        calls.push_back("began" + std::to_string(t->getID()));
        return true;
    };
    l->onTouchMoved = tag("moved");
    l->onTouchEnded = tag("ended");
    runScene(scene);
    touchDown(0, 0, 0);
    touchDown(1, 5, 5);
    touchMove(1, 6, 6);
    touchUp(0, 0, 0);
    // Finger 1 went down while finger 0 was down: it stays dropped for its whole life.
    touchMove(1, 7, 7);
    touchUp(1, 7, 7);
    // With both fingers up, a new finger is accepted again in either mode.
    touchDown(2, 1, 1);
    touchUp(2, 1, 1);
    std::vector<std::string> expected =
        multi ? std::vector<std::string>{"began0", "began1", "moved1", "ended0", "moved1", "ended1", "began2",
                                         "ended2"}
              : std::vector<std::string>{"began0", "ended0", "began2", "ended2"};
    EXPECT_EQ(calls, expected);
    // Dropped fingers must leave nothing behind either, or later single touches would be taken for
    // extra ones.
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Switch, EventMultiTouch, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

// The ID 3 is reused without an up in between. The old touch is closed with a cancel before the
// new began, so the claimer sees two complete touches.
TEST_F(EventDispatcherTest, ASecondDownForAFingerStillDownCancelsTheFirstTouch) {
    listen(child(scene), "n");
    runScene(scene);
    touchDown(3, 0, 0);
    touchDown(3, 1, 1);
    touchUp(3, 1, 1);
    EXPECT_EQ(journal.take(), "n.began n.cancelled n.began n.ended");
}

TEST_F(EventDispatcherTest, TouchEventsDispatchedDirectlyFollowTheSameClaims) {
    listen(child(scene), "B", {true});
    listen(child(scene), "F", {false});
    runScene(scene);
    // The touch is autoreleased and no frame runs until the last dispatch, so the raw pointer
    // stays valid.
    Touch* touch = Touch::create(4, {1, 1});
    EventTouch began(EventTouch::EventCode::BEGAN, {touch});
    dispatcher()->dispatchEvent(&began);
    // Keeps the same object and ID and changes the position alone, so the ended event matches the
    // claim B made on the began.
    touch->setTouchInfo(4, {2, 2});
    EventTouch ended(EventTouch::EventCode::ENDED, {touch});
    dispatcher()->dispatchEvent(&ended);
    // A touch nobody follows any more is ignored.
    dispatcher()->dispatchEvent(&ended);
    EXPECT_EQ(journal.take(), "F.began B.began B.ended");
}

// One thread queues 502 events while this one runs frames; the moves must arrive complete, in
// order and unmerged.
TEST_F(EventDispatcherTest, AHostThreadMayQueueWhileFramesRun) {
    auto* l = listen(child(scene), "n");
    std::vector<float> xs;
    // A plain bool, like the plain vector above it, which relies on the callbacks running inside
    // step() on this thread.
    bool ended = false;
    l->onTouchMoved = [&](Touch* t, Event*) { xs.push_back(t->getLocation().x); };
    l->onTouchEnded = [&](Touch*, Event*) { ended = true; };
    runScene(scene);
    constexpr int kMoves = 500;
    // dispatcher() is evaluated here on the test thread, and the new thread gets just the pointer.
    std::thread host([d = dispatcher()] {
        d->queueTouchBegan(1, {0, 0});
        for (int i = 1; i <= kMoves; ++i) d->queueTouchMoved(1, {float(i), 0});
        d->queueTouchEnded(1, {float(kMoves), 0});
    });
    // The limit makes a lost ended event fail the test instead of hanging it.
    for (int frame = 0; frame < 100000 && !ended; ++frame) step();
    // Joining comes before the ASSERTs, because they return early and destroying a joinable
    // std::thread terminates the program.
    host.join();
    step();
    ASSERT_TRUE(ended);
    ASSERT_EQ(xs.size(), size_t(kMoves));
    // Move i was queued with x = i starting at 1, so xs[0] is 1 and xs[499] is 500.
    for (int i = 0; i < kMoves; ++i) EXPECT_EQ(xs[i], float(i + 1));
}

}  // namespace
