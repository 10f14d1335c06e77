/*
 * Runs the key-value store through ordinary use, kills, damage and unwritable places, and compares
 * what it holds afterwards with what was written. The store is one shared instance, so the fixture
 * gives each test a new temporary folder and closes the store at the end. Log lines are part of
 * the result: the fixture collects them, a recovery must leave exactly one and a clean open none.
 * Kills and missing rights need a second process, which the tests spawn and follow through a pipe.
 * Separate SQLite connections look at the files without going through the store.
 */
#include "engine/device/UserDefault.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "engine/base/Log.h"

// posix_spawn takes the environment explicitly, and POSIX leaves declaring this variable to the
// program.
extern char** environ;

namespace qe {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Overwrites bytes in place. Opening with both `in` and `out` keeps the rest of the file, where
// `out` alone would empty it; the file must already exist.
void writeBytes(const fs::path& p, const std::string& bytes, std::streamoff at = 0) {
    std::fstream out(p, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The fixed seed gives the same bytes in each run, so a failure with damaged files can be
// repeated.
std::string noise(size_t size) {
    std::mt19937 rng(7);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    return bytes;
}

// A child running tests/tools/StoreWriterMain.cpp with its stdout on a pipe.
struct Writer {
    // -1 while there is no child to signal or wait for: before the spawn, after a failed one and
    // after wait().
    pid_t pid = -1;
    int out = -1;
    std::string buffered;

    explicit Writer(const std::vector<std::string>& args) {
        int fds[2];
        // On failure `pid` and `out` both stay -1, which the destructor skips.
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The actions run in the child in this order: the write end becomes its stdout, then both
        // original descriptors are closed.
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        std::vector<char*> argv{const_cast<char*>(QM_STORE_WRITER_BIN)};
        // The pointers refer to the strings in `args`, which outlive the spawn call below.
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid, QM_STORE_WRITER_BIN, &actions, nullptr, argv.data(), environ) != 0) {
            pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        // The parent's write end is closed by now. If it stayed open, read() would wait forever
        // after the child's death instead of reporting the end of output.
        out = fds[0];
    }
    ~Writer() {
        // The guard matters: kill() with -1 would signal every process this user may signal.
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (out >= 0) ::close(out);
    }

    // Next whole line, or false at end of output.
    bool readLine(std::string& line) {
        // Serves a line from the buffer if a whole one is there, else reads more. One read may
        // bring several lines or part of one; the rest stays in `buffered` for the next call. A
        // last line without its newline, as a kill can leave, is dropped.
        for (;;) {
            auto end = buffered.find('\n');
            if (end != std::string::npos) {
                line = buffered.substr(0, end);
                buffered.erase(0, end + 1);
                return true;
            }
            char chunk[4096];
            ssize_t n = ::read(out, chunk, sizeof chunk);
            if (n <= 0) return false;
            buffered.append(chunk, static_cast<size_t>(n));
        }
    }

    int wait() {
        int status = 0;
        waitpid(pid, &status, 0);
        // Once reaped, the pid may be given to another process, so the destructor must no longer
        // signal it.
        pid = -1;
        return status;
    }
};

// Shared set-up for the tests: a temporary folder, a store path inside it and a log sink. Tests
// open the store themselves, since many prepare or damage files first.
class UserDefaultTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "qm-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        // The "data" folder does not exist yet, so the first open has to create it.
        path_ = root_ / "data" / "progress.sqlite";
        setLogSink([this](LogLevel, const std::string& line) {
            // The store has a sync thread, so a line may arrive while the test thread reads the
            // list.
            std::lock_guard lock(logMutex_);
            logs_.push_back(line);
        });
    }

