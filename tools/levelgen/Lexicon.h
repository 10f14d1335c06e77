#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace levelgen {

// One line per word; blank lines and lines starting with '#' are skipped, the rest is
// trimmed. Returns false when the file cannot be read.
bool readWordList(const std::string& path, std::vector<std::string>& words, std::string& error);

// The plain word lists of SCOWL ("english-words.NN" and "american-words.NN"), each word
// with the smallest size level NN it appears at (10 = most common … 95 = rarest). Only
// words of lower-case letters a–z are kept: names, abbreviations, contractions and
// words with apostrophes or accents live in other lists or fail that test.
class Lexicon {
  public:
    static constexpr int kAbsent = 1000;

    bool load(const std::string& scowlDir, int maxSize, std::string& error);
    // Removes every blocked word; returns how many were present.
    int removeAll(const std::set<std::string>& blocked);

    int sizeOf(std::string_view word) const;
    bool contains(std::string_view word) const { return sizeOf(word) != kAbsent; }

    // Words of minLength … maxLength letters up to `maxSize`, ordered by size level,
    // then alphabetically.
    std::vector<std::string> words(int maxSize, int minLength, int maxLength) const;
    size_t size() const { return sizes_.size(); }

  private:
    std::map<std::string, int, std::less<>> sizes_;
};

}  // namespace levelgen
