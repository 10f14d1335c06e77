/*
 * Sends awkward messages through the logger and checks that each reaches the sink as one line,
 * with control characters and invalid UTF-8 escaped and valid UTF-8 kept.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qe {
namespace {

using namespace std::string_literals;

TEST(Log, EveryEventIsOneLineWithUnreadableBytesEscaped) {
    struct Case {
        std::string message;
        std::string written;
    };
    // A line break at the end is escaped too, not dropped. The s suffix keeps the text after a
    // NUL.
    const Case cases[] = {
        {"plain text", "plain text"},
        {"row 1 bad\nrow 2 bad\r\n", "row 1 bad\\nrow 2 bad\\x0d\\n"},
        {"key\0name"s, "key\\x00name"},
        {"tab\there", "tab\\there"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2"},
        {"bad \xff\xfe end", "bad \\xff\\xfe end"},
        {"cut \xe2\x82", "cut \\xe2\\x82"},
        {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"c1 \xc2\x85 next line", "c1 \\xc2\\x85 next line"},
        {"esc \x1b[2J", "esc \\x1b[2J"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        setLogSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
        logWarning(c.message);
        // Reset before the assertions: a failing ASSERT leaves the test, and the sink must not
        // outlive the vector it refers to.
        resetLogSink();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], c.written);
        EXPECT_EQ(escapedForLog(c.message), c.written);
    }
}

}  // namespace
}  // namespace qe
