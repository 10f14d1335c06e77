/*
 * Turns one line of a headless script into a checked Command, and holds the helpers that read a
 * seed and shorten long messages. parseLine() cuts off the comment, splits the rest at white
 * space, finds the first word in kCommands and checks the arguments in a switch on the kind. It
 * returns a command, an error that names the line, or neither for an empty line. The driver relies
 * on these checks and reads coordinates and names without testing them again.
 */
#include "platform/headless/Script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace qm::headless {
namespace {

using Kind = Command::Kind;

struct CommandWord {
    const char* word;
    Kind kind;
};

// AdsNext has no word of its own: parseLine switches to it when ads is followed by next. Words are
// compared exactly, so "Tap" is unknown.
constexpr CommandWord kCommands[] = {
    {"wait", Kind::Wait},
    {"frames", Kind::Frames},
    {"tap", Kind::Tap},
    {"down", Kind::Down},
    {"move", Kind::Move},
    {"up", Kind::Up},
    {"drag", Kind::Drag},
    {"back", Kind::Back},
    {"key", Kind::Key},
    {"background", Kind::Background},
    {"foreground", Kind::Foreground},
    {"ads", Kind::AdsAvailable},
    {"set", Kind::Set},
    {"store", Kind::Store},
    {"open", Kind::Open},
    {"push", Kind::Push},
    {"layer", Kind::Layer},
    {"dump", Kind::Dump},
    {"shot", Kind::Shot},
    {"quit", Kind::Quit},
};

// The driver counts frames in an int: a longer run would wrap around to no frames at all.
constexpr int kMaxFrames = std::numeric_limits<int>::max();
// Used for the error message. The division rounds down, so the limit it names does not itself
// exceed kMaxFrames.
constexpr int kMaxWaitSeconds = kMaxFrames / kFramesPerSecond;

// The whole word must be a number: strtof stops at the p of "12px", so end falls short and the
// word fails. Infinite and nan values fail as well. out may have been changed even when the result
// is false.
bool parseNumber(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

// Spelled as a number (as the global registry reads one) but not finite: nan, inf, 1e39.
bool isNonFiniteNumber(const std::string& s) {
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && !std::isfinite(v);
}

}  // namespace

ParseResult parseLine(const std::string& text, int lineNumber) {
    // Without a # the search gives npos, and substr takes the whole line. The cut comes before the
    // split, so no argument can contain a #.
    std::string body = text.substr(0, text.find('#'));
    std::istringstream in(body);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) return {};

    auto fail = [&](const std::string& why) {
        return ParseResult{std::nullopt, "line " + std::to_string(lineNumber) + ": " + why};
    };
    const CommandWord* known = nullptr;
    for (const auto& s : kCommands)
        if (words[0] == s.word) known = &s;
    if (!known) return fail("unknown command \"" + words[0] + "\"");

    Command c;
    c.kind = known->kind;
    c.line = lineNumber;
    const size_t args = words.size() - 1;
    // Stops at the first bad word. Earlier numbers stay in c, which does not matter because the
    // callers then fail the line and drop c.
    auto numbers = [&](size_t from) -> bool {
        for (size_t i = from; i < words.size(); ++i) {
            float v = 0;
            if (!parseNumber(words[i], v)) return false;
            c.numbers.push_back(v);
        }
        return true;
    };
    // A result that holds a value is a finished error for the caller to return. Extra words are
    // refused just like missing ones.
    auto expectArgs = [&](size_t n, const char* usage) -> std::optional<ParseResult> {
        if (args != n) return fail(std::string("usage: ") + usage);
        return std::nullopt;
    };

