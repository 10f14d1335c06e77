/*
 * Checks that seeding writes its two groups of default values, each with a marker key, completely
 * or not at all. The tables here spell out each expected key, and the stores are compared with
 * them entry by entry. Two tests seed a store within the process; the last one starts a child
 * program that seeds store after store, kills it at varying moments and then inspects the files it
 * left.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "app/StoreSeeding.h"
#include "engine/device/UserDefault.h"
#include "support/GameTest.h"

namespace qm::test {
namespace {

using Entries = std::map<std::string, std::pair<bool, int>>;  // key -> (isBool, value)

// Keeps the type next to the value, so a number stored where a flag is expected counts as a
// difference.
Entries readAll(qe::UserDefault& store) {
    Entries out;
    for (const auto& e : store.entries()) out[e.key] = {e.isBool, e.value};
    return out;
}

Entries firstGroup() {
    Entries e = {{"FirstTimeLaunch4", {true, 1}},
                 {"globleCoin", {false, 1000}},
                 {"globleSpin", {false, 3}},
                 {"globleExtraWordBase", {false, 5}},
                 {"globleExtraWord", {false, 0}},
                 {"globleCurrentLevel", {false, 0}},
                 {"globleCurrentSubLevel", {false, 0}},
                 {"globleExtraCount", {false, 0}}};
    for (int i = 0; i < 25; ++i) e["globleLevelWordConnect_" + std::to_string(i)] = {false, 0};
    return e;
}

Entries secondGroup() {
    Entries e = {{"FirstTimeLaunch5", {true, 1}},       {"globleLevelWordCross", {false, 0}},
                 {"globleLevelWordSearch", {false, 0}}, {"WordSearchHint", {true, 0}},
                 {"FirstTimeRateUs", {true, 0}},        {"WordBattleHint", {true, 0}}};
    // Only the entries 0 and 1 start as true; the other seven are false.
    for (int i = 0; i < 9; ++i) e["globleIsLevelWordSearch_" + std::to_string(i)] = {true, i < 2};
    for (int i = 0; i < 10; ++i) e["globleLevelWordSearch_" + std::to_string(i)] = {false, 0};
    return e;
}

// Every key of `group` present with its value, or none of them at all.
::testing::AssertionResult wholeOrAbsent(const Entries& store, const Entries& group) {
    // Only keys of the group are looked up, so the other group may be in the same store. For the
    // second group of 25 keys, 0 or 25 present passes and 24 fails.
    size_t present = 0;
    for (const auto& [key, value] : group) {
        auto it = store.find(key);
        if (it == store.end()) continue;
        ++present;
        if (it->second != value)
            return ::testing::AssertionFailure() << key << " has a wrong value";
    }
    if (present == 0 || present == group.size()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << present << " of " << group.size() << " keys present";
}

using StoreSeedingTest = GameTest;

TEST_F(StoreSeedingTest, FirstStartSeedsExactlyTheTableAndASecondChangesNothing) {
    auto& store = qe::UserDefault::getInstance();
    seedStore(store);
    Entries expected = firstGroup();
    // The groups share no key, so merge() moves over the whole second group.
    expected.merge(secondGroup());
    EXPECT_EQ(readAll(store), expected);

    store.setIntegerForKey("globleCoin", 1234);
    // Reopening makes the second run work on what was saved, and the changed coins must survive
    // it.
    reopenStore();
    seedStore(store);
    expected["globleCoin"] = {false, 1234};
    EXPECT_EQ(readAll(store), expected);
}

TEST_F(StoreSeedingTest, AnOlderInstallationGetsOnlyTheSecondGroup) {
    auto& store = qe::UserDefault::getInstance();
    // With the first marker present the first group is skipped: the coins stay at 77 and its other
    // keys remain absent.
    store.setBoolForKey("FirstTimeLaunch4", true);
    store.setIntegerForKey("globleCoin", 77);
    seedStore(store);
    Entries expected = secondGroup();
    expected["FirstTimeLaunch4"] = {true, 1};
    expected["globleCoin"] = {false, 77};
    EXPECT_EQ(readAll(store), expected);
}

TEST(StoreSeedingKillTest, KillingDuringSeedingNeverLeavesAMarkerWithoutItsValues) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("qm-seeding-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    std::mt19937 rng(12345);
    int stores = 0;
    for (int round = 0; round < 40; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child's standard output becomes the pipe, through which it reports to the
            // parent.
            dup2(pipeFds[1], 1);
            close(pipeFds[0]);
            // A prefix for each round keeps a new child from writing to the stores of a killed
            // one.
            std::string prefix = "round" + std::to_string(round);
            execl(QM_SEEDING_CHILD_BIN, QM_SEEDING_CHILD_BIN, dir.c_str(), prefix.c_str(), nullptr);
            // Reached only if execl() fails. _exit() ends the child without running the test
            // program's own exit handlers in the copy.
            _exit(127);
        }
        // The parent must give up its write end; otherwise read() would wait forever if the child
        // died without writing anything.
        close(pipeFds[1]);
        // Once the first store is done the child is in its loop; kill it somewhere inside.
        char first = 0;
        ASSERT_EQ(read(pipeFds[0], &first, 1), 1);
        // Waits 0 to 4999 microseconds, so the kill lands at different points of the seeding.
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 5000));
        kill(child, SIGKILL);
        int status = 0;
        // Collects the dead child, so nothing is still writing when the files are opened below.
        waitpid(child, &status, 0);
        close(pipeFds[0]);
    }
    auto& store = qe::UserDefault::getInstance();
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
        // Skips other files in the directory, such as those SQLite may leave beside an interrupted
        // database.
        if (file.path().extension() != ".sqlite") continue;
        store.open(file.path().string());
        Entries all = readAll(store);
        EXPECT_TRUE(wholeOrAbsent(all, firstGroup())) << file.path();
        EXPECT_TRUE(wholeOrAbsent(all, secondGroup())) << file.path();
        store.close();
        ++stores;
    }
    EXPECT_GE(stores, 40) << "every round seeds at least one store before it is killed";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qm::test
