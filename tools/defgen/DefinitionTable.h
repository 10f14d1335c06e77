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

// The part of speech whose senses a form shows: a plural its base's noun senses, a verb
// form the verb senses, a comparison the adjective senses (the adverb's where the base
// is no adjective). kit/Definitions.cpp reads the same from the form's letter.
Pos shownPos(const std::string& base, Form form, const WordNet& wordnet);

// A base word's entry: the senses stored for it and the inflected forms shown with them.
struct BaseEntry {
    // By rank (WordNet's order, the most frequent first): the base's own two, where the
    // base is a word of the lists, and the two of each part of speech its forms show.
    std::map<int, Sense> senses;
    std::map<std::string, Form> forms;  // the forms that resolved to this base
};

// Collects the entries of the definitions file, word by word.
class DefinitionTable {
  public:
    DefinitionTable(const WordNet& wordnet, const levelgen::Blocklist& blocklist)
        : wordnet_(wordnet), blocklist_(blocklist) {}

    // Gives `word` (lower case) an entry: its own two senses when WordNet has the word
    // (and tagged one of them, where a base of it was tagged), else, as a form of it, the
    // two of the form's part of speech of the base its morphology finds that was tagged
    // most there. A sense whose gloss holds a blocked word is dropped; a word, or a base,
    // that is blocked or left with no sense gets none. False when `word` has none.
    bool add(const std::string& word);

    const std::map<std::string, BaseEntry>& bases() const { return used_; }
    size_t formCount() const;
    // The senses dropped for a blocked word in their gloss, of those looked at.
    size_t droppedGlosses() const { return dropped_.size(); }

    // The file's layout (kit/Definitions.cpp): {"bases": ["word|senses...|forms...", ...]}.
    qe::Value toPlist() const;

  private:
    // The ranks of the (at most) two most frequent senses of `base`, of `pos` only when
    // given, without those whose gloss holds a blocked word; empty for a blocked base.
    std::vector<int> shown(const std::string& base, std::optional<Pos> pos);
    const std::vector<Sense>& sensesOf(const std::string& base);
    bool showsAsForm(const std::string& word, const BaseForm* best, int bestCount);
    bool glossIsClean(const std::string& gloss) const;
    void use(const std::string& base, const std::vector<int>& ranks);

    const WordNet& wordnet_;
    const levelgen::Blocklist& blocklist_;
    std::map<std::string, std::vector<Sense>> senses_;  // WordNet's, ranked, per base
    std::map<std::string, BaseEntry> used_;
    std::set<std::pair<std::string, int>> dropped_;  // base and rank
};

}  // namespace defgen