    void TearDown() override {
        store().close();
        resetLogSink();
        // Tests may leave folders without write permission, which would stop remove_all. The
        // iterator enters a folder only on its next step, after the loop body has already added
        // the owner's rights to it.
        for (const auto& entry : fs::recursive_directory_iterator(root_)) {
            std::error_code ec;
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
        fs::remove_all(root_);
    }

    static UserDefault& store() { return UserDefault::getInstance(); }

    std::vector<std::string> takeLogs() {
        std::lock_guard lock(logMutex_);
        // Returns the lines and leaves the list empty, so the next call sees only newer ones.
        return std::exchange(logs_, {});
    }

    // Opens the store after dropping the log lines so far.
    void reopen(const fs::path& path) {
        store().close();
        // Dropped after the close and before the open, so what takeLogs() returns next comes from
        // this open or later.
        takeLogs();
        store().open(path.string());
    }

    // The stored keys with their values, types left out: a bool appears as 0 or 1. Tests compare
    // the whole map, so an unexpected extra key fails too.
    static std::map<std::string, int> contents() {
        std::map<std::string, int> values;
        for (const auto& entry : store().entries()) values[entry.key] = entry.value;
        return values;
    }

    fs::path root_;
    fs::path path_;
    std::mutex logMutex_;
    std::vector<std::string> logs_;
};

TEST_F(UserDefaultTest, TypedValuesPersistAndUnwrittenKeysReadDefaults) {
    struct Case {
        const char* key;
        bool isBool;
        int value;
    };
    // The edges of what can be stored: both ends of int, a false bool, the empty key and a key
    // with spaces and non-ASCII letters.
    const Case cases[] = {
        {"globleCoin", false, 1000},
        {"globleLevelWordConnect_24", false, 12},
        {"lowest", false, INT_MIN},
        {"highest", false, INT_MAX},
        {"FirstTimeLaunch4", true, 1},
        {"WordSearchHint", true, 0},
        {"", false, 5},
        {"clé avec espace", false, -3},
    };
    store().open(path_.string());
    for (const auto& c : cases) {
        if (c.isBool) {
            store().setBoolForKey(c.key, c.value != 0);
        } else {
            store().setIntegerForKey(c.key, c.value);
        }
    }
    // The first pass reads in the session that wrote, the second after the reopen at the end of
    // the loop body, when the values must come from the file.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "same session" : "after reopening");
        for (const auto& c : cases) {
            SCOPED_TRACE(c.key);
            // No case stores 99, so a lost row would show up as the default. Each value is read
            // through both getters: a bool reads as 0 or 1, and an int as true unless it is 0.
            EXPECT_EQ(store().getIntegerForKey(c.key, 99), c.value);
            EXPECT_EQ(store().getBoolForKey(c.key, true), c.value != 0);
        }
        auto entries = store().entries();
        ASSERT_EQ(entries.size(), std::size(cases));
        for (size_t i = 0; i < entries.size(); ++i) {
            if (i > 0) {
                // Strictly less, so this checks the sort order and also that no key comes twice.
                EXPECT_LT(entries[i - 1].key, entries[i].key);
            }
            auto c = std::find_if(std::begin(cases), std::end(cases),
                                  [&](const Case& c) { return c.key == entries[i].key; });
            ASSERT_NE(c, std::end(cases));
            EXPECT_EQ(entries[i].isBool, c->isBool) << c->key;
            EXPECT_EQ(entries[i].value, c->value) << c->key;
        }
        reopen(path_);
    }
    EXPECT_FALSE(store().getBoolForKey("FirstTimeLaunch5"));
    EXPECT_EQ(store().getIntegerForKey("globleSpin"), 0);
    EXPECT_EQ(store().getIntegerForKey("globleSpin", 3), 3);

    // A write of the other type replaces both the type and the value.
    store().setBoolForKey("globleCoin", true);
    auto entries = store().entries();
    auto coin = std::find_if(entries.begin(), entries.end(),
                             [](const auto& e) { return e.key == "globleCoin"; });
    ASSERT_NE(coin, entries.end());
    EXPECT_TRUE(coin->isBool);
    EXPECT_EQ(store().getIntegerForKey("globleCoin"), 1);
    EXPECT_TRUE(takeLogs().empty());
}

