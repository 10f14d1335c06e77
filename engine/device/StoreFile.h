#pragma once

#include <string>
#include <vector>

struct sqlite3;

namespace qe {

// The SQLite file behind UserDefault: its schema, its checks and its recovery.

struct OpenedStore {
    sqlite3* db = nullptr;  // null only when not even an in-memory store could be made
    bool inMemory = false;
};

// Opens the store at `path` for the game thread: WAL journal, synchronous=NORMAL, no
// automatic checkpoints (the sync thread runs them). A damaged file, or a missing one, or one
// that lacks `markers` that a backup holds, is set aside (if there is anything to keep) and the
// newest good backup restored, or an empty store started; an unwritable folder or file gives an
// in-memory store. Logs exactly one line when anything but a clean open happened.
OpenedStore openStoreFile(const std::string& path, const std::vector<std::string>& markers);

// The backups, newest first: "<path>.backup" (taken after the last clean open) and
// "<path>.backup.1" (the one before it).
inline constexpr int kBackupGenerations = 2;
std::string backupPathFor(const std::string& path, int generation = 0);

// True when `db` may become a backup: it passes its integrity check and holds every key of
// `markers` (or, with no markers, at least one key).
bool isBackupWorthy(sqlite3* db, const std::vector<std::string>& markers);

// Rewrites the schema version (a no-op change of one page). When the WAL has just been
// checkpointed to its end, the next commit restarts it from the beginning and syncs its header
// first; doing this commit off the game thread keeps that sync out of the game's writes.
bool restartWal(sqlite3* db);

// The options every connection to the store file shares: synchronous=NORMAL (a commit is a
// write(2) to the WAL; checkpoints fsync), no automatic checkpoints, and waits for the other
// connection's write lock in short steps (up to about 2 s) instead of failing.
bool configureConnection(sqlite3* db);

}  // namespace qe
