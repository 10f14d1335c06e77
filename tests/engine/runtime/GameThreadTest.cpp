/*
 * Checks the queue that hands work to the game thread: functions wait for the next frame, run in
 * the order they were queued, and wait one frame more when queued by a function that is itself
 * being run from the queue.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/runtime/GameThread.h"
#include "support/EngineTest.h"

namespace qe::test {
namespace {

using GameThreadTest = EngineTest;

TEST_F(GameThreadTest, WorkFromAnotherThreadRunsAtTheStartOfTheNextFrameInOrder) {
    runEmptyScene();
    std::vector<int> seen;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) runOnGameThread([&seen, i] { seen.push_back(i); });
    });
    // Joining first guarantees that all 100 entries are queued before the frame runs.
    worker.join();
    EXPECT_TRUE(seen.empty()) << "nothing runs off the game thread";
    frames(1);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i);
}

TEST_F(GameThreadTest, WorkQueuedWhileDrainingWaitsForTheNextFrame) {
    runEmptyScene();
    int runs = 0;
    runOnGameThread([&] {
        ++runs;
        runOnGameThread([&] { ++runs; });
    });
    frames(1);
    EXPECT_EQ(runs, 1);
    frames(1);
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace qe::test