TEST_F(UserDefaultTest, TransactionIsAllOrNothing) {
    store().open(path_.string());
    store().setIntegerForKey("globleCoin", 1000);
    // The exception must reach the caller, not just undo the writes.
    EXPECT_THROW(store().transaction([] {
        store().setIntegerForKey("globleCoin", 900);
        store().setBoolForKey("FirstTimeRateUs", true);
        throw std::runtime_error("interrupted");
    }),
                 std::runtime_error);
    // Neither the 900 nor the new key is left: the map holds the one value written before the
    // transaction.
    EXPECT_EQ(contents(), (std::map<std::string, int>{{"globleCoin", 1000}}));

    // A nested call joins as a savepoint: its failure undoes only its own writes.
    store().transaction([] {
        store().setBoolForKey("FirstTimeLaunch5", true);
        try {
            store().transaction([] {
                store().setIntegerForKey("globleLevelWordCross", 4);
                throw std::runtime_error("inner");
            });
        } catch (const std::runtime_error&) {
        }
        // Written after the inner failure, to show that the outer transaction goes on and still
        // commits.
        store().setBoolForKey("WordBattleHint", false);
    });
    // Reopening shows that the outer writes reached the file; "globleLevelWordCross" must be
    // missing from it.
    reopen(path_);
    EXPECT_EQ(contents(),
              (std::map<std::string, int>{
                  {"FirstTimeLaunch5", 1}, {"WordBattleHint", 0}, {"globleCoin", 1000}}));
    EXPECT_TRUE(takeLogs().empty());
}

// Reads the main database file alone, as it would be after a power cut once the WAL is gone.
// The sync thread commits on its own connection (it restarts the WAL after a checkpoint)
// whenever it likes: a transaction that reads before it writes must still write.
TEST_F(UserDefaultTest, ATransactionThatReadsFirstStillWritesAfterAnotherConnectionCommits) {
    store().open(path_.string());
    store().setIntegerForKey("coins", 1);
    // A second connection in the same process stands in for the sync thread, so the commit falls
    // at a chosen point.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    takeLogs();
    store().transaction([&] {
        const int coins = store().getIntegerForKey("coins");
        // Falls between the read and the write. In WAL mode, a transaction that began as a reader
        // can no longer write once another connection has committed. The result is ignored because
        // this commit is itself refused if the store already holds the write lock; either way the
        // store's own writes must go through, giving 1 + 50 = 51.
        sqlite3_exec(other, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
        store().setIntegerForKey("coins", coins + 50);
        store().setIntegerForKey("spins", 2);
    });
    sqlite3_close(other);
    EXPECT_EQ(store().getIntegerForKey("coins"), 51);
    EXPECT_EQ(store().getIntegerForKey("spins"), 2);
    auto logs = takeLogs();
    EXPECT_TRUE(logs.empty()) << logs.front();
}

int valueInMainFile(const fs::path& path, const char* key) {
    sqlite3* db = nullptr;
    // With immutable=1 SQLite takes the file as unchanging and ignores the WAL beside it, so a
    // value is found only once it has been checkpointed into the main file.
    std::string uri = "file:" + path.string() + "?immutable=1";
    int value = -1;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM store WHERE key = ?", -1, &stmt, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
        }
        sqlite3_finalize(stmt);
    }
    // Also needed when the open failed, since SQLite usually hands out a connection even then.
    sqlite3_close_v2(db);
    return value;
}

