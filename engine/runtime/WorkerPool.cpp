#include "engine/runtime/WorkerPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace qe {
namespace {

// Enough to decode a screen's images side by side, few enough to leave the game thread
// a core of its own on a small phone.
constexpr unsigned kMaxWorkers = 3;

class WorkerPool {
  public:
    WorkerPool() {
        unsigned n = std::clamp(std::thread::hardware_concurrency(), 2u, kMaxWorkers + 1) - 1;
        for (unsigned i = 0; i < n; ++i) threads_.emplace_back([this] { work(); });
    }
    ~WorkerPool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }
    void add(std::function<void()> fn) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(fn));
        }
        wake_.notify_one();
    }

  private:
    void work() {
        for (;;) {
            std::function<void()> fn;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (queue_.empty()) return;
                // Newest first: what the screen being built asks for now goes before what
                // was fetched ahead for screens that may never open.
                fn = std::move(queue_.back());
                queue_.pop_back();
            }
            fn();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

}  // namespace

void runInBackground(std::function<void()> fn) {
    static WorkerPool pool;
    pool.add(std::move(fn));
}

}  // namespace qe
