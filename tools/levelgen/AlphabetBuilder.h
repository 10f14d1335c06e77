#pragma once

#include <array>
#include <string>
#include <vector>

#include "Lexicon.h"

namespace levelgen {

// The Word Battle letter dictionary: per letter a–z, the words that begin with it, in
// alphabetical order. SCOWL size ≤ 50 with inflected forms, 3 … 9 letters: the player
// types 3 to 9 letters and the word boxes are drawn for those lengths.
inline constexpr int kAlphabetSize = 50;
inline constexpr int kAlphabetMinLength = 3;
inline constexpr int kAlphabetMaxLength = 9;

using AlphabetTables = std::array<std::vector<std::string>, 26>;

AlphabetTables buildAlphabet(const Lexicon& lexicon);

}  // namespace levelgen
