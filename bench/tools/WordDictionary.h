#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Value.h"

namespace qe::bench {

// Words per letter that make the written plist about 3 MB (3,144,000 bytes or so).
inline constexpr int kWordsPerLetter = 2680;

// A letter dictionary shaped like the game's: 26 dictionaries "a".."z", each keyed
// "1".."N" with lower-case words of 3 to 12 letters that start with that letter.
// The same N always gives the same words.
inline Value makeWordDictionary(int wordsPerLetter = kWordsPerLetter) {
    uint64_t state = 0x5eed'0f'd1c7;
    auto next = [&state] {
        // splitmix64: small, fast and the same on every platform.
        uint64_t z = (state += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    };
    ValueMap letters;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        ValueMap words;
        words.reserve(static_cast<size_t>(wordsPerLetter));
        for (int i = 1; i <= wordsPerLetter; ++i) {
            std::string word(1, letter);
            const int length = 3 + static_cast<int>(next() % 10);
            while (static_cast<int>(word.size()) < length)
                word += static_cast<char>('a' + next() % 26);
            words.set(std::to_string(i), Value(std::move(word)));
        }
        letters.set(std::string(1, letter), Value(std::move(words)));
    }
    return Value(std::move(letters));
}

}  // namespace qe::bench
