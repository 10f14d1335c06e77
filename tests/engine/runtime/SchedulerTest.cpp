/*
 * Checks a node's timed callbacks by counting calls over a known number of frames, at 60 per
 * second. It covers single delays, intervals, limited repeats, and callbacks that cancel or
 * replace themselves while they run. The fixture hangs a fresh node in a running scene for each
 * test.
 */
#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace qe::test {
namespace {

class SchedulerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scene* scene = runEmptyScene();
        node = Node::create();
        scene->addChild(node);
    }
    Node* node = nullptr;
};

TEST_F(SchedulerTest, OnceFiresExactlyOnceAfterItsDelay) {
    int fired = 0;
    unsigned long firedFrame = 0;
    unsigned long start = director().getTotalFrames();
    node->scheduleOnce(
        [&](float) {
            ++fired;
            // The 1 s delay is due in the 60th frame, while the total has grown by 59; the + 1
            // counts the frame in progress.
            firedFrame = director().getTotalFrames() - start + 1;
        },
        1.0f, "once");
    advance(3);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(firedFrame, 60u);
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, EveryFrameAndIntervalCallbacks) {
    int everyFrame = 0, everyHalfSecond = 0;
    node->schedule([&](float) { ++everyFrame; }, 0, "frame");
    node->schedule([&](float) { ++everyHalfSecond; }, 0.5f, "half");
    advance(2);
    EXPECT_EQ(everyFrame, 120);
    // The calls fall at 0.5, 1, 1.5 and 2 s.
    EXPECT_EQ(everyHalfSecond, 4);
}

TEST_F(SchedulerTest, UnscheduleFromInsideItsOwnCallback) {
    int polls = 0;
    node->schedule(
        [&](float) {
            if (++polls == 3) node->unschedule("poll");
        },
        0, "poll");
    advance(1);
    EXPECT_EQ(polls, 3);
    EXPECT_FALSE(node->isScheduled("poll"));
}

TEST_F(SchedulerTest, RescheduleSameKeyFromInsideReplacesIt) {
    int first = 0, second = 0;
    node->schedule(
        [&](float) {
            ++first;
            // Frame 1 runs the first callback, frames 2 and 3 the replacement, hence one call and
            // two.
            node->schedule([&](float) { ++second; }, 0, "k");
        },
        0, "k");
    frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);  // starts the frame after it was scheduled
}

TEST_F(SchedulerTest, RepeatCountsAndRemovalWithCleanup) {
    int calls = 0;
    // Interval 0.1 s, two repeats, first call after 0.5 s: calls at about 0.5, 0.6 and 0.7 s.
    node->schedule([&](float) { ++calls; }, 0.1f, 2, 0.5f, "rep");
    advance(2);
    EXPECT_EQ(calls, 3);  // once after the delay, then two repeats

    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0, "tick");
    frames(2);
    node->removeFromParent();
    frames(5);
    EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace qe::test
