// The definition bubble script over the real headless driver: a found answer of Word
// Connect level 1 tapped, its definition read back from `dump`, and the bubble shot in
// the three games.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/RunProcess.h"

namespace qm {
namespace {

TEST(DefinitionBubbleScriptTest, ShowsADefinitionInEachGameAndShootsIt) {
    std::random_device rd;
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("qm-definition-shots-" + std::to_string(rd()));
    const std::string command = std::string("python3 ") + QM_SOURCE_DIR +
                                "/scripts/definition_bubble.py --binary " + QM_HEADLESS_BIN +
                                " --out " + out.string();
    const qe::test::ProcessResult run = qe::test::runProcess(command);
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* line : {"Word Connect: ", "Word Cross: ", "Word Battle: "})
        EXPECT_NE(run.output.find(line), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("No definition yet"), std::string::npos) << run.output;
    for (const char* shot :
         {"definition-connect.png", "definition-cross.png", "definition-battle.png"})
        EXPECT_TRUE(std::filesystem::exists(out / shot)) << shot;
    std::filesystem::remove_all(out);
}

}  // namespace
}  // namespace qm
