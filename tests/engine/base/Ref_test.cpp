/*
 * Exercises reference counting with two small Ref subclasses whose static counters show when a
 * destructor really runs. Objects come from createInit, which leaves the pool owing one release,
 * or from plain new, which leaves the test owing it. That debt is settled before a test ends,
 * because Probe's counter is shared between tests and compared with absolute values.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Map.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

#include <gtest/gtest.h>

namespace {

struct Probe : engine::Ref {
    static int alive;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    bool init() { return true; }
};
int Probe::alive = 0;

struct Refusing : engine::Ref {
    static int destroyed;
    ~Refusing() override { ++destroyed; }
    bool init(bool ok) { return ok; }
};
int Refusing::destroyed = 0;

TEST(Ref, CreateHandsBackAnAutoreleasedObjectThatDiesAtTheDrain) {
    auto& pool = engine::AutoreleasePool::getInstance();
    Probe* p = engine::createInit<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getReferenceCount(), 1u);
    EXPECT_TRUE(pool.contains(p));
    p->retain();
    EXPECT_EQ(p->getReferenceCount(), 2u);
    // The drain gives up the pool's reference alone, so the count goes 1, 2, 1 and the retained
    // object survives it.
    pool.clear();
    EXPECT_EQ(p->getReferenceCount(), 1u);
    EXPECT_EQ(Probe::alive, 1);
    p->release();
    EXPECT_EQ(Probe::alive, 0);
}

TEST(Ref, AFailedInitDeletesAndReturnsNull) {
    Refusing::destroyed = 0;
    EXPECT_EQ(engine::createInit<Refusing>(false), nullptr);
    EXPECT_EQ(Refusing::destroyed, 1);
    engine::AutoreleasePool::getInstance().clear();
}

TEST(Ref, ContainersHoldOneReferencePerEntry) {
    auto* p = new Probe();
    {
        engine::Vector<Probe*> v;
        v.pushBack(p);
        v.pushBack(p);
        // One reference from new plus one per entry, duplicates included: 1 + 2 = 3. Copying v
        // adds two for 5, and eraseObject takes out a single entry, leaving 4.
        EXPECT_EQ(p->getReferenceCount(), 3u);
        engine::Vector<Probe*> copy = v;
        EXPECT_EQ(p->getReferenceCount(), 5u);
        v.eraseObject(p);
        EXPECT_EQ(p->getReferenceCount(), 4u);

        engine::Map<std::string, Probe*> m;
        m.insert("a", p);
        m.insert("a", p);  // replacing an entry with itself keeps one reference
        EXPECT_EQ(p->getReferenceCount(), 5u);
        m.erase("a");
        EXPECT_EQ(p->getReferenceCount(), 4u);
    }
    // The map is already empty, so leaving the scope drops v's one entry and copy's two: 4 - 3 =
    // 1.
    EXPECT_EQ(p->getReferenceCount(), 1u);
    p->release();
    EXPECT_EQ(Probe::alive, 0);
}

TEST(Ref, AssignRetainedIsSafeForTheSameObject) {
    auto* p = new Probe();
    Probe* slot = nullptr;
    engine::assignRetained(slot, p);
    engine::assignRetained(slot, p);
    EXPECT_EQ(p->getReferenceCount(), 2u);
    engine::assignRetained(slot, static_cast<Probe*>(nullptr));
    EXPECT_EQ(p->getReferenceCount(), 1u);
    p->release();
}

}  // namespace
