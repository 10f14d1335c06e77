#include "engine/device/StoreFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace qe {
namespace {

// Marks a file as ours, apart from any other SQLite file that ends up at the store's path.
constexpr int kApplicationId = 0x514D5354;
constexpr int kSchemaVersion = 1;

constexpr const char* kCreateSchema =
    "CREATE TABLE store("
    "key TEXT PRIMARY KEY NOT NULL,"
    "type INTEGER NOT NULL CHECK (type IN (0, 1)),"  // 0 int, 1 bool
    "value INTEGER NOT NULL"
    ") WITHOUT ROWID";

// Waits for the other connection's write lock: the sync thread holds it for one WAL header
// sync, milliseconds on a healthy disk. 20,000 steps of at least 100 us: 2 s or more.
constexpr int kBusySteps = 20000;
constexpr auto kBusyStep = std::chrono::microseconds(100);

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

int waitForLock(void*, int attempt) {
    if (attempt >= kBusySteps) return 0;
    std::this_thread::sleep_for(kBusyStep);
    return 1;
}

std::string errorOf(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

DbPtr openDb(const std::string& path, int flags, std::string& error) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    DbPtr db(raw);
    if (rc != SQLITE_OK) {
        error = errorOf(raw);
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    return db;
}

bool exec(sqlite3* db, const std::string& sql, std::string& error) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = errorOf(db);
    return false;
}

// First column of the first row as text; nullopt (and `error`) when the query fails.
std::optional<std::string> queryText(sqlite3* db, const char* sql, std::string& error) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        error = errorOf(db);
        return std::nullopt;
    }
    StmtPtr stmt(raw);
    int rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(raw, 0);
        return std::string(text ? reinterpret_cast<const char*>(text) : "");
    }
    if (rc == SQLITE_DONE) return std::string();
    error = errorOf(db);
    return std::nullopt;
}

// "" when `db` holds a usable store; else what is wrong with it, phrased to follow the path.
// `fresh` tells a brand-new file (no tables, no marker) apart from a foreign one.
std::string checkContents(sqlite3* db, bool& fresh) {
    fresh = false;
    std::string error;
    auto verdict = queryText(db, "PRAGMA quick_check", error);
    if (!verdict) return "cannot be read (" + error + ")";
    if (*verdict != "ok") return "fails its integrity check (" + *verdict + ")";
    auto tables = queryText(db, "SELECT count(*) FROM sqlite_schema", error);
    auto appId = queryText(db, "PRAGMA application_id", error);
    auto version = queryText(db, "PRAGMA user_version", error);
    if (!tables || !appId || !version) return "cannot be read (" + error + ")";
    if (*tables == "0" && *appId == "0") {
        fresh = true;
        return {};
    }
    if (*appId != std::to_string(kApplicationId)) return "is not a progress store";
    if (*version != std::to_string(kSchemaVersion)) return "has schema version " + *version;
    sqlite3_stmt* probe = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM store", -1, &probe, nullptr) !=
        SQLITE_OK) {
        return "has no store table";
    }
    sqlite3_finalize(probe);
    return {};
}

bool createSchema(sqlite3* db, std::string& error) {
    return exec(db,
                std::string("BEGIN;") + kCreateSchema +
                    ";PRAGMA application_id = " + std::to_string(kApplicationId) +
                    ";PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";COMMIT",
                error);
}

std::string fileUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr char kHex[] = "0123456789ABCDEF";
            uri += {'%', kHex[(c >> 4) & 0xF], kHex[c & 0xF]};
        } else {
            uri += c;
        }
    }
    return uri;
}

