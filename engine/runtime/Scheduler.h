#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace qe {

class Node;

inline constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max() - 1;

// Per-frame and timed callbacks keyed by (target, key). Times are simulated seconds.
// A target is the node a callback belongs to, or null for the engine's own (never
// paused). Its pause mark is kept on the node itself, so pausing and tearing down N
// nodes touches no table.
// A callback scheduled during a frame's update is first considered in the next frame,
// so "after 1.0 s" means 1.0 s of frames after the call, whatever phase it came from.
class Scheduler {
  public:
    using Callback = std::function<void(float)>;

    // fn after `delay`, then `repeat` more times every `interval` (0 = every frame).
    // Replaces an existing schedule with the same target and key.
    void schedule(Callback fn, Node* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, const Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;
    void unscheduleAllForTarget(Node* target);

    // update(dt) of a target every frame; lower priority values run first.
    void scheduleUpdate(Callback fn, Node* target, int priority, bool paused);
    void unscheduleUpdate(const Node* target);

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    static bool isTargetPaused(const Node* target);

    // Runs one frame: updates in priority order, then timers in order of creation.
    void update(float dt);

    size_t timerCount() const;

  private:
    struct Timer {
        Node* target;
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
        Node* target;
        int priority;
        Callback fn;
        bool removed = false;
        bool fresh = true;
    };

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    bool inUpdate_ = false;
    void compact();
};

}  // namespace qe