TEST_F(UserDefaultTest, SyncThreadCheckpointsWritesIntoTheMainFile) {
    store().open(path_.string());
    auto reachesMainFile = [&](const char* key, int value) {
        // Generous: the sync thread needs about 50 ms, a loaded machine may take longer.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            // Each try opens the file anew, because an immutable connection does not look for
            // later changes.
            if (valueInMainFile(path_, key) == value) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    };
    // Nothing asks for a sync here: the write alone must get the thread to checkpoint. The second
    // write is followed by onEnterBackground().
    store().setIntegerForKey("globleCoin", 1234);
    EXPECT_TRUE(reachesMainFile("globleCoin", 1234));
    store().setIntegerForKey("globleSpin", 2);
    store().onEnterBackground();
    EXPECT_TRUE(reachesMainFile("globleSpin", 2));
    // The sync thread restarts the log after each checkpoint; writes go on appending to it.
    for (int i = 0; i < 50; ++i) store().setIntegerForKey("globleWord", i);
    // Only the last value counts: a checkpoint taken in the middle of the loop may show an earlier
    // one, and polling goes on.
    EXPECT_TRUE(reachesMainFile("globleWord", 49));
    EXPECT_TRUE(takeLogs().empty());
}

// Quick check of the backup file alone; "" when it is sound or absent.
std::string checkBackup(const fs::path& path) {
    fs::path backup = path.string() + ".backup";
    // Absence is no failure: a kill may land before the first backup has been made.
    if (!fs::exists(backup)) return {};
    sqlite3* db = nullptr;
    // Stays as the verdict if the check cannot run at all, so an unreadable backup is not taken
    // for a sound one.
    std::string verdict = "cannot be opened";
    if (sqlite3_open_v2(backup.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return verdict == "ok" ? "" : verdict;
}

// The child reports each operation before ("B seq keys...") and after ("A seq") the store
// acknowledged it; at most one operation is in flight when the kill lands.
TEST_F(UserDefaultTest, AcknowledgedWritesSurviveSigkillAtAnyMoment) {
    constexpr int kKills = 500;
    // A fixed seed repeats the choice of kill points and child seeds; the exact moment of each
    // kill still varies with timing.
    std::mt19937 rng(20261222);
    // What the store must hold: each key with the sequence number of the last operation known to
    // have written it. It carries over from round to round, so a write lost in a later round is
    // noticed too.
    std::map<std::string, int> acknowledged;
    long long nextSeq = 1;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        long long pendingSeq = 0;
        std::vector<std::string> pendingKeys;
        {
            // The child goes on from `nextSeq`, so numbers are not reused and a stored value tells
            // which operation wrote it.
            Writer child({"write", path_.string(), std::to_string(nextSeq), std::to_string(rng())});
            ASSERT_GT(child.pid, 0);
            // A third of the kills land during start-up (open, checks, backup copy).
            const int acksBeforeKill = rng() % 3 == 0 ? 0 : 1 + static_cast<int>(rng() % 60);
            if (acksBeforeKill == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(rng() % 4000));
            }
            // Follows the child's report: "B" makes its keys pending, and the matching "A" moves
            // them to `acknowledged`. Whatever is still pending after the last line was in flight
            // at the kill.
            auto apply = [&](const std::string& line) {
                std::istringstream words(line);
                std::string tag;
                long long seq = 0;
                words >> tag >> seq;
                if (tag == "B") {
                    pendingSeq = seq;
                    pendingKeys.clear();
                    for (std::string key; words >> key;) pendingKeys.push_back(key);
                } else if (tag == "A" && seq == pendingSeq) {
                    for (const auto& key : pendingKeys) acknowledged[key] = static_cast<int>(seq);
                    pendingKeys.clear();
                }
                // Steps past operations that were begun but not acknowledged as well, since their
                // values may be in the file.
                nextSeq = std::max(nextSeq, seq + 1);
            };
            std::string line;
            for (int acks = 0; acks < acksBeforeKill && child.readLine(line);) {
                apply(line);
                // Only acknowledgements count, so the kill comes right after an "A" line was read,
                // while the child may be well ahead.
                if (line[0] == 'A') ++acks;
            }
            ::kill(child.pid, SIGKILL);
            // The pipe keeps what the child wrote before it died. Those lines are read after this,
            // as an acknowledgement still in the pipe is just as binding as one already read.
            child.wait();
            while (child.readLine(line)) apply(line);
        }

        store().open(path_.string());
        ASSERT_TRUE(store().isPersistent());
        auto logs = takeLogs();
        // A kill is not damage: the open must get by without logging a recovery.
        ASSERT_TRUE(logs.empty()) << logs.front();
        auto found = contents();
        // A set, since an operation may name a key twice, and the count below must be compared
        // with distinct keys.
        const std::set<std::string> inFlight(pendingKeys.begin(), pendingKeys.end());
        size_t inFlightWritten = 0;
        for (const auto& key : inFlight) {
            auto it = found.find(key);
            if (it != found.end() && it->second == pendingSeq) ++inFlightWritten;
        }
        // An unacknowledged operation may have been committed or not, but not in part. With a = 5
        // stored and operation 6 writing a and b, both a = 5 without b and a = b = 6 pass this
        // check, while a = 6 without b fails it.
        ASSERT_TRUE(inFlightWritten == 0 || inFlightWritten == inFlight.size())
            << inFlightWritten << " of " << inFlight.size() << " keys of transaction "
            << pendingSeq;
        // It was committed before its acknowledgement could be sent, so from here on it has to
        // survive like the others.
        if (inFlightWritten > 0) {
            for (const auto& key : inFlight) acknowledged[key] = static_cast<int>(pendingSeq);
        }
        ASSERT_EQ(found, acknowledged);
        store().close();
        // Checked after the close, so that the file is examined while the store is not using it.
        ASSERT_EQ(checkBackup(path_), "");
    }
}