bool exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// A checked, read-only view of an existing store (the file itself or its backup). Without a
// WAL beside it the file is the whole database and is read as immutable: SQLite then creates
// no WAL or shared-memory file, which it could not do in a read-only folder anyway.
DbPtr openReadOnly(const std::string& path, std::string& problem) {
    std::string error;
    DbPtr db = exists(path + "-wal") ? openDb(path, SQLITE_OPEN_READONLY, error)
                                     : openDb(fileUri(path) + "?immutable=1",
                                              SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
    if (!db) {
        problem = "cannot be opened (" + error + ")";
        return nullptr;
    }
    bool fresh = false;
    problem = checkContents(db.get(), fresh);
    if (problem.empty() && fresh) problem = "is empty";
    return problem.empty() ? std::move(db) : nullptr;
}

// Opens `path` for writing and checks it. `expectContents`: a file without the schema counts
// as damaged (the store had one: its backup exists).
DbPtr openForWriting(const std::string& path, bool expectContents, std::string& problem) {
    std::string error;
    DbPtr db = openDb(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    if (!db) {
        problem = "cannot be opened (" + error + ")";
        return nullptr;
    }
    bool fresh = false;
    problem = checkContents(db.get(), fresh);
    if (problem.empty() && fresh && expectContents) problem = "has lost its contents";
    if (!problem.empty()) return nullptr;
    auto mode = queryText(db.get(), "PRAGMA journal_mode = WAL", error);
    if (!mode || *mode != "wal") {
        problem = "cannot use a write-ahead log (" + (mode ? *mode : error) + ")";
        return nullptr;
    }
    if (!configureConnection(db.get()) || (fresh && !createSchema(db.get(), error)) ||
        !restartWal(db.get())) {
        problem = "cannot be written (" + errorOf(db.get()) + ")";
        return nullptr;
    }
    return db;
}

bool copyRows(sqlite3* from, sqlite3* to, std::string& error) {
    sqlite3_stmt* rawRead = nullptr;
    sqlite3_stmt* rawWrite = nullptr;
    if (sqlite3_prepare_v2(from, "SELECT key, type, value FROM store", -1, &rawRead, nullptr) !=
        SQLITE_OK) {
        error = errorOf(from);
        return false;
    }
    StmtPtr read(rawRead);
    if (sqlite3_prepare_v2(to, "INSERT OR REPLACE INTO store(key, type, value) VALUES (?, ?, ?)",
                           -1, &rawWrite, nullptr) != SQLITE_OK) {
        error = errorOf(to);
        return false;
    }
    StmtPtr write(rawWrite);
    if (!exec(to, "BEGIN", error)) return false;
    int rc;
    while ((rc = sqlite3_step(rawRead)) == SQLITE_ROW) {
        for (int column = 0; column < 3; ++column) {
            sqlite3_bind_value(rawWrite, column + 1, sqlite3_column_value(rawRead, column));
        }
        if (sqlite3_step(rawWrite) != SQLITE_DONE) break;
        sqlite3_reset(rawWrite);
    }
    if (rc != SQLITE_DONE) {
        error = rc == SQLITE_ROW ? errorOf(to) : errorOf(from);
        std::string ignored;
        exec(to, "ROLLBACK", ignored);
        return false;
    }
    return exec(to, "COMMIT", error);
}

bool canWrite(const fs::path& p) {
    return faccessat(AT_FDCWD, p.c_str(), W_OK, AT_EACCESS) == 0;
}

constexpr const char* kCompanions[] = {"-wal", "-shm"};

// Renames `path` with its WAL and shared-memory files to the first free "<path>.corrupt-<n>",
// so the pair still opens together and a stale log never meets the restored store.
bool moveAside(const std::string& path, std::string& aside, std::string& error) {
    for (int n = 1;; ++n) {
        aside = path + ".corrupt-" + std::to_string(n);
        bool taken = exists(aside);
        for (const char* suffix : kCompanions) taken = taken || exists(aside + suffix);
        if (!taken) break;
    }
    std::error_code ec;
    if (exists(path)) fs::rename(path, aside, ec);
    for (const char* suffix : kCompanions) {
        if (!ec && exists(path + suffix)) fs::rename(path + suffix, aside + suffix, ec);
    }
    if (ec) error = ec.message();
    return !ec;
}

// Why the file at `path` is damaged before SQLite sees it, or "" to let SQLite judge.
std::string damageOnDisk(const std::string& path, bool haveBackup) {
    std::error_code ec;
    auto status = fs::status(path, ec);
    if (!fs::exists(status)) return {};
    if (!fs::is_regular_file(status)) return "is not a regular file";
    // NOTE: SQLite deletes the WAL of a zero-length database at open. Our store is never zero
    // length once created (switching it to WAL writes its first page), so an empty file with a
    // log or a backup beside it has lost data: keep the log aside instead.
    if (fs::file_size(path, ec) == 0 && !ec && (haveBackup || exists(path + "-wal"))) {
        return "is empty";
    }
    return {};
}

OpenedStore openInMemory(const std::string& path, const std::string& reason) {
    std::string error;
    DbPtr db = openDb(":memory:", SQLITE_OPEN_READWRITE, error);
    if (!db || !createSchema(db.get(), error)) {
        logError(reason + "; no store could be made (" + error + "), progress is not kept");
        return {};
    }
    std::string seededFrom;
    for (const std::string& source : {path, backupPathFor(path)}) {
        std::string problem;
        if (!exists(source)) continue;
        DbPtr seed = openReadOnly(source, problem);
        if (seed && copyRows(seed.get(), db.get(), error)) {
            seededFrom = source;
            break;
        }
    }
    logWarning(reason + "; progress is kept in memory for this session" +
               (seededFrom.empty() ? ", starting empty" : ", starting from " + seededFrom));
    return {db.release(), true};
}

DbPtr restoreFromBackup(const std::string& path, const std::string& backup, std::string& problem) {
    DbPtr source = openReadOnly(backup, problem);
    if (!source) return nullptr;
    DbPtr db = openForWriting(path, false, problem);
    std::string error;
    if (db && !copyRows(source.get(), db.get(), error)) {
        problem = "could not be copied (" + error + ")";
        return nullptr;
    }
    return db;
}

}  // namespace

std::string backupPathFor(const std::string& path) {
    return path + ".backup";
}

bool restartWal(sqlite3* db) {
    return sqlite3_exec(db, ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str(),
                        nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool configureConnection(sqlite3* db) {
    sqlite3_busy_handler(db, waitForLock, nullptr);
    sqlite3_wal_autocheckpoint(db, 0);
    return sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) == SQLITE_OK;
}

OpenedStore openStoreFile(const std::string& path) {
    const fs::path file(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!canWrite(folder)) {
        return openInMemory(path, "store folder " + folder.string() + " is not writable");
    }
    if (fs::is_regular_file(file, ec) && !canWrite(file)) {
        return openInMemory(path, "store " + path + " is read-only");
    }

    const std::string backup = backupPathFor(path);
    const bool haveBackup = fs::is_regular_file(backup, ec);
    std::string problem = damageOnDisk(path, haveBackup);
    if (problem.empty()) {
        DbPtr db = openForWriting(path, haveBackup && exists(path), problem);
        if (db) return {db.release(), false};
    }

    // Nothing there to keep aside, and a new file cannot be made where it would go.
    if (!exists(path)) return openInMemory(path, "store " + path + " " + problem);

    std::string aside, error;
    if (!moveAside(path, aside, error)) {
        return openInMemory(path, "store " + path + " " + problem +
                                      " and could not be moved aside (" + error + ")");
    }
    std::string message = "store " + path + " " + problem + "; kept as " + aside + "; ";
    if (haveBackup) {
        std::string backupProblem;
        DbPtr db = restoreFromBackup(path, backup, backupProblem);
        if (db) {
            logWarning(message + "restored from " + backup);
            return {db.release(), false};
        }
        std::string backupAside;
        message += "backup " + backup + " " + backupProblem +
                   (moveAside(backup, backupAside, error) ? " (kept as " + backupAside + "); "
                                                          : " (left in place); ");
    }
    DbPtr db = openForWriting(path, false, problem);
    if (!db) return openInMemory(path, message + "a new store " + problem);
    logError(message + "started empty");
    return {db.release(), false};
}

}  // namespace qe
