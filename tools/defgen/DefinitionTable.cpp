#include "DefinitionTable.h"

#include <algorithm>

namespace defgen {

namespace {

constexpr char kSeparator = '|';
constexpr int kMaxSenses = 2;

}  // namespace

bool DefinitionTable::glossIsClean(const std::string& gloss) const {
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

const std::optional<BaseEntry>& DefinitionTable::entryOf(const std::string& base) {
    const auto found = looked_.find(base);
    if (found != looked_.end()) return found->second;
    std::optional<BaseEntry>& entry = looked_[base];
    if (blocklist_.blocks(base)) return entry;
    std::vector<Sense> senses = wordnet_.senses(base);
    if (senses.size() > kMaxSenses) senses.resize(kMaxSenses);
    const auto kept = std::remove_if(senses.begin(), senses.end(),
                                     [&](const Sense& s) { return !glossIsClean(s.gloss); });
    droppedGlosses_ += static_cast<int>(senses.end() - kept);
    senses.erase(kept, senses.end());
    if (!senses.empty()) entry = BaseEntry{std::move(senses), {}};
    return entry;
}

bool DefinitionTable::add(const std::string& word) {
    if (blocklist_.blocks(word)) return false;
    if (wordnet_.hasAny(word)) {
        const auto& entry = entryOf(word);
        if (!entry) return false;
        used_.try_emplace(word, BaseEntry{entry->senses, {}});
        return true;
    }
    const std::vector<BaseForm> candidates = baseForms(word, wordnet_);
    for (const BaseForm& candidate : candidates) {
        const auto& entry = entryOf(candidate.base);
        if (!entry) continue;
        // Of the rules that lead to this base, the one of the part of speech shown first
        // names the form ("walks" shown with a verb sense first is a form, not a plural).
        Form form = candidate.form;
        for (const BaseForm& other : candidates) {
            if (other.base == candidate.base && other.pos == entry->senses.front().pos) {
                form = other.form;
                break;
            }
        }
        auto& used = used_.try_emplace(candidate.base, BaseEntry{entry->senses, {}}).first->second;
        used.forms[word] = form;
        return true;
    }
    return false;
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
        for (const Sense& s : entry.senses) {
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
