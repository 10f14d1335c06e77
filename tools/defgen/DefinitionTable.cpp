#include "DefinitionTable.h"

#include <algorithm>

#include "levelgen/AbuseLabels.h"

namespace defgen {

namespace {

constexpr char kSeparator = '|';
constexpr size_t kMaxSenses = 2;
// How many times as often the base of an irregular form must have been tagged as the
// word's own senses, where those are not the form itself, before the word shows as the
// form: found (9 against find's 159) does, left (35 against leave's 146) does not.
constexpr int kRarerBy = 6;

}  // namespace

Pos shownPos(const std::string& base, Form form, const WordNet& wordnet) {
    switch (form) {
        case Form::Plural:
            return Pos::Noun;
        case Form::Comparative:
        case Form::Superlative:
            return wordnet.has(base, Pos::Adjective) ? Pos::Adjective : Pos::Adverb;
        case Form::PastTense:
        case Form::PastParticiple:
        case Form::IngForm:
        case Form::Other:
            break;
    }
    return Pos::Verb;
}

bool DefinitionTable::glossIsClean(const std::string& gloss) const {
    if (levelgen::labelsAbuse(gloss)) return false;
    std::string word;
    for (size_t i = 0; i <= gloss.size(); ++i) {
        const char c = i < gloss.size() ? gloss[i] : ' ';
        if (c >= 'a' && c <= 'z') {
            word += c;
        } else if (c >= 'A' && c <= 'Z') {
            word += static_cast<char>(c - 'A' + 'a');
        } else if (!word.empty()) {
            if (blocklist_.blocks(word)) return false;
            word.clear();
        }
    }
    return true;
}

const std::vector<Sense>& DefinitionTable::sensesOf(const std::string& base) {
    auto found = senses_.find(base);
    if (found == senses_.end()) found = senses_.emplace(base, wordnet_.senses(base)).first;
    return found->second;
}

std::vector<int> DefinitionTable::shown(const std::string& base, std::optional<Pos> pos) {
    std::vector<int> ranks;
    if (blocklist_.blocks(base)) return ranks;
    const std::vector<Sense>& senses = sensesOf(base);
    size_t taken = 0;
    for (size_t rank = 0; rank < senses.size() && taken < kMaxSenses; ++rank) {
        if (pos && senses[rank].pos != *pos) continue;
        ++taken;
        if (!senses[rank].abusive && glossIsClean(senses[rank].gloss)) {
            ranks.push_back(static_cast<int>(rank));
        } else {
            dropped_.emplace(base, static_cast<int>(rank));
        }
    }
    return ranks;
}

void DefinitionTable::use(const std::string& base, const std::vector<int>& ranks) {
    BaseEntry& entry = used_[base];
    for (int rank : ranks) entry.senses.emplace(rank, sensesOf(base)[static_cast<size_t>(rank)]);
}

// A word WordNet has shows its own senses, unless they were tagged far less often than
// those of the base it is a form of: none of them ever, where a base's were ("stopped"
// is the past tense of stop before it is a blocked nose); or, for an irregular form,
// less often than the base in the form's part of speech where the word's own first sense
// is a noun, adjective or adverb of that part of speech, the form itself in other words
// (better and best less often than good, men than man); and less than a sixth as often
// where it is something else: a verb of its own, or another part of speech (found, gone
// and lost show their verbs; lay, rose, left and thought keep putting down, the flower,
// the side and the idea).
bool DefinitionTable::showsAsForm(const std::string& word, const BaseForm* best, int bestCount) {
    if (!best || bestCount <= 0) return false;
    const std::vector<Sense>& own = sensesOf(word);
    const int ownCount = own.empty() ? 0 : own.front().tagCount;
    if (ownCount == 0) return true;
    if (!best->irregular) return false;
    const Pos pos = own.front().pos;
    if (pos != Pos::Verb && pos == shownPos(best->base, best->form, wordnet_)) {
        return bestCount > ownCount;
    }
    return bestCount >= kRarerBy * ownCount;
}

bool DefinitionTable::add(const std::string& word) {
    if (blocklist_.blocks(word)) return false;
    // Of the bases WordNet's morphology finds, the one whose senses in the form's part of
    // speech were tagged most often (does: do, not doe), the first found on a tie.
    const BaseForm* best = nullptr;
    std::vector<int> bestRanks;
    int bestCount = -1;
    const std::vector<BaseForm> candidates = baseForms(word, wordnet_);
    for (const BaseForm& candidate : candidates) {
        const int count = wordnet_.topTagCount(candidate.base, candidate.pos);
        if (count <= bestCount) continue;
        std::vector<int> ranks =
            shown(candidate.base, shownPos(candidate.base, candidate.form, wordnet_));
        if (ranks.empty()) continue;
        best = &candidate;
        bestRanks = std::move(ranks);
        bestCount = count;
    }
    if (wordnet_.hasAny(word) && !showsAsForm(word, best, bestCount)) {
        const std::vector<int> ranks = shown(word, std::nullopt);
        if (ranks.empty()) return false;
        use(word, ranks);
        return true;
    }
    if (!best) return false;
    use(best->base, bestRanks);
    used_[best->base].forms[word] = best->form;
    return true;
}

size_t DefinitionTable::formCount() const {
    size_t n = 0;
    for (const auto& [base, entry] : used_) n += entry.forms.size();
    return n;
}

qe::Value DefinitionTable::toPlist() const {
    qe::ValueVector bases;
    bases.reserve(used_.size());
    for (const auto& [base, entry] : used_) {
        std::string line = base;
        for (const auto& [rank, s] : entry.senses) {
            line += kSeparator;
            line += posLetter(s.pos);
            line += s.gloss;
        }
        for (const auto& [form, kind] : entry.forms) {
            line += kSeparator;
            line += static_cast<char>(kind);
            line += form;
        }
        bases.emplace_back(std::move(line));
    }
    qe::ValueMap root;
    root.set("bases", qe::Value(std::move(bases)));
    return qe::Value(std::move(root));
}

}  // namespace defgen
