/*
 * Keeps integers and booleans in a SQLite table, one row per key. open() gets a connection,
 * prepares four statements and, for a store on disk, starts a StoreSync thread with its own
 * connection; close() undoes this in reverse. Single writes and deletes end in runWrite(), and a
 * commit wakes the sync thread, which makes it durable later. The connection has no SQLite mutex,
 * so calls must not overlap from several threads.
 */
#include "engine/device/UserDefault.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/base/Log.h"
#include "engine/device/StoreFile.h"
#include "engine/device/StoreSync.h"

namespace qe {
namespace {

sqlite3_stmt* prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    return stmt;
}

}  // namespace

UserDefault& UserDefault::getInstance() {
    static UserDefault instance;
    return instance;
}

UserDefault::UserDefault() = default;

UserDefault::~UserDefault() {
    close();
}

// An earlier store is closed first, and the once-only log limits start over. If no store can be
// had, db_ stays null: later reads then give defaults and writes do nothing, where asserts are
// compiled out.
void UserDefault::open(const std::string& path) {
    assert(transactionDepth_ == 0 && "open() called inside transaction()");
    close();
    OpenedStore store = openStoreFile(path, markers_);
    db_ = store.db;
    inMemory_ = store.inMemory;
    path_ = path;
    failureLogged_ = false;
    warnedKeys_.clear();
    if (!db_) return;
    if (!prepareStatements()) {
        logError("store " + path + ": statements cannot be prepared (" + sqlite3_errmsg(db_) +
                 "); progress is not kept");
        close();
        return;
    }
    // Started last, since the thread opens the file by path without creating it. An in-memory
    // store belongs to this connection alone, so a second one could not sync it.
    if (!inMemory_) sync_ = std::make_unique<StoreSync>(path, markers_);
}

void UserDefault::close() {
    assert(transactionDepth_ == 0 && "close() called inside transaction()");
    if (!db_) return;
    // Joins the sync thread first, which also closes its connection, so it cannot compete with the
    // truncating checkpoint below. Statements go before the close because sqlite3_close_v2 keeps a
    // connection alive while any remain.
    sync_.reset();
    finalizeStatements();
    if (!inMemory_ && sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                                nullptr) != SQLITE_OK) {
        logWarning("store " + path_ + ": final checkpoint failed (" + sqlite3_errmsg(db_) +
                   "); the WAL keeps the writes");
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
    inMemory_ = false;
}

bool UserDefault::prepareStatements() {
    upsert_ =
        prepare(db_,
                "INSERT INTO store(key, type, value) VALUES (?1, ?2, ?3) "
                "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    select_ = prepare(db_, "SELECT value FROM store WHERE key = ?1");
    selectAll_ = prepare(db_, "SELECT key, type, value FROM store ORDER BY key");
    delete_ = prepare(db_, "DELETE FROM store WHERE key = ?1");
    return upsert_ && select_ && selectAll_ && delete_;
}

void UserDefault::finalizeStatements() {
    for (sqlite3_stmt** stmt : {&upsert_, &select_, &selectAll_, &delete_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
}

// Call this before any further SQL on db_: sqlite3_errmsg describes the latest call, so a ROLLBACK
// in between could replace the reason.
void UserDefault::reportFailure(const char* what) {
    if (failureLogged_) return;
    failureLogged_ = true;
    logError("store " + path_ + ": " + what + " failed (" + sqlite3_errmsg(db_) +
             "); later failures are not logged");
}

bool UserDefault::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Keyed by the key alone: a second, different problem with the same key stays unlogged until the
// next open().
void UserDefault::warnOnce(const std::string& key, const std::string& what) {
    if (!warnedKeys_.insert(key).second) return;
    logWarning("store " + path_ + ": \"" + key + "\" " + what);
}

// SQLite types each value, not the column, so a row can hold a real, text or a blob despite the
// INTEGER declaration. On false, value is left as the caller set it.
bool UserDefault::columnValue(sqlite3_stmt* stmt, int column, const std::string& key, int& value) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 wide = sqlite3_column_int64(stmt, column);
            // Clamped, not cut to 32 bits: 5000000000 reads as 2147483647, where a plain cast
            // would give 705032704.
            value = static_cast<int>(std::clamp<sqlite3_int64>(wide, kMin, kMax));
            if (value != wide) {
                warnOnce(key, "holds " + std::to_string(wide) +
                                  ", past the 32-bit range; read as " + std::to_string(value));
            }
            return true;
        }
        case SQLITE_FLOAT: {
            const double real = sqlite3_column_double(stmt, column);
            // The fraction is dropped toward zero, so -2.9 gives -2. Clamping comes before the
            // cast because converting an out-of-range double to int is undefined; infinity gives
            // 0.
            value = std::isfinite(real)
                        ? static_cast<int>(std::clamp(std::trunc(real), double{kMin}, double{kMax}))
                        : 0;
            warnOnce(key, "holds the real number " + std::to_string(real) + "; read as " +
                              std::to_string(value));
            return true;
        }
        default:
            warnOnce(key, sqlite3_column_type(stmt, column) == SQLITE_TEXT
                              ? "holds text, not a number; read as unwritten"
                              : "holds a blob, not a number; read as unwritten");
            return false;
    }
}