constexpr size_t kPageSize = 4096;  // SQLite's default page size

// One way to ruin a store file, with what the test can compare afterwards.
struct Damage {
    const char* name;
    void (*apply)(const fs::path& store);
    bool keptBytes;  // the aside copy holds exactly the damaged file
};

// Some damage leaves a file that SQLite opens without complaint: an empty file is a valid empty
// database, and another program's database is sound but has no store table. "garbage pages" starts
// at offset 4096, so the first page with the header stays intact and only the pages after it are
// bad.
const Damage kDamages[] = {
    {"truncated to half", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); },
     true},
    {"garbage header", [](const fs::path& p) { writeBytes(p, noise(100)); }, true},
    {"garbage pages", [](const fs::path& p) { writeBytes(p, noise(3 * kPageSize), kPageSize); },
     true},
    {"zero length", [](const fs::path& p) { fs::resize_file(p, 0); }, true},
    {"directory in its place",
     [](const fs::path& p) {
         fs::remove(p);
         fs::create_directory(p);
         // A file inside shows later whether the folder was moved aside with its contents.
         std::ofstream(p / "note.txt") << "kept";
     },
     false},
    {"another application's database",
     [](const fs::path& p) {
         fs::remove(p);
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE notes(text); INSERT INTO notes VALUES('kept')", nullptr,
                      nullptr, nullptr);
         sqlite3_close(db);
     },
     true},
};

// Writes enough keys to span many pages, then opens once more so the backup holds them.
void fillStore(const fs::path& path) {
    UserDefault& store = UserDefault::getInstance();
    store.open(path.string());
    // One transaction for all 2000 keys saves 2000 separate commits.
    store.transaction([&] {
        for (int i = 0; i < 2000; ++i) store.setIntegerForKey("key" + std::to_string(i), i);
    });
    store.setBoolForKey("FirstTimeLaunch4", true);
    // The backup is made on opening, so the second open is what puts the keys written above into
    // it.
    store.open(path.string());
    store.close();
}

