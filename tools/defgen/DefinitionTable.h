#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Morphy.h"
#include "WordNet.h"
#include "engine/base/Value.h"
#include "levelgen/Blocklist.h"

namespace defgen {

// A base word's entry: its shown senses and the inflected forms shown with them.
struct BaseEntry {
    std::vector<Sense> senses;          // 1 or 2
    std::map<std::string, Form> forms;  // the forms that resolved to this base
};

// Collects the entries of the definitions file, word by word.
class DefinitionTable {
  public:
    DefinitionTable(const WordNet& wordnet, const levelgen::Blocklist& blocklist)
        : wordnet_(wordnet), blocklist_(blocklist) {}

    // Gives `word` (lower case) an entry: its own senses when WordNet has the word, else
    // those of the first base its morphology finds, as a form of it. A sense's gloss that
    // holds a blocked word is dropped; a word, or a base, that is blocked or left with no
    // sense gets none. False when `word` has none.
    bool add(const std::string& word);

    const std::map<std::string, BaseEntry>& bases() const { return used_; }
    size_t formCount() const;
    // The senses dropped for a blocked word in their gloss, of the bases looked at.
    int droppedGlosses() const { return droppedGlosses_; }

    // The file's layout (kit/Definitions.cpp): {"bases": ["word|senses...|forms...", ...]}.
    qe::Value toPlist() const;

  private:
    // The entry `base` would have (cached); nullopt when it has none.
    const std::optional<BaseEntry>& entryOf(const std::string& base);
    bool glossIsClean(const std::string& gloss) const;

    const WordNet& wordnet_;
    const levelgen::Blocklist& blocklist_;
    std::map<std::string, std::optional<BaseEntry>> looked_;
    std::map<std::string, BaseEntry> used_;
    int droppedGlosses_ = 0;
};

}  // namespace defgen
