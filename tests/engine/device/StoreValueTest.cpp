// Values edited into the store by hand read as sane numbers, each with one log line naming
// its key.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/device/UserDefault.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

class StoreValueTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "qm-values-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        // A new folder per test, so no row or backup from another test can be read here.
        path_ = root_ / "progress.sqlite";
        setLogSink([this](LogLevel, const std::string& line) { logs_.push_back(line); });
    }
    void TearDown() override {
        // The store is closed before its log sink goes and before its files are deleted under it.
        store().close();
        resetLogSink();
        fs::remove_all(root_);
    }
    static UserDefault& store() { return UserDefault::getInstance(); }

    // Writes `sqlValue` (an SQL literal) as the int value of `key`, behind the store's back.
    void editByHand(const std::string& key, const std::string& sqlValue) {
        store().open(path_.string());
        // Creates the row first: an UPDATE that matches no row succeeds in SQLite and changes
        // nothing.
        store().setIntegerForKey(key, 1);
        store().close();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        const std::string sql =
            "UPDATE store SET value = " + sqlValue + " WHERE key = '" + key + "'";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        // Drops the lines so far, so a test counts only what its own reads log.
        logs_.clear();
    }

    fs::path root_, path_;
    std::vector<std::string> logs_;
};

TEST_F(StoreValueTest, AValueOfTheWrongTypeOrWidthReadsSanelyWithOneLineNamingTheKey) {
    struct Case {
        const char* stored;
        int read;
    };
    // Text and blobs give the default, fractions are cut toward zero, and numbers too wide for an
    // int stop at its nearer end. 4294967346 is 2^32 + 50, so plain narrowing would give a
    // believable 50.
    const Case cases[] = {
        {"'lots'", 77},  // text: the default
        {"x'deadbeef'", 77},      {"12.75", 12},
        {"-12.75", -12},          {"1e300", INT_MAX},
        {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
        {"4294967346", INT_MAX},  // would wrap to 50
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        editByHand("globleCoin", c.stored);
        store().open(path_.string());
        EXPECT_EQ(store().getIntegerForKey("globleCoin", 77), c.read);
        // The second read must give the same value without a second log line; the count below
        // covers both reads and entries().
        EXPECT_EQ(store().getIntegerForKey("globleCoin", 77), c.read);
        // entries() takes no default, so rows that read as 77 are left out of this comparison.
        for (const auto& entry : store().entries())
            if (entry.key == "globleCoin" && c.read != 77) EXPECT_EQ(entry.value, c.read);
        ASSERT_EQ(logs_.size(), 1u);
        EXPECT_NE(logs_[0].find("\"globleCoin\""), std::string::npos) << logs_[0];
        store().close();
    }
}

TEST_F(StoreValueTest, AValueOutOfItsRangeIsBroughtIntoItWithOneLineNamingTheKey) {
    struct Case {
        int stored;
        int read;
        size_t lines;
    };
    // Both ends belong to the range: 1'000'000 passes without a line, while -5 is raised to 0 and
    // 300'000'000 lowered to 1'000'000.
    const Case cases[] = {
        {50, 50, 0}, {-5, 0, 1}, {300'000'000, 1'000'000, 1}, {1'000'000, 1'000'000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        store().open(path_.string());
        store().setIntegerForKey("globleExtraWordBase", c.stored);
        // Cleared after the write, so the lines counted come from the three reads, which together
        // log at most one.
        logs_.clear();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(store().getIntegerInRange("globleExtraWordBase", 0, 1'000'000), c.read);
        ASSERT_EQ(logs_.size(), c.lines);
        if (c.lines) EXPECT_NE(logs_[0].find("\"globleExtraWordBase\""), std::string::npos);
        store().close();
    }
}

}  // namespace
}  // namespace qe
