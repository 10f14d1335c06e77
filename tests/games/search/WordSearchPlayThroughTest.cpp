#include <gtest/gtest.h>

#include <string>

#include "platform/RunProcess.h"

namespace qm {
namespace {

// The play-through script drives the headless game as a player would; here on a few
// levels of each grid size and on the road from the menu to level 2.
TEST(WordSearchPlayThrough, TheScriptFinishesLevelsOfEveryGridSizeAndTheRoadFromTheMenu) {
    const std::string script = std::string(QM_SOURCE_DIR) + "/scripts/word_search_play.py";
    const std::string binary = QM_HEADLESS_BIN;
    const std::string runs[] = {
        "--category 2 --levels 5-6",
        "--category 6 --levels 11-11",
        "--category 8 --levels 21-21",
        "--category 8 --levels 30-31",
        "--route",
    };
    for (const std::string& args : runs) {
        const qe::test::ProcessResult result =
            qe::test::runProcess("python3 '" + script + "' --binary '" + binary + "' " + args);
        EXPECT_EQ(result.status, 0) << args << "\n" << result.output;
        EXPECT_EQ(result.output.find("NOT complete"), std::string::npos) << result.output;
    }
}

}  // namespace
}  // namespace qm
