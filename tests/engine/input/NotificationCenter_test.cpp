/*
 * Checks the notification centre, which calls the observers registered for a name when something
 * is posted under that name. Observers are identified by a target address together with the name,
 * and may be limited to one sender. Most checks compare the calls list, which holds labels in the
 * order the observers ran. Several tests change the set of observers, or drop the posted object,
 * while a post is still running.
 */
#include "engine/input/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class NotificationCenterTest : public testing_support::EngineFixture {
protected:
    NotificationCenter* centre() { return NotificationCenter::getInstance(); }
    /// Observes `name` as target `t`, recording `label` when called.
    void observe(const void* t, const std::string& label, const std::string& name = "ping", Ref* sender = nullptr) {
        // A null sender, the default, accepts posts from any sender.
        centre()->addObserver(t, [this, label](Ref*) { calls.push_back(label); }, name, sender);
    }
    std::vector<std::string> calls;
    int a = 0, b = 0, c = 0;  // addresses used as targets
};

TEST_F(NotificationCenterTest, ObserversAreCalledSynchronouslyInRegistrationOrderWithTheObject) {
    Node* image = Node::create();
    Ref* got = nullptr;
    observe(&b, "b");
    centre()->addObserver(&a, [&](Ref* o) { got = o; calls.push_back("a"); }, "ping");
    observe(&c, "c");
    centre()->postNotification("ping", image);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(got, image);
}

TEST_F(NotificationCenterTest, PostingWithNoObserversIsFine) {
    centre()->postNotification("nobody");
    observe(&a, "a");
    centre()->removeAllObservers(&a);
    centre()->postNotification("ping");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(NotificationCenterTest, AnObserverRemovedDuringAPostIsNotCalledAfterwards) {
    centre()->addObserver(&a, [&](Ref*) {
        calls.push_back("a");
        centre()->removeObserver(&a, "ping");  // itself
        centre()->removeAllObservers(&c);      // one later in this post
    }, "ping");
    observe(&b, "b");
    observe(&c, "c");
    observe(&c, "c-other", "other");
    centre()->postNotification("ping");
    // Both removals count at once: c is skipped although it was registered when the post began,
    // and b, between them, is still called.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    centre()->postNotification("ping");
    centre()->postNotification("other");
    // The second post reaches b alone. "other" reaches nobody, because removeAllObservers() took c
    // off both of its names.
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

TEST_F(NotificationCenterTest, AnObserverAddedDuringAPostWaitsForTheNextPost) {
    centre()->addObserver(&a, [&](Ref*) {
        calls.push_back("a");
        observe(&b, "b");
    }, "ping");
    centre()->postNotification("ping");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    centre()->postNotification("ping");
    // During the second post a registers b again. That replaces the existing observation instead
    // of adding one, so b is called once.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "b"}));
}

TEST_F(NotificationCenterTest, ASenderFilterPassesOnlyThatSendersPosts) {
    Node* mine = Node::create();
    Node* theirs = Node::create();
    observe(&a, "filtered", "ping", mine);
    observe(&b, "any");
    centre()->postNotification("ping", theirs);
    centre()->postNotification("ping", mine);
    // The first post, from theirs, reaches only the unfiltered observer. The second, from mine,
    // reaches both in registration order.
    EXPECT_EQ(calls, (std::vector<std::string>{"any", "filtered", "any"}));
}

TEST_F(NotificationCenterTest, ObservingTheSameNameTwiceReplacesTheFirstObservation) {
    observe(&a, "first");
    observe(&b, "b");
    observe(&a, "second");
    centre()->postNotification("ping");
    // The replacement keeps the place of the first observation, so "second" runs before "b" even
    // though it was registered after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "b"}));
}

TEST_F(NotificationCenterTest, ThePostedObjectLivesThroughThePostEvenIfAnObserverDropsIt) {
    // Made with new rather than create(), so the test holds the one reference that the first
    // observer releases.
    Node* object = new Node();
    object->init();
    int seenAlive = 0;
    centre()->addObserver(&a, [&](Ref* o) { o->release(); }, "ping");  // drops the last outside reference
    centre()->addObserver(&b, [&](Ref* o) { seenAlive = static_cast<Node*>(o)->getReferenceCount(); }, "ping");
    centre()->postNotification("ping", object);
    // The count is 1 after that release, so the centre holds its own reference during the post.
    // The object must not be used once the post has returned.
    EXPECT_EQ(seenAlive, 1);
}

}  // namespace
