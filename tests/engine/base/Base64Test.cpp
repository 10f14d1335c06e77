/*
 * Checks the Base64 encoder and decoder against fixed pairs in both directions, then the decoder
 * alone on text that is wrapped, lacks its padding or is malformed.
 */
#include "engine/base/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qe {
namespace {

// Turns the characters of a string into the byte vector that the codec takes and returns.
std::vector<uint8_t> bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// Every tail length (0, 1 or 2 bytes past a whole group) pads differently.
TEST(Base64Test, EncodesTheStandardVectorsAndDecodesThemBack) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    const Case cases[] = {{"", ""},
                          {"f", "Zg=="},
                          {"fo", "Zm8="},
                          {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="},
                          {"fooba", "Zm9vYmE="},
                          {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(encodeBase64(bytes(c.plain)), c.encoded) << c.plain;
        std::vector<uint8_t> decoded;
        EXPECT_TRUE(decodeBase64(c.encoded, decoded)) << c.encoded;
        EXPECT_EQ(decoded, bytes(c.plain)) << c.encoded;
    }
    // Covers a zero byte, bytes above 0x7F and the digit '/', which the letters above never
    // produce. The first three bytes split into the six-bit values 0, 3, 56 and 63, which are
    // "AD4/".
    const std::vector<uint8_t> all = {0x00, 0x3E, 0x3F, 0x80, 0xFB, 0xFF};
    std::vector<uint8_t> back;
    EXPECT_EQ(encodeBase64(all), "AD4/gPv/");
    EXPECT_TRUE(decodeBase64("AD4/gPv/", back));
    EXPECT_EQ(back, all);
}

TEST(Base64Test, ReadsWrappedAndUnpaddedTextAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        const char* plain;  // when ok
    };
    // White space is skipped wherever it stands, and padding may be left out, but if present it
    // must complete a group of four.
    const Case cases[] = {
        {"Zm9v\n\tYmFy\r\n", true, "foobar"},
        {" Zm 9v Yg ", true, "foob"},
        {"Zm9vYg", true, "foob"},
        {"Zm9vYmE", true, "fooba"},
        {"Zm9vYg=", false, ""},    // padding short of a whole group
        {"Zm9v=YmFy", false, ""},  // padding before the end
        {"Zm9vY", false, ""},      // one digit cannot hold a byte
        {"Zg===", false, ""},
        {"Zm9-", false, ""},  // the URL-safe alphabet is not ours
        {"Zm9v$", false, ""},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> decoded;
        EXPECT_EQ(decodeBase64(c.text, decoded), c.ok) << c.text;
        // After a refusal the contents of the output are left unchecked.
        if (c.ok) {
            EXPECT_EQ(decoded, bytes(c.plain)) << c.text;
        }
    }
}

}  // namespace
}  // namespace qe
