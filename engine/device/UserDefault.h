#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace qe {

class StoreSync;

// The persistent key/value store: typed bool and 32-bit int values by key, one SQLite row
// per key (WAL journal, synchronous=NORMAL). Every write is its own commit that has reached
// the operating system when the call returns, so it survives the process being killed at
// any instant; a background thread checkpoints the WAL with fsync within about 100 ms of a
// write (at once on onEnterBackground() and close()), so it survives power loss shortly
// after and the game thread never waits for the disk.
//
// Game thread only. Reads and writes before open() are programmer mistakes (asserted;
// without asserts they read the default and are dropped).
class UserDefault {
  public:
    static UserDefault& getInstance();

    // Opens (or re-opens) the store at `path`, creating its folders. Never fails. A file that
    // cannot be opened or fails its integrity or schema check (or a directory in its place)
    // is renamed aside to "<path>.corrupt-<n>" and never deleted; the newest good backup
    // ("<path>.backup", copied after each clean open, or the generation before it,
    // "<path>.backup.1") is restored, or else an empty store is started. A missing store, or
    // one that lost its markers (setMarkerKeys), is restored the same way when a backup exists. A
    // folder that cannot be written gives an in-memory store for the session, seeded from the file
    // (or the backup) when that can still be read. Each of these logs exactly one line; a clean
    // open logs nothing.
    void open(const std::string& path);
    // The keys that every seeded store holds (the first-launch markers). From the next open()
    // on, a backup is replaced only by a store that holds them all, and a store that lacks
    // any of them while a backup holds them is restored from that backup. Without markers, any
    // store with at least one key counts.
    void setMarkerKeys(std::vector<std::string> keys) { markers_ = std::move(keys); }
    // Final checkpoint with fsync, then close. Also runs at exit.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // False when the store lives in memory for this session (unwritable folder).
    bool isPersistent() const { return isOpen() && !inMemory_; }
    const std::string& path() const { return path_; }

    // An unwritten key reads the default. A bool read of an int key is value != 0. A value
    // that is not a 32-bit integer (edited by hand: text or a blob reads the default, a real
    // number its whole part, a wider integer the nearest 32-bit one) reads sanely and logs one
    // line naming the key, once per key and open.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    // As getIntegerForKey, then brought into min..max; a value outside logs one line naming
    // the key (once per key and open).
    int getIntegerInRange(const std::string& key, int min, int max, int defaultValue = 0);
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    // The key reads its default again.
    void deleteValueForKey(const std::string& key);

    // Runs `writes` as one transaction: all of them reach the store or none. An exception
    // rolls back the writes of this call and propagates. A nested call joins the enclosing
    // transaction as a savepoint: its exception rolls back only its own writes.
    void transaction(const std::function<void()>& writes);

    // For crash tests: runs after every statement that changes the store and after every
    // commit of an outermost transaction, so a test can kill the process at exact points.
    void setWriteHook(std::function<void()> hook) { writeHook_ = std::move(hook); }

    // Every write is committed when it returns; kept for callers that flush after writing.
    void flush() {}
    // Wakes the sync thread to checkpoint now, without waiting for it.
    void onEnterBackground();

    struct Entry {
        std::string key;
        bool isBool;
        int value;
    };
    // Every key with its typed value, sorted by key (byte order).
    std::vector<Entry> entries();

    // $XDG_DATA_HOME/quillmere/progress.sqlite, else ~/.local/share/quillmere/progress.sqlite.
    static std::string defaultPath();

    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

  private:
    UserDefault();
    ~UserDefault();

    bool prepareStatements();
    void finalizeStatements();
    void writeValue(const std::string& key, bool isBool, int value);
    // Steps a bound write statement and resets it; logs a failure, tells the hook and the sync.
    void runWrite(sqlite3_stmt* stmt);
    bool readValue(const std::string& key, int& value);
    // The integer in `column` of `stmt`, or false when it is no number at all.
    bool columnValue(sqlite3_stmt* stmt, int column, const std::string& key, int& value);
    void warnOnce(const std::string& key, const std::string& what);
    bool exec(const char* sql);
    void reportFailure(const char* what);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* selectAll_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    std::unique_ptr<StoreSync> sync_;
    std::string path_;
    std::vector<std::string> markers_;
    std::function<void()> writeHook_;
    bool inMemory_ = false;
    bool failureLogged_ = false;
    std::set<std::string> warnedKeys_;
    int transactionDepth_ = 0;
};

}  // namespace qe
