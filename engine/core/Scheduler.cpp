/*
 * Keeps timers and per-frame updates in two lists of shared entries and runs their callbacks from
 * update(). Since callbacks may schedule and unschedule while update() walks copies of the lists,
 * cancelling only sets a flag, which is checked before a callback runs; flagged entries leave the
 * lists at the end of update(). Pause state is kept apart from the entries, one flag per target
 * for its timers and its update together.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/TimeSlack.h"

namespace engine {

struct Scheduler::Timer {
    Callback callback;
    void* target = nullptr;
    std::string key;
    double interval = 0.0;
    double delay = 0.0;
    unsigned repeat = 0;
    unsigned fired = 0;
    double elapsed = 0.0;
    bool waitingForDelay = false;
    bool cancelled = false;
    uint64_t addedFrame = 0;
};

struct Scheduler::Update {
    Callback callback;
    void* target = nullptr;
    int priority = 0;
    bool cancelled = false;
    uint64_t addedFrame = 0;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    unschedule(key, target);
    auto t = std::make_shared<Timer>();
    t->callback = std::move(callback);
    t->target = target;
    t->key = key;
    t->interval = interval < 0.0f ? 0.0 : interval;
    t->delay = delay;
    t->repeat = repeat;
    t->waitingForDelay = delay > 0.0f;
    t->addedFrame = frame;
    timers.push_back(std::move(t));
    // A target keeps the paused state it has; a new one takes the caller's.
    pausedTargets.emplace(target, paused);
}

// Flags rather than erases: a running update() walks its own copy of the list, where removal from
// `timers` would not stop the entry.
void Scheduler::unschedule(const std::string& key, void* target) {
    for (auto& t : timers) {
        if (!t->cancelled && t->target == target && t->key == key) t->cancelled = true;
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    for (const auto& t : timers) {
        if (!t->cancelled && t->target == target && t->key == key) return true;
    }
    return false;
}

// Call this before the target dies: its address is the key, so a later object at the same address
// would inherit its callbacks and pause state.
void Scheduler::unscheduleAllForTarget(void* target) {
    for (auto& t : timers) {
        if (t->target == target) t->cancelled = true;
    }
    unscheduleUpdate(target);
    pausedTargets.erase(target);
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, Callback callback) {
    unscheduleUpdate(target);
    auto u = std::make_shared<Update>();
    u->callback = std::move(callback);
    u->target = target;
    u->priority = priority;
    u->addedFrame = frame;
    // Keep the list sorted by priority; equal priorities run in scheduling order.
    auto pos = std::upper_bound(updates.begin(), updates.end(), priority,
                                [](int p, const std::shared_ptr<Update>& e) { return p < e->priority; });
    updates.insert(pos, std::move(u));
    // A target keeps the paused state it has; a new one takes the caller's.
    pausedTargets.emplace(target, paused);
}

void Scheduler::unscheduleUpdate(void* target) {
    for (auto& u : updates) {
        if (u->target == target) u->cancelled = true;
    }
}

// This makes an entry even for a target with nothing scheduled; the `paused` argument of a later
// schedule call is then ignored.
void Scheduler::pauseTarget(void* target) { pausedTargets[target] = true; }

void Scheduler::resumeTarget(void* target) { pausedTargets[target] = false; }

bool Scheduler::isTargetPaused(const void* target) const {
    auto it = pausedTargets.find(target);
    return it != pausedTargets.end() && it->second;
}

void Scheduler::update(float dt) {
    // The counter moves on before callbacks run: what they schedule during frame 5 is stamped 6
    // and skipped, even a timer from an update callback, which does get into the timer copy below.
    uint64_t thisFrame = frame++;

    // Iterate snapshots: callbacks schedule and unschedule freely.
    std::vector<std::shared_ptr<Update>> updateSnapshot = updates;
    for (auto& u : updateSnapshot) {
        if (u->cancelled || u->addedFrame > thisFrame || isTargetPaused(u->target)) continue;
        Callback cb = u->callback;
        cb(dt);
    }

    std::vector<std::shared_ptr<Timer>> timerSnapshot = timers;
    for (auto& t : timerSnapshot) {
        if (t->cancelled || t->addedFrame > thisFrame || isTargetPaused(t->target)) continue;
        t->elapsed += dt;
        // Fire as often as the elapsed time allows; an interval of 0 fires once per frame.
        for (int guard = 0; guard < 1000 && !t->cancelled; ++guard) {
            double threshold = t->waitingForDelay ? t->delay : t->interval;
            if (t->elapsed + kTimeSlack < threshold) break;
            // With delay 1, interval 0.25 and dt 1.5 the callback gets 1, 0.25 and 0.25 in one
            // update. Any remainder stays in `elapsed`, slightly negative after a firing the slack
            // let through early, so early firings do not add up to drift.
            double passed = threshold > 0.0 ? threshold : t->elapsed;
            t->elapsed = threshold > 0.0 ? t->elapsed - threshold : 0.0;
            t->waitingForDelay = false;
            // `fired` still counts only the earlier firings, so a repeat of 2 gives three calls in
            // all.
            bool last = t->repeat != kRepeatForever && t->fired >= t->repeat;
            ++t->fired;
            // Set before the call, so isScheduled() is already false inside the last callback.
            if (last) t->cancelled = true;
            Callback cb = t->callback;
            cb(static_cast<float>(passed));
            if (threshold <= 0.0) break;
        }
    }

    timers.erase(std::remove_if(timers.begin(), timers.end(), [](const auto& t) { return t->cancelled; }),
                 timers.end());
    updates.erase(std::remove_if(updates.begin(), updates.end(), [](const auto& u) { return u->cancelled; }),
                  updates.end());
}

void Scheduler::unscheduleAll() {
    for (auto& t : timers) t->cancelled = true;
    for (auto& u : updates) u->cancelled = true;
    pausedTargets.clear();
}

}  // namespace engine
