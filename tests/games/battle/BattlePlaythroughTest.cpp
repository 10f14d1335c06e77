#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace qm::test {
namespace {

// The play-through script drives the headless game for two turns of a level-1 match: it
// finds the keys and the board in the dump and plays real words (a script that cannot
// read the board, or whose words are refused, never gets its two turns in).
TEST(BattlePlaythroughTest, TheScriptPlaysTurnsThroughTheHeadlessDriver) {
    const std::string command = std::string("python3 '") + QM_SOURCE_DIR +
                                "/scripts/battle_playthrough.py' --headless '" + QM_HEADLESS_BIN +
                                "' --levels 1 --plays win --max-turns 2";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    EXPECT_EQ(pclose(pipe), 0) << out;
    EXPECT_NE(out.find("\"level\": 1"), std::string::npos) << out;
    // After two words of the player and two replies, the board shows at least three rows.
    const size_t rows = out.find("\"rows\": ");
    ASSERT_NE(rows, std::string::npos) << out;
    EXPECT_GE(std::stoi(out.substr(rows + 8)), 3) << out;
}

}  // namespace
}  // namespace qm::test