bool UserDefault::readValue(const std::string& key, int& value) {
    assert(isOpen() && "open() the store before reading it");
    if (!db_) return false;
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(select_);
    const bool usable = rc == SQLITE_ROW && columnValue(select_, 0, key, value);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) reportFailure("a read");
    // The reset must follow columnValue(), as it discards the row. It also ends the read, which
    // would otherwise hold an old snapshot and could keep checkpoints from finishing.
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return usable;
}

void UserDefault::writeValue(const std::string& key, bool isBool, int value) {
    assert(isOpen() && "open() the store before writing it");
    if (!db_) return;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, isBool ? 1 : 0);
    sqlite3_bind_int(upsert_, 3, value);
    runWrite(upsert_);
}

void UserDefault::runWrite(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) {
        reportFailure("a write");
        return;
    }
    // The hook runs even for a write still inside a transaction. The sync thread is told only once
    // there is a commit, so there the notice is left to the outermost transaction().
    if (writeHook_) writeHook_();
    if (sync_ && transactionDepth_ == 0) sync_->noteWrite();
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    int value = 0;
    return readValue(key, value) ? value != 0 : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    int value = 0;
    return readValue(key, value) ? value : defaultValue;
}

// The default is clamped too: with the range 1..5 a stored 9 gives 5, and a default of 0 gives 1.
// The stored row is not changed. min must not exceed max, or std::clamp is undefined.
int UserDefault::getIntegerInRange(const std::string& key, int min, int max, int defaultValue) {
    const int value = getIntegerForKey(key, defaultValue);
    const int sane = std::clamp(value, min, max);
    if (sane != value) {
        warnOnce(key, "holds " + std::to_string(value) + ", outside " + std::to_string(min) + ".." +
                          std::to_string(max) + "; read as " + std::to_string(sane));
    }
    return sane;
}

void UserDefault::deleteValueForKey(const std::string& key) {
    assert(isOpen() && "open() the store before writing it");
    if (!db_) return;
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    runWrite(delete_);
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    writeValue(key, true, value ? 1 : 0);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    writeValue(key, false, value);
}

// If no store is open, or the lock or savepoint cannot be had, writes is not run and nothing is
// thrown. Only an exception from writes reaches the caller; a failed commit is logged and rolled
// back.
void UserDefault::transaction(const std::function<void()>& writes) {
    assert(isOpen() && "open() the store before writing it");
    if (!db_) return;
    // The outermost call takes the write lock at once, waiting for the sync thread's: a
    // transaction that read first and wrote later could not write at all once that thread
    // had committed in between. Savepoints inside it: an inner call that throws undoes only
    // its own writes.
    const bool outermost = transactionDepth_ == 0;
    if (outermost && !exec("BEGIN IMMEDIATE")) {
        reportFailure("starting a transaction");
        return;
    }
    if (!exec("SAVEPOINT qe_writes")) {
        reportFailure("starting a transaction");
        if (outermost) exec("ROLLBACK");
        return;
    }
    ++transactionDepth_;
    try {
        writes();
    } catch (...) {
        --transactionDepth_;
        // ROLLBACK TO undoes the writes but leaves the savepoint on the stack, hence the RELEASE.
        // Nested calls share one name; SQLite picks the most recent, so an inner call hits its own
        // savepoint.
        exec("ROLLBACK TO qe_writes");
        exec("RELEASE qe_writes");
        if (outermost) exec("ROLLBACK");
        throw;
    }
    --transactionDepth_;
    // For an inner call the RELEASE only merges its writes into the outer transaction; they last
    // only if the outermost COMMIT succeeds.
    if (!exec("RELEASE qe_writes") || (outermost && !exec("COMMIT"))) {
        reportFailure("committing a transaction");
        if (outermost) exec("ROLLBACK");
        return;
    }
    // This call comes on top of those from runWrite(): three successful writes in one transaction
    // run the hook four times but notify the sync thread once.
    if (writeHook_ && outermost) writeHook_();
    if (sync_ && outermost) sync_->noteWrite();
}

void UserDefault::onEnterBackground() {
    if (sync_) sync_->syncNow();
}

std::vector<UserDefault::Entry> UserDefault::entries() {
    assert(isOpen() && "open() the store before reading it");
    std::vector<Entry> result;
    if (!db_) return result;
    int rc;
    while ((rc = sqlite3_step(selectAll_)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(selectAll_, 0));
        std::string key = text ? text : "";
        int value = 0;
        // The result is ignored, so a row holding text or a blob is still listed, with value 0,
        // whereas the getters return their default for it.
        columnValue(selectAll_, 2, key, value);
        result.push_back({std::move(key), sqlite3_column_int(selectAll_, 1) == 1, value});
    }
    if (rc != SQLITE_DONE) reportFailure("listing the keys");
    sqlite3_reset(selectAll_);
    return result;
}

std::string UserDefault::defaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::string base;
    // Relative values are invalid for XDG variables and are ignored.
    if (dataHome && dataHome[0] == '/') {
        base = dataHome;
    } else {
        // An unset or empty HOME falls back to the user database, and without an entry there to a
        // path relative to the working directory.
        const char* home = std::getenv("HOME");
        if (!home || !home[0]) {
            const passwd* user = getpwuid(getuid());
            home = user ? user->pw_dir : ".";
        }
        base = std::string(home) + "/.local/share";
    }
    return base + "/quillmere/progress.sqlite";
}

}  // namespace qe
