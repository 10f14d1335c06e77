#include "engine/device/StoreSync.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/device/StoreFile.h"

namespace fs = std::filesystem;

namespace qe {

StoreSync::StoreSync(std::string path, std::vector<std::string> markers)
    : path_(std::move(path)), markers_(std::move(markers)), thread_([this] { run(); }) {}

StoreSync::~StoreSync() {
    {
        // Set under the mutex so that run() cannot test its predicate, miss the flag and then
        // sleep through the wake-up.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void StoreSync::noteWrite() {
    std::lock_guard lock(mutex_);
    // A raised flag already guarantees a coming round, so a burst of writes notifies once.
    if (dirty_) return;
    dirty_ = true;
    wake_.notify_one();
}

void StoreSync::syncNow() {
    std::lock_guard lock(mutex_);
    urgent_ = true;
    wake_.notify_one();
}

void StoreSync::run() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK ||
        !configureConnection(db)) {
        logWarning("store " + path_ + ": the sync thread cannot open it (" + sqlite3_errmsg(db) +
                   "); writes survive a crash but reach the disk only at close");
        sqlite3_close_v2(db);
        return;
    }
    copyBackup(db);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return dirty_ || urgent_ || stop_; });
        if (stop_) break;
        // The predicate leaves out dirty_, so further writes neither cut the delay short nor
        // extend it: writes at 0, 10 and 40 ms share the checkpoint at 50 ms.
        if (!urgent_) wake_.wait_for(lock, kSyncDelay, [this] { return urgent_ || stop_; });
        // Cleared before unlocking: a commit made during the checkpoint raises dirty_ again and
        // gets its own round.
        dirty_ = false;
        urgent_ = false;
        lock.unlock();
        const bool done = checkpoint(db);
        lock.lock();
        // A failed round raises the flag itself, so the next wait returns at once and the retry
        // follows after kSyncDelay.
        dirty_ = dirty_ || !done;
    }
    lock.unlock();
    sqlite3_close_v2(db);
}

bool StoreSync::checkpoint(sqlite3* db) {
    int logFrames = 0;
    int copiedFrames = 0;
    // PASSIVE never takes the write lock, so the game thread keeps writing meanwhile; the WAL is
    // synced before any frame is copied, which makes every commit in it durable.
    int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames,
                                       &copiedFrames);
    // Busy when it meets a commit of the game thread updating the WAL index: next round.
    if (rc == SQLITE_BUSY) return false;
    if (rc != SQLITE_OK) {
        if (!checkpointFailureLogged_) {
            logWarning("store " + path_ + ": checkpoint failed (" + sqlite3_errmsg(db) +
                       "); writes survive a crash, retrying");
            checkpointFailureLogged_ = true;
        }
        return false;
    }
    // Only a fully copied WAL can restart: 12 of 12 frames qualifies, 8 of 12 does not.
    if (logFrames > 0 && copiedFrames == logFrames) restartWal(db);
    return true;
}

void StoreSync::copyBackup(sqlite3* db) {
    // A store that lost its progress must never push the good copy out.
    if (!isBackupWorthy(db, markers_)) return;
    const std::string backup = backupPathFor(path_);
    // Written beside the backup and renamed over it, so a crash mid-copy keeps the last one.
    const std::string partial = backup + ".partial";
    std::error_code ec;
    fs::remove(partial, ec);
    sqlite3* copy = nullptr;
    std::string error;
    if (sqlite3_open_v2(partial.c_str(), &copy,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) == SQLITE_OK &&
        sqlite3_exec(copy, "PRAGMA journal_mode = OFF", nullptr, nullptr, nullptr) == SQLITE_OK) {
        sqlite3_backup* job = sqlite3_backup_init(copy, "main", db, "main");
        if (!job) {
            error = sqlite3_errmsg(copy);
        } else {
            sqlite3_backup_step(job, -1);
            if (sqlite3_backup_finish(job) != SQLITE_OK) error = sqlite3_errmsg(copy);
        }
    } else {
        error = sqlite3_errmsg(copy);
    }
    sqlite3_close_v2(copy);
    if (error.empty()) {
        // The newest backup becomes the older generation: a kill between the two renames
        // leaves it there, where the recovery looks too.
        if (fs::exists(backup, ec)) fs::rename(backup, backupPathFor(path_, 1), ec);
        if (!ec) fs::rename(partial, backup, ec);
    }
    if (!error.empty() || ec) {
        logWarning("store " + path_ + ": backup to " + backup + " failed (" +
                   (error.empty() ? ec.message() : error) + ")");
        fs::remove(partial, ec);
    }
}

}  // namespace qe