TEST_F(UserDefaultTest, DamagedStoreIsKeptAsideAndRestoredFromBackup) {
    for (const auto& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        // A folder per damage, so the copy set aside is the first there and is named ".corrupt-1".
        const fs::path path = root_ / damage.name / "progress.sqlite";
        fillStore(path);
        damage.apply(path);
        // Read before the store reopens, because recovery moves this file away.
        const std::string damagedBytes = damage.keptBytes ? readBytes(path) : "";

        reopen(path);
        auto logs = takeLogs();
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].find("restored"), std::string::npos) << logs[0];
        EXPECT_TRUE(store().isPersistent());
        EXPECT_TRUE(store().getBoolForKey("FirstTimeLaunch4"));
        EXPECT_EQ(store().getIntegerForKey("key1999"), 1999);
        // The 2000 numbered keys and the one marker.
        EXPECT_EQ(store().entries().size(), 2001u);

        const fs::path aside = path.string() + ".corrupt-1";
        if (damage.keptBytes) {
            EXPECT_EQ(readBytes(aside), damagedBytes);
        } else {
            EXPECT_TRUE(fs::exists(aside / "note.txt"));
        }

        // A restored store must also take new writes and then open without another recovery.
        store().setIntegerForKey("after", 1);
        reopen(path);
        EXPECT_EQ(store().getIntegerForKey("after"), 1);
        EXPECT_TRUE(takeLogs().empty());
    }
}

TEST_F(UserDefaultTest, DamagedStoreWithoutUsableBackupStartsEmpty) {
    struct Case {
        const char* name;
        bool backupDamaged;  // else there is no backup at all
    };
    for (const Case& c : {Case{"no backup", false}, Case{"damaged backup", true}}) {
        SCOPED_TRACE(c.name);
        const fs::path path = root_ / c.name / "progress.sqlite";
        const fs::path backup = path.string() + ".backup";
        fillStore(path);
        // Both generations: the older one would be restored otherwise.
        const fs::path older = path.string() + ".backup.1";
        if (c.backupDamaged) {
            writeBytes(backup, noise(100));
            // The older generation may not exist, and writeBytes cannot create a file.
            if (fs::exists(older)) writeBytes(older, noise(100));
        } else {
            fs::remove(backup);
            fs::remove(older);
        }
        // Kept for comparison: the damaged backup must be set aside with its bytes unchanged, just
        // like the store.
        const std::string backupBytes = c.backupDamaged ? readBytes(backup) : "";
        writeBytes(path, noise(100));

        reopen(path);
        auto logs = takeLogs();
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].find("started empty"), std::string::npos) << logs[0];
        EXPECT_TRUE(store().isPersistent());
        EXPECT_TRUE(store().entries().empty());
        EXPECT_TRUE(fs::exists(path.string() + ".corrupt-1"));
        if (c.backupDamaged) {
            EXPECT_EQ(readBytes(backup.string() + ".corrupt-1"), backupBytes);
        }

        store().setIntegerForKey("after", 1);
        reopen(path);
        // Only the new key: nothing from the damaged files comes back on the next open.
        EXPECT_EQ(contents(), (std::map<std::string, int>{{"after", 1}}));
        EXPECT_TRUE(takeLogs().empty());
    }
}

// File names with sizes, folders counting as 0, so that two listings show a file that appeared,
// vanished or changed size.
std::map<std::string, uintmax_t> listing(const fs::path& folder) {
    std::map<std::string, uintmax_t> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename()] = entry.is_regular_file() ? entry.file_size() : 0;
    }
    return files;
}

