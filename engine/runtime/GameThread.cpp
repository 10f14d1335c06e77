/*
 * Hands functions across threads through one mutex-guarded list.
 */
#include "engine/runtime/GameThread.h"

#include <mutex>
#include <vector>

namespace qe {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

Queue& queue() {
    static Queue q;
    return q;
}

}  // namespace

void runOnGameThread(std::function<void()> fn) {
    auto& q = queue();
    std::lock_guard lock(q.mutex);
    q.pending.push_back(std::move(fn));
}

void drainGameThreadQueue() {
    std::vector<std::function<void()>> batch;
    {
        auto& q = queue();
        std::lock_guard lock(q.mutex);
        // The swap empties the shared list under the lock, and the batch then runs unlocked, so a
        // function that calls runOnGameThread does not deadlock on the mutex.
        batch.swap(q.pending);
    }
    for (auto& fn : batch) fn();
}

void clearGameThreadQueue() {
    auto& q = queue();
    std::lock_guard lock(q.mutex);
    q.pending.clear();
}

}  // namespace qe
