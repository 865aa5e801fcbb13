#pragma once

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Timers and per-frame updates. Targets are plain pointers (a node, or any
/// object that unschedules itself before it dies). Everything scheduled while
/// an update runs first counts time from the next update.
class Scheduler {
public:
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;
    /// Priority of the engine's own updates (the action manager), which run first.
    static constexpr int kPrioritySystem = INT_MIN;

    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// A timer of `target` under `key`: the first firing after `delay` (or after
    /// `interval` when there is no delay), then every `interval` seconds
    /// (0 = every frame), `repeat` extra times. The same key replaces the timer.
    void schedule(Callback callback, void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback callback, void* target, float interval, bool paused, const std::string& key) {
        schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
    }
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    void unscheduleAllForTarget(void* target);

    /// A per-frame update of `target` (lower priority runs first; equal
    /// priorities in scheduling order). Scheduling again replaces it.
    void scheduleUpdate(void* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(void* target);

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    /// Runs the per-frame updates in priority order, then the timers.
    void update(float dt);

    /// Drops everything (tests, shutdown).
    void unscheduleAll();

private:
    struct Timer;
    struct Update;
    std::vector<std::shared_ptr<Timer>> timers;
    std::vector<std::shared_ptr<Update>> updates;
    std::map<const void*, bool> pausedTargets;
    uint64_t frame = 0;
};

}  // namespace engine
