/*
 * Drives a Scheduler with fixed steps of a sixtieth of a second and checks on which frames
 * callbacks run and in what order. Timers are identified by a target address together with a key,
 * so plain local ints serve as targets. The table covers interval, repeat and delay; the later
 * tests cover changes made from inside callbacks, priorities and pausing.
 */
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Scheduler;

namespace {

constexpr float kStep = 1.0f / 60.0f;

/// Runs frames until `frames` have passed, recording on which frames `hits` grew.
std::vector<int> framesWhereFired(Scheduler& s, const int& hits, int frames) {
    std::vector<int> out;
    for (int f = 1; f <= frames; ++f) {
        int before = hits;
        s.update(kStep);
        // Adds the frame number once per hit, so a timer that fires twice within one update lists
        // that frame twice.
        for (int i = before; i < hits; ++i) out.push_back(f);
    }
    return out;
}

struct TimerCase {
    const char* name;
    float interval;
    // Counts the firings after the first: 0 fires once and 2 fires three times.
    unsigned repeat;
    float delay;
    int frames;
    std::vector<int> expected;
    // googletest finds this friend by argument lookup and prints the case name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }
};

class SchedulerTimers : public ::testing::TestWithParam<TimerCase> {};

TEST_P(SchedulerTimers, FireOnTheFramesTheirTimesReach) {
    const TimerCase& tc = GetParam();
    Scheduler s;
    int hits = 0;
    int target = 0;
    s.schedule([&](float) { ++hits; }, &target, tc.interval, tc.repeat, tc.delay, false, "k");
    EXPECT_EQ(framesWhereFired(s, hits, tc.frames), tc.expected);
}

// A quarter second is 15 frames, hence 15, 30, 45. A delay replaces the first interval instead of
// adding to it: 1.0 s puts the first firing on frame 60, and 0.5 s steps follow at 90 and 120. An
// interval shorter than a frame catches up: 0.0167 s has room for one firing of 0.01 s, 0.0333 s
// for three, so frame 2 appears twice.
INSTANTIATE_TEST_SUITE_P(
    Table, SchedulerTimers,
    ::testing::Values(TimerCase{"every_frame", 0.0f, Scheduler::kRepeatForever, 0.0f, 3, {1, 2, 3}},
                      TimerCase{"one_second", 1.0f, Scheduler::kRepeatForever, 0.0f, 121, {60, 120}},
                      TimerCase{"once_after_half_a_second", 0.0f, 0, 0.5f, 90, {30}},
                      TimerCase{"three_times", 0.25f, 2, 0.0f, 120, {15, 30, 45}},
                      TimerCase{"delay_then_interval", 0.5f, Scheduler::kRepeatForever, 1.0f, 120, {60, 90, 120}},
                      TimerCase{"shorter_than_a_frame", 0.01f, Scheduler::kRepeatForever, 0.0f, 2, {1, 2, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scheduler, RescheduleReplacesAndUnscheduleInsideTheCallbackIsSafe) {
    Scheduler s;
    int target = 0;
    int a = 0;
    int b = 0;
    s.schedule([&](float) { ++a; }, &target, 0.0f, false, "k");
    s.schedule([&](float) { ++b; }, &target, 0.0f, false, "k");
    s.update(kStep);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    // Takes over the same key and target, so the first update raises b from 1 to 2 and, with the
    // timer removed during its own call, the second adds nothing.
    s.schedule([&](float) {
        ++b;
        s.unschedule("k", &target);
    }, &target, 0.0f, false, "k");
    s.update(kStep);
    s.update(kStep);
    EXPECT_EQ(b, 2);
    EXPECT_FALSE(s.isScheduled("k", &target));
}

TEST(Scheduler, WorkScheduledDuringAnUpdateStartsAtTheNextOne) {
    Scheduler s;
    int target = 0;
    std::vector<int> order;
    s.scheduleUpdate(&target, 0, false, [&](float) {
        order.push_back(1);
        // The new timer stays silent in the update that creates it. In the next one the update
        // callback runs before it, which gives 1, 1, 2.
        if (!s.isScheduled("late", &target)) s.schedule([&](float) { order.push_back(2); }, &target, 0.0f, false, "late");
    });
    s.update(kStep);
    EXPECT_EQ(order, (std::vector<int>{1}));
    s.update(kStep);
    EXPECT_EQ(order, (std::vector<int>{1, 1, 2}));
}

TEST(Scheduler, UpdatesRunInPriorityOrderBeforeTimersAndPausedTargetsWait) {
    Scheduler s;
    int low = 0, high = 0, paused = 0;
    std::vector<char> order;
    s.schedule([&](float) { order.push_back('t'); }, &low, 0.0f, false, "timer");
    s.scheduleUpdate(&high, 5, false, [&](float) { order.push_back('h'); });
    // Registration order differs from the expected order: lower priorities run first and timers
    // come after them all. The paused callback at 0 falls between l and h once it is resumed.
    s.scheduleUpdate(&low, Scheduler::kPrioritySystem, false, [&](float) { order.push_back('l'); });
    s.scheduleUpdate(&paused, 0, true, [&](float) { order.push_back('p'); });
    s.update(kStep);
    EXPECT_EQ(order, (std::vector<char>{'l', 'h', 't'}));
    order.clear();
    s.resumeTarget(&paused);
    s.update(kStep);
    EXPECT_EQ(order, (std::vector<char>{'l', 'p', 'h', 't'}));
}

}  // namespace
