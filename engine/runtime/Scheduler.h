#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/FlatSet.h"

namespace qe {

inline constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max() - 1;

// Per-frame and timed callbacks keyed by (target, key). Times are simulated seconds.
// A callback scheduled during a frame's update is first considered in the next frame,
// so "after 1.0 s" means 1.0 s of frames after the call, whatever phase it came from.
class Scheduler {
  public:
    using Callback = std::function<void(float)>;

    // fn after `delay`, then `repeat` more times every `interval` (0 = every frame).
    // Replaces an existing schedule with the same target and key.
    void schedule(Callback fn, const void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    void unscheduleAllForTarget(const void* target);

    // update(dt) of a target every frame; lower priority values run first.
    void scheduleUpdate(Callback fn, const void* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Runs one frame: updates in priority order, then timers in order of creation.
    void update(float dt);

    size_t timerCount() const;

  private:
    struct Timer {
        const void* target;
        std::string key;
        Callback fn;
        double interval;
        unsigned repeat;
        double delay;
        double elapsed = 0;
        bool useDelay;
        unsigned executed = 0;
        bool removed = false;
        bool fresh = true;  // created during the current update: skipped until next frame
    };
    struct UpdateEntry {
        const void* target;
        int priority;
        Callback fn;
        bool removed = false;
        bool fresh = true;
    };

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    FlatSet<const void*> paused_;
    bool inUpdate_ = false;
    void compact();
};

}  // namespace qe
