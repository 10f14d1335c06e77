/*
 * Drives the headless executable with small scripts and checks its exit status, its dumps and its
 * error text. runHeadless puts the script, the output and the errors into a temporary folder and
 * reads the results back before the folder goes. A dump is one line of JSON, so the tests find
 * values by plain text search. A refused script or argument ends with status 2.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

struct HeadlessRun {
    int status = -1;
    std::string out, err;
};

// Runs the real headless executable on a script and collects its output.
HeadlessRun runHeadless(const std::string& script, const std::string& args = "") {
    // A random folder name keeps tests that run side by side apart.
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("qm-driver-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    // The temporary stream closes with this statement, so the script is complete before the
    // executable reads it.
    std::ofstream(dir / "script.txt") << script;
    std::string cmd = std::string(QM_HEADLESS_BIN) + " " + args + " " +
                      (dir / "script.txt").string() + " >" + (dir / "out").string() + " 2>" +
                      (dir / "err").string();
    HeadlessRun run;
    int raw = std::system(cmd.c_str());
    // The raw wait status has to be decoded; -1 marks a run that gave no exit code.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    auto slurp = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    run.out = slurp(dir / "out");
    run.err = slurp(dir / "err");
    std::filesystem::remove_all(dir);
    return run;
}

TEST(DriverTest, DumpIsOneJsonLineWithEveryField) {
    HeadlessRun r = runHeadless("wait 1\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(r.out.rfind("{\"t\":1,", 0), 0u) << r.out.substr(0, 80);
    for (const char* field :
         {"\"scenes\":[", "\"store\":{", "\"globals\":{", "\"audio\":{\"events\":[",
          "\"musicVolume\":", "\"effectsVolume\":", "\"vibrations\":[", "\"urls\":[", "\"host\":[",
          "\"ads\":{", "\"nodes\":[{\"id\":1,"})
        EXPECT_NE(r.out.find(field), std::string::npos) << field;
}

TEST(DriverTest, BadScriptsExitWithStatusTwoNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\nfly 2 3\n", "line 2: unknown command \"fly\""},
        {"dump\n\n# fine\nopen NoSuchScreen\n", "line 4: unknown screen \"NoSuchScreen\""},
        {"set noSuchGlobal 1\n", "line 1: unknown global \"noSuchGlobal\""},
        {"store globleCoin lots\n", "line 1: store needs"},
        {"wait 1\nwait 40000000\n", "line 2: wait needs at most"},
        {"frames 3000000000\ndump\n", "line 1: frames needs at most"},
    };
    for (const auto& c : cases) {
        HeadlessRun r = runHeadless(c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(DriverTest, NonFiniteGlobalsAndOverflowingSeedsAreBadInput) {
    struct Case {
        const char* args;
        const char* script;
        const char* message;
    };
    // 18446744073709551616 is 2^64, one more than an unsigned 64-bit number holds; wrapped round,
    // it would pass as 0.
    const Case cases[] = {
        {"", "set Scale_XY nan\ndump\n", "line 1: set needs a finite number"},
        {"", "wait 1\nset Scale_XY inf\ndump\n", "line 2: set needs a finite number"},
        {"--seed 18446744073709551616", "dump\n", "usage:"},
        {"--seed 99999999999999999999999", "dump\n", "usage:"},
        {"--seed -1", "dump\n", "usage:"},
    };
    for (const auto& c : cases) {
        HeadlessRun r = runHeadless(c.script, c.args);
        EXPECT_EQ(r.status, 2) << c.args << " " << c.script;
        // No output at all: the run has to stop before its dump.
        EXPECT_EQ(r.out, "") << c.args << " " << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(DriverTest, AHugeBadLineIsEchoedOnlyByItsStart) {
    const std::string huge(5'000'000, 'z');
    for (const std::string& script : {"wait 1\n" + huge + "\n", "store globleCoin " + huge + "\n",
                                      "open " + huge + "\n", "set Scale_XY " + huge + "\n"}) {
        HeadlessRun r = runHeadless(script);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("line "), std::string::npos) << r.err.substr(0, 200);
        EXPECT_NE(r.err.find("zzzz"), std::string::npos) << r.err.substr(0, 200);
        // The limit covers the whole error text: under 400 bytes for a line of five million.
        EXPECT_LT(r.err.size(), 400u) << r.err.substr(0, 200);
    }
}

TEST(DriverTest, StoreWritesShowInTheDumpAndInputAdvancesFrames) {
    // The input makes 13 frames, and at 60 a second the clock in the dump reads 13 / 60 =
    // 0.216667; the store commands take no time.
    HeadlessRun r = runHeadless(
        "store globleCoin 49\nstore FirstTimeRateUs true\ndrag 10 10 20 20 30 30\n"
        "tap 384 512\nback\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"globleCoin\":49"), std::string::npos);
    EXPECT_NE(r.out.find("\"FirstTimeRateUs\":true"), std::string::npos);
    // drag: down + 8 moves + up = 10 frames; tap 2; back 1.
    EXPECT_EQ(r.out.rfind("{\"t\":0.216667,", 0), 0u) << r.out.substr(0, 40);
}

TEST(DriverTest, AdsCommandsShowTheKitState) {
    HeadlessRun r = runHeadless("ads off\ndump\nads on\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Each dump is one line, so the first newline parts the state with ads off from the one with
    // ads on.
    auto second = r.out.find('\n');
    EXPECT_NE(r.out.substr(0, second).find("\"videoAvailable\":false"), std::string::npos);
    EXPECT_NE(r.out.substr(second).find("\"videoAvailable\":true"), std::string::npos);
}

}  // namespace
