// The play-through script over the real headless driver: from a fresh store through the
// menu and the level list into level 1, then level after level as a finger would play them.
#include <gtest/gtest.h>

#include <string>

#include "platform/RunProcess.h"

namespace qm {
namespace {

TEST(CrossPlayThroughTest, TheFirstLevelsEndWithTheCounterAndTheCoinsRight) {
    const std::string command = std::string("python3 ") + QM_SOURCE_DIR +
                                "/scripts/word_cross_playthrough.py --levels 4 --binary " +
                                QM_HEADLESS_BIN;
    const qe::test::ProcessResult run = qe::test::runProcess(command);
    ASSERT_EQ(run.status, 0) << run.output;
    // Level 1 has three words: 2 coins each on continue, and the second level follows.
    EXPECT_NE(run.output.find("level 1: 3 words, counter 1, coins 1006, now CrossPzl"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("played 4 levels: counter 4"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("rate-us shown once"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace qm