// Runs in a child: as root, the child drops to "nobody" so permissions apply.
TEST_F(UserDefaultTest, UnwritableStoreWorksInMemoryForTheSession) {
    struct Case {
        const char* name;
        fs::perms folder;
        fs::perms file;
    };
    // The two ways to lose writing: in the first the file may be written but SQLite cannot create
    // its WAL beside it, in the second the folder is open but the file is not.
    const Case cases[] = {
        {"read-only folder", fs::perms(0555), fs::perms(0644)},
        {"read-only file", fs::perms(0777), fs::perms(0444)},
    };
    constexpr uid_t kNobody = 65534;
    // mkdtemp creates the folder for its owner alone; without this the child, once it runs as
    // another user, could not reach the store at all.
    fs::permissions(root_, fs::perms(0755));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = root_ / c.name;
        const fs::path path = folder / "progress.sqlite";
        store().open(path.string());
        // Written while the rights are still there, to show that the child can read old progress.
        store().setIntegerForKey("seed", 41);
        store().close();
        const auto before = listing(folder);
        fs::permissions(path, c.file);
        fs::permissions(folder, c.folder);

        std::vector<std::string> args{"probe", path.string()};
        if (geteuid() == 0) args.push_back(std::to_string(kNobody));
        Writer child(args);
        std::vector<std::string> lines;
        // Reads to the end of output before waiting, since a child blocked on a full pipe would
        // not exit.
        for (std::string line; child.readLine(line);) lines.push_back(line);
        const int status = child.wait();
        // The child's exit code 77 means it could not give up root. Root ignores these
        // permissions, so the case would prove nothing.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot drop root";
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        // In order: the log line, the store reporting that it is not persistent, the old value
        // read from the file, and a value written and read back in memory.
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0].rfind("L ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("in memory"), std::string::npos) << lines[0];
        EXPECT_EQ(lines[1], "persistent 0");
        EXPECT_EQ(lines[2], "seed 41");
        EXPECT_EQ(lines[3], "probe 7");

        // Rights are given back first, or the reopen below would end up in memory as well.
        fs::permissions(folder, fs::perms(0755));
        fs::permissions(path, fs::perms(0644));
        EXPECT_EQ(listing(folder), before);
        reopen(path);
        // The value the child wrote is missing: it lasted only for the child's session.
        EXPECT_EQ(contents(), (std::map<std::string, int>{{"seed", 41}}));
        EXPECT_TRUE(takeLogs().empty());
    }
}

// Covers a store that fails to open although there is no damaged file to set aside, so the log
// must not claim that one was kept.
TEST_F(UserDefaultTest, AStoreThatCannotBeMadeSaysSoAndKeepsNothingAside) {
    // A writable folder, but a name no file system takes: nothing was ever there.
    const fs::path path = root_ / (std::string(NAME_MAX + 1, 'p') + ".sqlite");
    reopen(path);
    const auto logs = takeLogs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("store " + path.string() + " cannot be opened"), std::string::npos)
        << logs[0];
    EXPECT_NE(logs[0].find("in memory"), std::string::npos) << logs[0];
    EXPECT_EQ(logs[0].find("kept as"), std::string::npos) << logs[0];
    // Open but not persistent: callers can go on reading and writing for the session.
    EXPECT_TRUE(store().isOpen());
    EXPECT_FALSE(store().isPersistent());
    store().setIntegerForKey("k", 3);
    EXPECT_EQ(store().getIntegerForKey("k"), 3);
    EXPECT_TRUE(fs::is_empty(root_)) << "no file appears, none was renamed";
}

// A relative XDG_DATA_HOME is treated as if it were unset, so the last two cases expect the same
// path under HOME.
TEST_F(UserDefaultTest, DefaultPathFollowsXdgDataHome) {
    struct Case {
        const char* dataHome;  // nullptr: unset
        const char* expected;
    };
    const Case cases[] = {
        {"/srv/data", "/srv/data/quillmere/progress.sqlite"},
        {nullptr, "/home/player/.local/share/quillmere/progress.sqlite"},
        {"relative/data", "/home/player/.local/share/quillmere/progress.sqlite"},
    };
    // Copies the value, since a later setenv may invalidate getenv's pointer, and keeps unset
    // apart from empty so that restore() can put back either.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& v) {
        v ? setenv(name, v->c_str(), 1) : unsetenv(name);
    };
    const auto home = saved("HOME");
    const auto dataHome = saved("XDG_DATA_HOME");
    // A fixed HOME makes the expected paths independent of who runs the test.
    setenv("HOME", "/home/player", 1);
    for (const auto& c : cases) {
        c.dataHome ? setenv("XDG_DATA_HOME", c.dataHome, 1) : unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(UserDefault::defaultPath(), c.expected) << (c.dataHome ? c.dataHome : "unset");
    }
    // The environment belongs to the whole process, so later tests must find it as it was.
    restore("HOME", home);
    restore("XDG_DATA_HOME", dataHome);
}

}  // namespace
}  // namespace qe
