// Recovery keeps the player's progress: whatever happened to the store file, a good backup
// beside it is restored, and a store that lost its progress never replaces that backup.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/device/UserDefault.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kMarkers{"FirstTimeLaunch4", "FirstTimeLaunch5"};
constexpr int kProgress = 1420;

// "globleCoin" in a store or backup file read on its own, -1 when it cannot be read.
int coinsInFile(const fs::path& file) {
    sqlite3* db = nullptr;
    int coins = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM store WHERE key = 'globleCoin'", -1, &stmt,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            coins = sqlite3_column_int(stmt, 0);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return coins;
}

class StoreRecoveryTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "qm-recovery-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        setLogSink([this](LogLevel, const std::string& line) { logs_.push_back(line); });
        store().setMarkerKeys(kMarkers);
    }
    void TearDown() override {
        store().close();
        store().setMarkerKeys({});
        resetLogSink();
        fs::remove_all(root_);
    }
    static UserDefault& store() { return UserDefault::getInstance(); }

    // A seeded store with the player's progress, opened twice more so both backup
    // generations hold it.
    fs::path playedStore(const std::string& name) {
        const fs::path path = root_ / name / "progress.sqlite";
        store().open(path.string());
        store().transaction([] {
            for (const auto& marker : kMarkers) store().setBoolForKey(marker, true);
            store().setIntegerForKey("globleCoin", 1000);
        });
        store().setIntegerForKey("globleCoin", kProgress);
        for (int i = 0; i < 2; ++i) {
            store().close();
            store().open(path.string());
        }
        store().close();
        logs_.clear();
        return path;
    }

    fs::path root_;
    std::vector<std::string> logs_;
};

void removeStore(const fs::path& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix);
}

// Puts in the store's place a store that opens cleanly and holds only what `writes` writes.
void replaceStore(const fs::path& path, const std::function<void()>& writes) {
    removeStore(path);
    UserDefault& s = UserDefault::getInstance();
    const fs::path scratch = path.parent_path() / "scratch" / "progress.sqlite";
    s.setMarkerKeys({});
    s.open(scratch.string());
    writes();
    s.close();
    fs::rename(scratch, path);
    s.setMarkerKeys(kMarkers);
}

TEST_F(StoreRecoveryTest, AMissingOrEmptiedStoreIsRestoredFromItsBackup) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        const char* restoredFrom;  // the backup's suffix
    };
    const Case cases[] = {
        {"store deleted, backup kept", removeStore, ".backup"},
        {"killed right after the damaged store was moved aside",
         [](const fs::path& p) {
             for (const char* suffix : {"", "-wal", "-shm"}) {
                 if (fs::exists(p.string() + suffix))
                     fs::rename(p.string() + suffix, p.string() + ".corrupt-1" + suffix);
             }
         },
         ".backup"},
        {"restore cut short: schema without rows",
         [](const fs::path& p) { replaceStore(p, [] {}); }, ".backup"},
        {"progress reset without the seeding markers",
         [](const fs::path& p) {
             replaceStore(p,
                          [] { UserDefault::getInstance().setIntegerForKey("globleCoin", 1000); });
         },
         ".backup"},
        {"newest backup damaged too",
         [](const fs::path& p) {
             removeStore(p);
             std::ofstream(p.string() + ".backup", std::ios::trunc) << "not a store";
         },
         ".backup.1"},
        {"killed between the two renames of a backup rotation",
         [](const fs::path& p) {
             removeStore(p);
             fs::remove(p.string() + ".backup");
         },
         ".backup.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = playedStore(c.name);
        c.damage(path);
        logs_.clear();

        store().open(path.string());
        ASSERT_EQ(logs_.size(), 1u);
        EXPECT_NE(logs_[0].find("restored from " + path.string() + c.restoredFrom),
                  std::string::npos)
            << logs_[0];
        EXPECT_EQ(store().getIntegerForKey("globleCoin"), kProgress);
        EXPECT_TRUE(store().getBoolForKey("FirstTimeLaunch5"));

        // The next launches are clean and every backup still holds the progress.
        for (int i = 0; i < 2; ++i) {
            store().close();
            logs_.clear();
            store().open(path.string());
            EXPECT_TRUE(logs_.empty()) << logs_.front();
        }
        store().close();
        EXPECT_EQ(coinsInFile(path.string() + ".backup"), kProgress);
        EXPECT_EQ(coinsInFile(path.string() + ".backup.1"), kProgress);
    }
}

TEST_F(StoreRecoveryTest, AStoreWithoutTheMarkersNeverReplacesTheBackup) {
    const fs::path path = playedStore("unmarked");
    // No backup holds the markers: nothing to restore, and the store that lacks them opens
    // as it is, but it never becomes a backup.
    for (const char* suffix : {".backup", ".backup.1"}) fs::remove(path.string() + suffix);
    replaceStore(path, [] { UserDefault::getInstance().setIntegerForKey("globleCoin", 5); });
    for (int i = 0; i < 2; ++i) {
        store().open(path.string());
        EXPECT_EQ(store().getIntegerForKey("globleCoin"), 5);
        store().close();
    }
    EXPECT_FALSE(fs::exists(path.string() + ".backup"));
    EXPECT_FALSE(fs::exists(path.string() + ".backup.1"));
    EXPECT_TRUE(logs_.empty()) << logs_.front();
}

}  // namespace
}  // namespace qe
