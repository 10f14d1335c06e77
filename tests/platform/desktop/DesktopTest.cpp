/*
 * Runs the built desktop program as a separate process and judges it by exit status, printed text
 * and the store file it leaves behind. Good arguments must give status 0 and bad ones status 2
 * with the usage text.
 */
#include <gtest/gtest.h>

#include "platform/RunProcess.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

// No display and no sound card needed: SDL's dummy drivers.
test::ProcessResult runDesktop(const std::string& arguments) {
    // Variables set in front of the command hold for that one process, so the test's own
    // environment stays unchanged.
    return test::runProcess("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                            std::string(QM_DESKTOP_BIN) + " " + arguments);
}

TEST(DesktopTest, StartsRunsAndQuitsCleanly) {
    for (const char* extra : {"", "--ads none --window 300x400", "--fullscreen"}) {
        SCOPED_TRACE(extra);
        test::TempFolder folder;
        // The saves folder does not exist yet, so the program has to create it.
        fs::path store = folder.path() / "saves" / "progress.sqlite";
        // The path is quoted but extra is not, so the shell splits it into separate arguments.
        auto run = runDesktop("--frames 20 --store '" + store.string() + "' " + extra);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(fs::exists(store)) << "the store opens where --store says";
        EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;
    }
}

TEST(DesktopTest, RefusesBadArgumentsWithUsage) {
    for (const char* args : {"--window 0x400", "--window 576", "--window 5x5x5", "--ads maybe",
                             "--frames -1", "--frames", "--bogus", "game.sqlite"}) {
        SCOPED_TRACE(args);
        auto run = runDesktop(args);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find("usage: quillmere"), std::string::npos) << run.output;
    }
    auto help = runDesktop("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--frames N"), std::string::npos) << help.output;
}

}  // namespace
}  // namespace qe
