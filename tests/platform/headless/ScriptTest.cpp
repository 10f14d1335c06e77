/*
 * Checks the script parser one line of text at a time and runs none of the parsed commands. Tables
 * of rows go through parseLine: rows it must accept are compared field by field with the command
 * it returns, and rows it must refuse are matched against parts of the error text. The line number
 * passed in has to come back, inside the command or at the head of the error. Seeds go through
 * parseSeed, where an empty optional means refused.
 */
#include <gtest/gtest.h>

#include "platform/headless/Script.h"

namespace qm::headless {
namespace {

using Kind = Command::Kind;

TEST(ScriptTest, GoodLines) {
    struct Case {
        const char* line;
        Kind kind;
        std::vector<float> numbers;
        std::string name, value;
        // Rows for commands that take no time leave this out, so they also check that the parser
        // keeps the count at 0.
        int frameCount = 0;
    };
    // A wait is counted at 60 frames a second: 1.5 s gives 90, and 0.01 s, which is 0.6 of a
    // frame, still gives 1. For `frames 2147483647` the float in `numbers` rounds up to
    // 2147483648, so the exact count can only be checked through `frameCount`.
    const Case cases[] = {
        {"wait 1.5", Kind::Wait, {1.5f}, "", "", 90},
        {"wait 0.01", Kind::Wait, {0.01f}, "", "", 1},
        {"frames 3  # comment", Kind::Frames, {3}, "", "", 3},
        {"frames 2147483647", Kind::Frames, {2147483647.0f}, "", "", 2147483647},
        // The longest wait the message allows; seconds are a float, so 35791392 of them.
        {"wait 35791394", Kind::Wait, {35791394.0f}, "", "", 2147483520},
        {"tap 384 512", Kind::Tap, {384, 512}, "", ""},
        {"drag 1 2 3 4 5 6", Kind::Drag, {1, 2, 3, 4, 5, 6}, "", ""},
        {"ads next skip", Kind::AdsNext, {}, "skip", ""},
        {"set isPushScene 1", Kind::Set, {}, "isPushScene", "1"},
        {"store globleCoin 49", Kind::Store, {}, "globleCoin", "49"},
        {"layer SpinView", Kind::Layer, {}, "SpinView", ""},
        {"shot out/menu.png", Kind::Shot, {}, "out/menu.png", ""},
        {"key q", Kind::Key, {}, "q", ""},
        {"key eraser", Kind::Key, {}, "eraser", ""},
        {"key done", Kind::Key, {}, "done", ""},
    };
    for (const auto& c : cases) {
        ParseResult r = parseLine(c.line, 7);
        // Stops at a refused row, since the checks below read through `command`.
        ASSERT_TRUE(r.command) << c.line << ": " << r.error;
        EXPECT_EQ(r.command->kind, c.kind) << c.line;
        EXPECT_EQ(r.command->numbers, c.numbers) << c.line;
        EXPECT_EQ(r.command->name, c.name) << c.line;
        EXPECT_EQ(r.command->value, c.value) << c.line;
        EXPECT_EQ(r.command->frameCount, c.frameCount) << c.line;
        EXPECT_EQ(r.command->line, 7);
    }
    EXPECT_TRUE(parseLine("ads on", 1).command->flag);
    EXPECT_FALSE(parseLine("ads off", 1).command->flag);
    // A line with nothing to do is no mistake: it gives no command, and an empty line leaves the
    // error empty too.
    EXPECT_FALSE(parseLine("   # only a comment", 1).command);
    EXPECT_TRUE(parseLine("", 1).error.empty());
}

TEST(ScriptTest, BadLinesNameTheirLineAndReason) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // The limit on wait is the int maximum over 60: 35791394 * 60 = 2147483640 fits, one second
    // more does not. 1e39 is refused for `set` because it is beyond the range of a float.
    const Case cases[] = {
        {"jump 1 2", "unknown command \"jump\""},
        {"key", "usage: key"},
        {"key 7", "one letter a..z"},
        {"key ab", "one letter a..z"},
        {"wait", "usage: wait SECONDS"},
        {"wait -1", "non-negative"},
        {"frames 2.5", "whole"},
        {"frames -3", "whole"},
        {"wait nan", "non-negative"},
        {"wait inf", "non-negative"},
        // Counts the driver's int frame counter cannot hold.
        {"wait 40000000", "wait needs at most 35791394 seconds"},
        {"wait 1e37", "wait needs at most"},
        {"frames 2147483648", "frames needs at most 2147483647"},
        {"frames 3000000000", "frames needs at most"},
        {"frames 1e38", "frames needs at most"},
        {"tap 10", "usage: tap|down|move|up X Y"},
        {"tap 10 abc", "numbers"},
        {"drag 1 2 3", "usage: drag"},
        {"ads maybe", "usage: ads on|off"},
        {"ads next later", "usage: ads on|off"},
        {"shot picture.jpg", ".png"},
        {"dump now", "usage: dump"},
        {"set Scale_XY nan", "set needs a finite number, got \"nan\""},
        {"set Scale_XY -inf", "finite"},
        {"set Scale_XY 1e39", "finite"},
    };
    for (const auto& c : cases) {
        ParseResult r = parseLine(c.line, 12);
        EXPECT_FALSE(r.command) << c.line;
        EXPECT_NE(r.error.find("line 12: "), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.line << " -> " << r.error;
    }
}

// The largest seed is 2^64 - 1, and one more must be refused, not wrapped to 0. Sign, leading
// space and trailing letter rows hold the parser to bare digits, where strtoull would take "-1",
// "+5" and " 5".
TEST(ScriptTest, SeedsAreWholeNumbersThatFit64Bits) {
    struct Case {
        const char* text;
        std::optional<uint64_t> seed;
    };
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"18446744073709551615", UINT64_MAX},
        {"18446744073709551616", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5x", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseSeed(c.text), c.seed) << c.text;
}

}  // namespace
}  // namespace qm::headless
