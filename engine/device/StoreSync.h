#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;

namespace qe {

// The store's background thread, on a connection of its own: first copies the store to its
// backup file (when it passes its check and holds the markers; the backup before it is kept
// as the older generation), then makes commits durable against power loss by checkpointing the WAL
// (with fsync) shortly after the game thread writes, so the game thread never waits for the disk.
class StoreSync {
  public:
    // Starts the thread for the store file at `path` (already created and checked); only a
    // store holding every key of `markers` (with none: any key) replaces the backup.
    StoreSync(std::string path, std::vector<std::string> markers);
    // Stops the thread after any checkpoint in progress; the caller's close checkpoints last.
    ~StoreSync();

    // A commit happened: checkpoint within kSyncDelay. Cheap: one uncontended lock.
    void noteWrite();
    // Checkpoint at once (the app goes to the background); does not wait for it.
    void syncNow();

    // How long writes are gathered before one checkpoint covers them all.
    static constexpr std::chrono::milliseconds kSyncDelay{50};

    StoreSync(const StoreSync&) = delete;
    StoreSync& operator=(const StoreSync&) = delete;

  private:
    void run();
    void copyBackup(sqlite3* db);
    bool checkpoint(sqlite3* db);  // false: try again after kSyncDelay

    const std::string path_;
    const std::vector<std::string> markers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool dirty_ = false;
    bool urgent_ = false;
    bool stop_ = false;
    bool checkpointFailureLogged_ = false;  // sync thread only
    std::thread thread_;                    // last: starts once the state above exists
};

}  // namespace qe
