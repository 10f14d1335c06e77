#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Blocklist.h"
#include "WordList.h"

namespace levelgen {

// SCOWL's plain word lists: every word in American and British spelling alike, and the
// British spellings on their own (colour, centre).
inline constexpr std::initializer_list<const char*> kPlainLists = {"english-words",
                                                                   "american-words"};
inline constexpr std::initializer_list<const char*> kBothSpellings = {
    "english-words", "american-words", "british-words"};

// The plain word lists of SCOWL ("<list>.NN"), each word with the smallest size level
// NN it appears at (10 = most common … 95 = rarest). Only words of lower-case letters
// a–z are kept: names, abbreviations, contractions and words with apostrophes or
// accents live in other lists or fail that test.
class Lexicon {
  public:
    static constexpr int kAbsent = 1000;

    bool load(const std::string& scowlDir, int maxSize, std::initializer_list<const char*> lists,
              std::string& error);
    // Moves every word the blocklist blocks out of the lexicon; returns how many.
    int removeBlocked(const Blocklist& blocklist);

    int sizeOf(std::string_view word) const;
    bool contains(std::string_view word) const { return sizeOf(word) != kAbsent; }

    // Words of minLength … maxLength letters up to `maxSize`, ordered by size level,
    // then alphabetically.
    std::vector<std::string> words(int maxSize, int minLength, int maxLength) const;
    // The removed words, likewise, with the tier that removed them.
    std::vector<std::pair<std::string, Tier>> blockedWords(int maxSize, int minLength,
                                                           int maxLength) const;
    size_t size() const { return sizes_.size(); }

  private:
    std::map<std::string, int, std::less<>> sizes_;
    std::map<std::string, std::pair<int, Tier>, std::less<>> blocked_;
};

}  // namespace levelgen
