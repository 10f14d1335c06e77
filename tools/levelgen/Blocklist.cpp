/*
 * Decides whether a word is blocked, and at which tier, from two lists of roots and an allowlist.
 * Building expands each root into its possible inflections, so that matching a whole word is one
 * lookup; roots marked with '*' are also searched for inside longer words. The allowlist must be
 * expanded before the tiers, because adding a tier checks its roots against it. In matching, the
 * allowlist overrides everything, and it can also excuse a root found inside a word.
 */
#include "Blocklist.h"

#include <algorithm>

#include "WordList.h"

namespace levelgen {

namespace {

bool isVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

bool isPlain(std::string_view w) {
    return !w.empty() &&
           std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The size test comes first because the unsigned subtraction would wrap for a word shorter than
// the tail.
bool endsWith(const std::string& w, std::string_view tail) {
    return w.size() >= tail.size() && w.compare(w.size() - tail.size(), tail.size(), tail) == 0;
}

// Suffixes that follow a stem ending in a consonant, and those that follow a stem
// ending in i (from y or a dropped e before -y).
constexpr const char* kConsonantSuffixes[] = {"ed", "ing", "er",   "ers", "est",
                                              "y",  "ier", "iest", "ies"};
constexpr const char* kISuffixes[] = {"es", "ed", "er", "ers", "est"};

}  // namespace

const char* tierName(Tier tier) {
    switch (tier) {
        case Tier::Severe:
            return "severe";
        case Tier::Unfit:
            return "unfit";
        case Tier::None:
            break;
    }
    return "none";
}

// Spells forms by rule alone, without asking whether they exist: a form nobody writes costs only a
// table entry, while a missed one would go unmatched. The root itself comes first, and the list
// may contain repeats, which the callers' set and map absorb.
std::vector<std::string> inflectionsOf(const std::string& root) {
    std::vector<std::string> forms{root, root + "s"};
    if (root.empty()) return forms;
    const char last = root.back();
    if (last == 's' || last == 'x' || last == 'z' || last == 'o' || endsWith(root, "ch") ||
        endsWith(root, "sh")) {
        forms.push_back(root + "es");
    }
    // For "bake" this gives baked, baker, bakers, bakest and bakey, then baking, baky, bakier and
    // bakiest from the stem without its e.
    if (last == 'e') {
        const std::string stem = root.substr(0, root.size() - 1);
        for (const char* s : {"d", "r", "rs", "st", "y"}) forms.push_back(root + s);
        for (const char* s : {"ing", "y", "ier", "iest"}) forms.push_back(stem + s);
        return forms;
    }
    // "party" gives partying, then parties, partied, partier, partiers and partiest. After a vowel
    // the y stays, so "play" goes on to the plain suffixes below and gives played.
    if (last == 'y' && root.size() > 1 && !isVowel(root[root.size() - 2])) {
        forms.push_back(root + "ing");
        const std::string i = root.substr(0, root.size() - 1) + "i";
        for (const char* s : kISuffixes) forms.push_back(i + s);
        return forms;
    }
    for (const char* s : kConsonantSuffixes) forms.push_back(root + s);
    // Both spellings are kept, since the stress that decides the doubling can't be seen here:
    // "run" gives runing and running. A final w, x or y is not doubled.
    if (!isVowel(last) && last != 'w' && last != 'x' && last != 'y') {
        const std::string doubled = root + last;
        for (const char* s : kConsonantSuffixes) forms.push_back(doubled + s);
    }
    return forms;
}

bool Blocklist::load(const std::string& dataDir, std::string& error) {
    std::vector<std::string> lists[3];
    // The order has to match the parameters of build(): severe, unfit, allowed.
    const char* names[] = {"/severe.txt", "/unfit.txt", "/allowlist.txt"};
    for (int i = 0; i < 3; ++i) {
        if (!readWordList(dataDir + names[i], lists[i], error)) return false;
    }
    return build(lists[0], lists[1], lists[2], error);
}

bool Blocklist::build(const std::vector<std::string>& severe, const std::vector<std::string>& unfit,
                      const std::vector<std::string>& allowed, std::string& error) {
    forms_.clear();
    embedded_.clear();
    allowed_.clear();
    severe_ = severe;
    unfit_ = unfit;
    for (const auto& a : allowed) {
        if (!isPlain(a)) {
            error = "allowlist: \"" + a + "\" is not lower-case a-z";
            return false;
        }
        for (auto& f : inflectionsOf(a)) allowed_.insert(std::move(f));
    }
    return addTier(Tier::Severe, severe, error) && addTier(Tier::Unfit, unfit, error);
}

// A leading '*' marks a root that is also looked for inside words, and a leading '=' one that is
// blocked only in its exact spelling. An entry without a mark blocks the root and its inflections.
bool Blocklist::addTier(Tier tier, const std::vector<std::string>& entries, std::string& error) {
    for (const auto& entry : entries) {
        const bool inside = !entry.empty() && entry[0] == '*';
        const bool exact = !entry.empty() && entry[0] == '=';
        const std::string root = inside || exact ? entry.substr(1) : entry;
        const std::string where = std::string(tierName(tier)) + ": \"" + entry + "\"";
        if (!isPlain(root)) {
            error = where + " is not a lower-case a-z root";
            return false;
        }
        if (inside && tier != Tier::Severe) {
            error = where + ": only severe roots are found inside words";
            return false;
        }
        // `allowed_` holds inflections too, so a root that is merely a form of an allowed word is
        // refused as well.
        if (allowed_.count(root)) {
            error = where + " is also on the allowlist";
            return false;
        }
        // Comparing the stored root lets through an entry that so far is only a form of another:
        // after "bake", the entry "baker" is found with root "bake" and is no repeat.
        if (auto it = forms_.find(root); it != forms_.end() && it->second.root == root) {
            error = where + " is listed twice";
            return false;
        }
        if (inside) embedded_.emplace_back(root, tier);
        const std::vector<std::string> forms = exact ? std::vector{root} : inflectionsOf(root);
        for (const auto& f : forms) {
            // Indexing creates an empty match for a new form. The comparison relies on a stricter
            // tier having the greater enum value.
            BlockMatch& m = forms_[f];
            // A form two roots share keeps the stricter tier, and the root it spells.
            if (m.tier < tier || (m.tier == tier && f == root)) m = {tier, root};
        }
    }
    return true;
}

// Tries each span of `word` that covers the found root and is longer than it, and excuses the root
// if a span is an allowed word. For a root of length 3 at position 1 in a six-letter word, spans
// start at 0 or 1 and end at 4, 5 or 6; the span from 1 to 4 is the root itself and is skipped.
bool Blocklist::excused(std::string_view word, size_t at, size_t length) const {
    for (size_t from = 0; from <= at; ++from) {
        for (size_t to = at + length; to <= word.size(); ++to) {
            if (to - from > length && allowed_.count(word.substr(from, to - from))) return true;
        }
    }
    return false;
}

// Expects lower case: the stored forms are all a-z and `word` is not folded. A word with no match
// gives an empty BlockMatch.
BlockMatch Blocklist::match(std::string_view word) const {
    if (allowed_.count(word)) return {};
    BlockMatch whole;
    if (auto it = forms_.find(word); it != forms_.end()) whole = it->second;
    if (whole.tier == Tier::Severe) return whole;
    // An unfit form may still hold a severe root ("sexist"): the stricter tier wins.
    for (const auto& [root, tier] : embedded_) {
        // Each occurrence is tested, overlapping ones too, because an allowed word around the
        // first does not excuse a second one elsewhere.
        for (size_t at = word.find(root); at != std::string_view::npos;
             at = word.find(root, at + 1)) {
            if (!excused(word, at, root.size())) return {tier, root};
        }
    }
    return whole;
}

size_t Blocklist::entryCount(Tier tier) const {
    return entries(tier).size();
}

// Returns the entries as listed, with their '*' and '=' marks. Any tier other than Severe gets the
// unfit list, None included.
const std::vector<std::string>& Blocklist::entries(Tier tier) const {
    return tier == Tier::Severe ? severe_ : unfit_;
}

}  // namespace levelgen
