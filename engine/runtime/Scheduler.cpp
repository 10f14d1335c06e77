/*
 * Runs callbacks against simulated time: one list is called every frame in priority order, the
 * other when enough seconds have added up. Removing an entry only marks it, and compact() frees
 * the marked ones, at once outside a frame or at the end of update() when a callback did the
 * removing. That lets the loops hold raw pointers to entries whose callbacks remove them. Pausing
 * is a mark on the target node, read just before a callback of that node would run.
 */
#include "engine/runtime/Scheduler.h"

#include <algorithm>

#include "engine/nodes/Node.h"

namespace qe {
namespace {
// Sums of 1/60 s steps carry float rounding; a timer due "at" 1.0 s must fire on frame 60.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

// `paused` can only set the target's mark: false leaves a paused target paused, and the mark holds
// back all of its callbacks, not just this one. With no delay the first call comes after one
// interval, so interval 2 and repeat 0 give a single call at 2 s.
void Scheduler::schedule(Callback fn, Node* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    for (auto& t : timers_) {
        if (!t->removed && t->target == target && t->key == key) t->removed = true;
    }
    auto t = std::make_unique<Timer>();
    t->target = target;
    t->key = key;
    t->fn = std::move(fn);
    t->interval = interval;
    t->repeat = repeat;
    t->delay = delay;
    t->useDelay = delay > 0;
    t->fresh = inUpdate_;
    if (paused && target) target->schedulesPaused_ = true;
    timers_.push_back(std::move(t));
    if (!inUpdate_) compact();
}

void Scheduler::unschedule(const std::string& key, const Node* target) {
    for (auto& t : timers_) {
        if (t->target == target && t->key == key) t->removed = true;
    }
    if (!inUpdate_) compact();
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) {
        return !t->removed && t->target == target && t->key == key;
    });
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    // Most targets have nothing scheduled: then the lists are only read, not compacted.
    bool removed = false;
    for (auto& t : timers_) {
        if (t->target != target) continue;
        t->removed = true;
        removed = true;
    }
    for (auto& u : updates_) {
        if (u->target != target) continue;
        u->removed = true;
        removed = true;
    }
    // The mark goes too, so what is scheduled on this node later doesn't inherit an old pause.
    if (target) target->schedulesPaused_ = false;
    if (removed && !inUpdate_) compact();
}

void Scheduler::scheduleUpdate(Callback fn, Node* target, int priority, bool paused) {
    for (auto& u : updates_) {
        if (u->target == target) u->removed = true;
    }
    auto u = std::make_unique<UpdateEntry>();
    u->target = target;
    u->priority = priority;
    u->fn = std::move(fn);
    u->fresh = inUpdate_;
    if (paused && target) target->schedulesPaused_ = true;
    // Stable insertion by priority keeps the order of equal priorities deterministic.
    auto at = std::upper_bound(updates_.begin(), updates_.end(), priority,
                               [](int p, const auto& e) { return p < e->priority; });
    updates_.insert(at, std::move(u));
    if (!inUpdate_) compact();
}

void Scheduler::unscheduleUpdate(const Node* target) {
    for (auto& u : updates_) {
        if (u->target == target) u->removed = true;
    }
    if (!inUpdate_) compact();
}

void Scheduler::pauseTarget(Node* target) {
    target->schedulesPaused_ = true;
}

void Scheduler::resumeTarget(Node* target) {
    target->schedulesPaused_ = false;
}

bool Scheduler::isTargetPaused(const Node* target) {
    return target && target->schedulesPaused_;
}

void Scheduler::update(float dt) {
    inUpdate_ = true;
    // Index loops: callbacks may add entries (appended, marked fresh) while we iterate.
    for (size_t i = 0; i < updates_.size(); ++i) {
        UpdateEntry* u = updates_[i].get();
        if (u->removed || u->fresh || isTargetPaused(u->target)) continue;
        u->fn(dt);
    }
    for (size_t i = 0; i < timers_.size(); ++i) {
        Timer* t = timers_[i].get();
        if (t->removed || t->fresh || isTargetPaused(t->target)) continue;
        t->elapsed += dt;
        if (t->useDelay) {
            if (t->elapsed + kTimeEpsilon < t->delay) continue;
            float passed = static_cast<float>(t->elapsed);
            // Only the delay is taken off, so the overshoot counts towards the first interval:
            // with delay 0.5 and frames of 0.2 s it fires at 0.6, passes 0.6 and keeps 0.1.
            t->elapsed -= t->delay;
            t->useDelay = false;
            bool last = t->repeat == 0;
            if (last) t->removed = true;
            // The callback may unschedule itself or replace this very key: both are safe,
            // the entry stays allocated until compact().
            t->fn(passed);
            ++t->executed;
            continue;
        }
        if (t->elapsed + kTimeEpsilon < t->interval) continue;
        float passed = static_cast<float>(t->elapsed);
        // At most one call per frame, with the rest carried over: interval 0.1 and a frame of 0.25
        // s call once and keep 0.15, which is due again next frame. An interval of 0 keeps
        // nothing.
        t->elapsed = t->interval > 0 ? t->elapsed - t->interval : 0;
        // `executed` counts the calls already made, the delayed one included: with repeat 2 the
        // calls see 0, 1 and 2, and the third is the last.
        bool last = t->repeat != kRepeatForever && t->executed >= t->repeat;
        if (last) t->removed = true;
        t->fn(passed);
        ++t->executed;
    }
    inUpdate_ = false;
    for (auto& u : updates_) u->fresh = false;
    for (auto& t : timers_) t->fresh = false;
    compact();
}

size_t Scheduler::timerCount() const {
    return std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->removed; });
}

// Destroys entries, so it must not run while update() is inside a callback: the running function
// lives in one of them.
void Scheduler::compact() {
    std::erase_if(timers_, [](const auto& t) { return t->removed; });
    std::erase_if(updates_, [](const auto& u) { return u->removed; });
}

}  // namespace qe
