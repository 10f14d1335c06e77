/*
 * Converts between bytes and Base64 text, three bytes to four digits of six bits each. The encoder
 * pads its last group with '='; the decoder collects digits into groups of four and settles a
 * shorter last group after the loop. Neither keeps state between calls.
 */
#include "engine/base/Base64.h"

namespace qe {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string encodeBase64(const std::vector<uint8_t>& d) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s;
    s.reserve((d.size() + 2) / 3 * 4);
    for (size_t i = 0; i < d.size(); i += 3) {
        // Bytes past the end count as zero bits, so a lone 0x4D gives digits 19 and 16, then
        // padding: "TQ==".
        const uint32_t b = uint32_t{d[i]} << 16 | (i + 1 < d.size() ? uint32_t{d[i + 1]} << 8 : 0) |
                           (i + 2 < d.size() ? uint32_t{d[i + 2]} : 0);
        s += kDigits[b >> 18 & 63];
        s += kDigits[b >> 12 & 63];
        s += i + 1 < d.size() ? kDigits[b >> 6 & 63] : '=';
        s += i + 2 < d.size() ? kDigits[b & 63] : '=';
    }
    return s;
}

bool decodeBase64(std::string_view s, std::vector<uint8_t>& out) {
    out.reserve(s.size() / 4 * 3);
    uint32_t bits = 0;
    int count = 0;
    int padding = 0;
    for (char c : s) {
        if (isSpace(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int d = base64Digit(c);
        // A failure here leaves the groups decoded so far in `out`.
        if (d < 0 || padding > 0) return false;
        bits = (bits << 6) | static_cast<uint32_t>(d);
        if (++count == 4) {
            out.push_back(static_cast<uint8_t>(bits >> 16));
            out.push_back(static_cast<uint8_t>(bits >> 8));
            out.push_back(static_cast<uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    // One leftover digit holds six bits, too few for a byte.
    if (count == 1 || padding > 2 || (padding > 0 && count + padding != 4)) return false;
    // Two digits carry 12 bits; the low four are dropped unchecked: "TQ" is 1232, and 1232 >> 4 is
    // 77.
    if (count == 2) out.push_back(static_cast<uint8_t>(bits >> 4));
    if (count == 3) {
        out.push_back(static_cast<uint8_t>(bits >> 10));
        out.push_back(static_cast<uint8_t>(bits >> 2));
    }
    return true;
}

}  // namespace qe
