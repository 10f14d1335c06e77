#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace levelgen {

// How often each letter a–z occurs in a word; words are lower-case a–z here.
using LetterCounts = std::array<uint8_t, 26>;

inline LetterCounts countLetters(std::string_view word) {
    LetterCounts counts{};
    for (char c : word) ++counts[c - 'a'];
    return counts;
}

// True when `word` can be spelled with the wheel's letters, each used at most once.
inline bool canSpell(std::string_view word, const LetterCounts& wheel) {
    LetterCounts used{};
    for (char c : word) {
        if (++used[c - 'a'] > wheel[c - 'a']) return false;
    }
    return true;
}

// The letters in alphabetical order: two wheels with the same multiset share this key.
inline std::string multisetKey(const LetterCounts& counts) {
    std::string key;
    for (int i = 0; i < 26; ++i) key.append(counts[i], static_cast<char>('a' + i));
    return key;
}

inline std::string toUpper(std::string s) {
    for (char& c : s) c = static_cast<char>(c - 'a' + 'A');
    return s;
}

inline std::string toLower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

}  // namespace levelgen
