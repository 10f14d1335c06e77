#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "kit/ContentFile.h"

namespace qm {

// Word Battle words are 3 … 9 letters: what the player can submit and what the word
// boxes are drawn for.
inline constexpr int kLetterDictionaryMinLength = 3;
inline constexpr int kLetterDictionaryMaxLength = 9;

// "AlphabetData copy.plist": per letter "a" … "z", the words beginning with it.
struct LetterDictionary {
    std::array<std::vector<std::string>, 26> tables;  // tables[i][k - 1]: key "k" of 'a' + i

    // N of the letter's table (`letterCount` of Word Battle); `letter` is 'a' … 'z'.
    int entryCount(char letter) const;
    // Key 1 … N of the letter's table; asserts the range.
    const std::string& word(char letter, int key) const;
    bool contains(std::string_view word) const;
};

// Checks the 26 tables: keys "1" … N without gaps (N ≥ 1), words of 3 … 9 lower-case
// letters a–z beginning with their table's letter.
ContentResult<LetterDictionary> parseLetterDictionary(const qe::Value& root);
// Reads "AlphabetData copy.plist" through FileUtils; logs one line on failure.
ContentResult<LetterDictionary> loadLetterDictionary();

}  // namespace qm
