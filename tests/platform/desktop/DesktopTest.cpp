/*
 * Runs the built desktop game as a separate process and judges it by its exit status and printed
 * text. runDesktop pastes each test's arguments into one command line, and the tests then look for
 * texts that must or must not be in the result. Status 0 stands for a normal end, 2 for a refused
 * start.
 */
#include <gtest/gtest.h>

#include "platform/RunProcess.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

// No display and no sound card needed: SDL's dummy drivers.
test::ProcessResult runDesktop(const std::string& arguments) {
    // The arguments go in unquoted, so a caller must quote a path that may hold spaces.
    return test::runProcess("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                            std::string(QM_DESKTOP_BIN) + " " + arguments);
}

TEST(DesktopTest, StartsRunsAndQuitsCleanly) {
    for (const char* extra : {"", "--ads none --window 300x400", "--fullscreen"}) {
        SCOPED_TRACE(extra);
        // A fresh folder per round, so a store left by the round before cannot satisfy the check
        // below.
        test::TempFolder folder;
        // The saves folder does not exist yet, so it has to be created along with the store.
        fs::path store = folder.path() / "saves" / "progress.sqlite";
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
    // Asking for help prints the options too but is no mistake, hence 0 and not 2.
    auto help = runDesktop("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--frames N"), std::string::npos) << help.output;
}

TEST(DesktopTest, StartUpProblemsSayWhatIsWrong) {
    test::TempFolder folder;
    const std::string empty = (folder.path() / "empty").string();
    fs::create_directories(empty);
    // A file name no file system takes: the store cannot be made.
    const std::string badStore = (folder.path() / (std::string(300, 's') + ".sqlite")).string();
    const std::string store = (folder.path() / "progress.sqlite").string();
    struct Case {
        std::string args;
        int status;
        std::vector<std::string> says, never;
    };
    // A bad store or screen name does not stop the game, so those cases expect 0. The last two
    // rows differ only in --verbose: the short message is contained in the long one, so only the
    // never list tells the plain run from the verbose one.
    const Case cases[] = {
        {"--assets " + empty,
         2,
         {empty + " does not hold the game's assets", "fonts/Carlito-Bold.ttf",
          "images/main_bg.png"},
         {"usage"}},
        {"--frames 5 --store " + badStore,
         0,
         {"store " + badStore + " cannot be opened", "playing from memory"},
         {"kept as", "corrupt"}},
        {"--window 20000x20000", 2, {"1 to 16384 points"}, {"needs WxH"}},
        // Developer diagnostics only with --verbose.
        {"--frames 120 --open NoSuchScreen --store " + store,
         0,
         {"no screen \"NoSuchScreen\""},
         {"warning", "is registered"}},
        {"--frames 120 --verbose --open NoSuchScreen --store " + store,
         0,
         {"warning: no screen \"NoSuchScreen\" to open is registered"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        auto run = runDesktop(c.args);
        EXPECT_EQ(run.status, c.status) << run.output;
        for (const auto& text : c.says)
            EXPECT_NE(run.output.find(text), std::string::npos) << text << "\n" << run.output;
        for (const auto& text : c.never)
            EXPECT_EQ(run.output.find(text), std::string::npos) << text << "\n" << run.output;
    }
}

}  // namespace
}  // namespace qe