    switch (c.kind) {
        case Kind::Wait: {
            if (auto e = expectArgs(1, "wait SECONDS")) return *e;
            // numbers(1) has to run first, since it fills the element that the second test reads.
            if (!numbers(1) || c.numbers[0] < 0)
                return fail("wait needs a non-negative number of seconds");
            // Rounds to the nearest frame, so a wait shorter than half a frame steps none. The
            // count stays a double until it has passed the limit, because converting a value too
            // large for int is undefined.
            const double frames = std::round(c.numbers[0] * kFramesPerSecond);
            if (frames > kMaxFrames)
                return fail("wait needs at most " + std::to_string(kMaxWaitSeconds) + " seconds");
            c.frameCount = static_cast<int>(frames);
            break;
        }
        case Kind::Frames: {
            if (auto e = expectArgs(1, "frames N")) return *e;
            // Any spelling of a whole number will do: 1e3 means 1000 frames, while 2.5 differs
            // from its floor and fails.
            if (!numbers(1) || c.numbers[0] < 0 || c.numbers[0] != std::floor(c.numbers[0]))
                return fail("frames needs a whole non-negative number");
            // Read again as a double: a float is not exact past 2^24 frames.
            const double frames = std::strtod(words[1].c_str(), nullptr);
            if (frames > kMaxFrames)
                return fail("frames needs at most " + std::to_string(kMaxFrames));
            c.frameCount = static_cast<int>(frames);
            break;
        }
        case Kind::Tap:
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
            if (auto e = expectArgs(2, "tap|down|move|up X Y")) return *e;
            if (!numbers(1)) return fail("coordinates must be numbers");
            break;
        case Kind::Drag:
            // At least two points, and an even count, because the driver reads the numbers in
            // pairs: 4 or 6 arguments pass, 5 do not.
            if (args < 4 || args % 2 != 0) return fail("usage: drag X1 Y1 X2 Y2 [X3 Y3 ...]");
            if (!numbers(1)) return fail("coordinates must be numbers");
            break;
        case Kind::Key:
            if (auto e = expectArgs(1, "key a..z|eraser|done")) return *e;
            // isalpha is undefined for negative values, which a plain char can have outside ASCII;
            // hence the cast.
            if (!(words[1].size() == 1 && std::isalpha(static_cast<unsigned char>(words[1][0]))) &&
                words[1] != "eraser" && words[1] != "done")
                return fail("key takes one letter a..z, eraser or done");
            c.name = words[1];
            break;
        case Kind::Back:
        case Kind::Background:
        case Kind::Foreground:
        case Kind::Dump:
        case Kind::Quit:
            if (auto e = expectArgs(0, words[0].c_str())) return *e;
            break;
        case Kind::AdsAvailable:
            if (args == 1 && (words[1] == "on" || words[1] == "off")) {
                c.flag = words[1] == "on";
            } else if (args == 2 && words[1] == "next" &&
                       (words[2] == "complete" || words[2] == "skip" || words[2] == "fail")) {
                c.kind = Kind::AdsNext;
                c.name = words[2];
            } else {
                return fail("usage: ads on|off  or  ads next complete|skip|fail");
            }
            break;
        case Kind::Set:
        case Kind::Store:
            // Words are split at white space, so a value cannot contain a space: "store name a b"
            // has three arguments and fails.
            if (auto e =
                    expectArgs(2, c.kind == Kind::Set ? "set GLOBAL VALUE" : "store KEY VALUE"))
                return *e;
            c.name = words[1];
            c.value = words[2];
            // A global that is a number holds a finite one: nan or inf would reach the layout.
            if (c.kind == Kind::Set && isNonFiniteNumber(c.value))
                return fail("set needs a finite number, got \"" + c.value + "\"");
            break;
        case Kind::Open:
        case Kind::Push:
        case Kind::Layer:
            if (auto e = expectArgs(1, "open|push|layer SCREEN")) return *e;
            c.name = words[1];
            break;
        case Kind::Shot:
            if (auto e = expectArgs(1, "shot FILE.png")) return *e;
            c.name = words[1];
            // Five characters are the least, one for the name and four for the ending. The size
            // test also keeps size() - 4 from wrapping around on shorter words.
            if (c.name.size() < 5 || c.name.substr(c.name.size() - 4) != ".png")
                return fail("shot needs a file name ending in .png");
            break;
        // No word in the table leads here; the case above sets this kind itself.
        case Kind::AdsNext:
            break;
    }
    return {c, {}};
}

std::optional<uint64_t> parseSeed(const std::string& text) {
    uint64_t seed = 0;
    const char* last = text.data() + text.size();
    // from_chars skips no white space and takes no sign for an unsigned type, so only plain digits
    // pass. 18446744073709551616, one more than 64 bits can hold, sets ec, and "12a" leaves end
    // before last.
    auto [end, ec] = std::from_chars(text.data(), last, seed);
    if (text.empty() || ec != std::errc() || end != last) return std::nullopt;
    return seed;
}

std::string shortenedMessage(const std::string& message) {
    // A message of exactly kMaxMessage characters passes unchanged. One that is three longer keeps
    // its first kMaxMessage and ends in "... (3 more characters)", so the result can be longer
    // than the limit.
    if (message.size() <= kMaxMessage) return message;
    return message.substr(0, kMaxMessage) + "... (" + std::to_string(message.size() - kMaxMessage) +
           " more characters)";
}

}  // namespace qm::headless
