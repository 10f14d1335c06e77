/*
 * Checks wheel letters and the words to be traced on them; each check stops at the first problem
 * and returns it as readable text.
 */
#include "games/wheel/WheelSpelling.h"

#include <array>

namespace qm {

namespace {

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}

std::string quoted(char c) {
    return std::string("'") + c + "'";
}

}  // namespace

std::string wheelProblem(std::string_view option) {
    if (option.size() < static_cast<size_t>(kWheelMinLetters) ||
        option.size() > static_cast<size_t>(kWheelMaxLetters)) {
        return "wheel \"" + std::string(option) + "\" has " + std::to_string(option.size()) +
               " letters, not 3 to 7";
    }
    // The first character sets the case for the rest; the length check above makes reading it
    // valid. "TEaRS" fails at 'a', and "1abc" at '1', which is not lower-case either.
    const bool upper = isUpper(option[0]);
    for (char c : option) {
        if (upper ? !isUpper(c) : !isLower(c)) {
            return "wheel \"" + std::string(option) + "\" mixes cases or holds " + quoted(c);
        }
    }
    return {};
}

std::string spellingProblem(std::string_view option, std::string_view word) {
    // Counts by byte value; reading characters as unsigned keeps the index within 0 to 255. On
    // "TEARS", "TREATS" uses up the one T and fails at the second.
    std::array<int, 256> left{};
    for (unsigned char c : option) ++left[c];
    for (unsigned char c : word) {
        if (left[c] > 0) {
            --left[c];
            continue;
        }
        const bool onWheel = option.find(static_cast<char>(c)) != std::string_view::npos;
        return onWheel
                   ? "letter " + quoted(static_cast<char>(c)) +
                         " is used more often than the wheel \"" + std::string(option) + "\" has it"
                   : "letter " + quoted(static_cast<char>(c)) + " is not on the wheel \"" +
                         std::string(option) + "\"";
    }
    return {};
}

}  // namespace qm
