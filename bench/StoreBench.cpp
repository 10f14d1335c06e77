// Game-thread cost of one persistent-store write, for stores of 50, 500 and 5,000 keys:
//   storeWrite          UserDefault (WAL, synchronous=NORMAL, background checkpoints)
//   storeWritePaced     the same with 1 ms between writes, as a game writes: each write
//                       meets the sync thread's checkpoint-and-restart cycle in a new phase
//   xmlRewriteWrite     a single-file XML preferences store: the whole file rewritten, fsync
//   sqliteFullSyncWrite the same table and statement with synchronous=FULL (fsync per commit)
// Counters p50_us and p99_us are the median and 99th percentile of single writes. Every write
// changes its value: SQLite skips rewriting a row that stays the same. The files
// live under the temporary folder (TMPDIR): it must be a real disk, on tmpfs fsync is free.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/UserDefault.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A fresh folder for one benchmark run, removed afterwards.
struct ScratchFolder {
    fs::path path;
    ScratchFolder() {
        std::string tmpl = (fs::temp_directory_path() / "qm-store-bench-XXXXXX").string();
        path = mkdtemp(tmpl.data()) ? fs::path(tmpl) : fs::temp_directory_path();
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

std::string keyName(int i) {
    return "globleLevel_" + std::to_string(i);
}

// Runs `write(i)` once per iteration, timing each call alone; `gap` is left untimed.
template <typename Write>
void measureWrites(benchmark::State& state, Write&& write,
                   std::chrono::microseconds gap = std::chrono::microseconds(0)) {
    std::vector<double> micros;
    micros.reserve(static_cast<size_t>(state.max_iterations));
    int i = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        write(i++);
        const auto elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(elapsed);
        micros.push_back(elapsed * 1e6);
        if (gap.count() > 0) std::this_thread::sleep_for(gap);
    }
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) { return micros[static_cast<size_t>(q * (micros.size() - 1))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}

void runstoreWrites(benchmark::State& state, std::chrono::microseconds gap) {
    const int keys = static_cast<int>(state.range(0));
    ScratchFolder folder;
    auto& store = qe::UserDefault::getInstance();
    store.open((folder.path / "progress.sqlite").string());
    store.transaction([&] {
        for (int i = 0; i < keys; ++i) store.setIntegerForKey(keyName(i), 0);
    });
    measureWrites(
        state, [&](int i) { store.setIntegerForKey(keyName(i % keys), i + 1); }, gap);
    store.close();
}

void storeWrite(benchmark::State& state) {
    runstoreWrites(state, std::chrono::microseconds(0));
}

void storeWritePaced(benchmark::State& state) {
    runstoreWrites(state, std::chrono::microseconds(1000));
}

void xmlRewriteWrite(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    ScratchFolder folder;
    const std::string path = (folder.path / "preferences.xml").string();
    pugi::xml_document doc;
    auto root = doc.append_child("preferences");
    std::vector<pugi::xml_node> values;
    for (int i = 0; i < keys; ++i) {
        auto entry = root.append_child(keyName(i).c_str());
        values.push_back(entry.append_child(pugi::node_pcdata));
        values.back().set_value(std::to_string(i).c_str());
    }
    measureWrites(state, [&](int i) {
        values[i % keys].set_value(std::to_string(i).c_str());
        std::ostringstream text;
        doc.save(text);
        const std::string bytes = text.str();
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        bool ok = fd >= 0 &&
                  ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        ok = ok && ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!ok) state.SkipWithError("preferences file could not be written");
    });
}

void sqliteFullSyncWrite(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    ScratchFolder folder;
    sqlite3* db = nullptr;
    sqlite3_open((folder.path / "full.sqlite").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                 "CREATE TABLE store(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
                 " value INTEGER NOT NULL) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(
        db,
        "INSERT INTO store(key, type, value) VALUES (?1, 0, ?2) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
        -1, &upsert, nullptr);
    auto write = [&](int keyIndex, int value) {
        const std::string key = keyName(keyIndex);
        sqlite3_bind_text(upsert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(upsert, 2, value);
        const bool ok = sqlite3_step(upsert) == SQLITE_DONE;
        sqlite3_reset(upsert);
        return ok;
    };
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 0; i < keys; ++i) write(i, 0);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    measureWrites(state, [&](int i) {
        if (!write(i % keys, i + 1)) state.SkipWithError(sqlite3_errmsg(db));
    });
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}

void keyCounts(benchmark::internal::Benchmark* b) {
    b->Arg(50)->Arg(500)->Arg(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(storeWrite)->Apply(keyCounts)->Iterations(20000);
BENCHMARK(storeWritePaced)->Apply(keyCounts)->Iterations(2000);
BENCHMARK(xmlRewriteWrite)->Apply(keyCounts)->Iterations(500);
BENCHMARK(sqliteFullSyncWrite)->Apply(keyCounts)->Iterations(500);

}  // namespace
