/*
 * Ranks the lexicon's words by familiarity and cuts that ranking into the typing game's four
 * pools. buildGalaxy filters the words, scores them through galaxyRank, sorts their indexes by
 * score and length, and takes consecutive slices of the result. galaxyRank in turn asks
 * formedFromCommon whether a rare word is a common one with an ending or a prefix.
 */
#include "GalaxyBuilder.h"

#include <algorithm>
#include <tuple>

namespace levelgen {

namespace {

constexpr int kCommonSize = 35;  // the words a rarer one may be formed from
constexpr const char* kEndings[] = {"s",   "es",  "ed",   "d",   "ing",  "er",   "ers",
                                    "est", "ly",  "ness", "ful", "less", "ment", "able",
                                    "ity", "ies", "ied",  "ier", "iest", "ily",  "iness",
                                    "y",   "ish", "ism",  "ist", "ings", "ments"};
constexpr const char* kPrefixes[] = {"un",    "re",  "dis", "non", "over",
                                     "under", "out", "mis", "pre"};

bool endsWith(const std::string& w, std::string_view tail) {
    return w.size() >= tail.size() && w.compare(w.size() - tail.size(), tail.size(), tail) == 0;
}

// Strips one affix and looks the stem up, undoing the usual spelling changes: baker gives bak + e,
// cities gives cit + y, running gives runn and then run. An ending and a prefix are not stripped
// together.
bool formedFromCommon(const Lexicon& lexicon, const std::string& word) {
    const auto common = [&](const std::string& stem) {
        // A stem missing from the lexicon has size kAbsent, 1000, and so fails here too.
        return stem.size() >= 3 && lexicon.sizeOf(stem) <= kCommonSize;
    };
    for (std::string_view ending : kEndings) {
        if (!endsWith(word, ending)) continue;
        const std::string base = word.substr(0, word.size() - ending.size());
        const bool doubled = base.size() >= 2 && base.back() == base[base.size() - 2];
        if (common(base) || common(base + "e") || common(base + "y") ||
            (doubled && common(base.substr(0, base.size() - 1)))) {
            return true;
        }
    }
    for (std::string_view prefix : kPrefixes) {
        if (word.rfind(prefix, 0) == 0 && common(word.substr(prefix.size()))) return true;
    }
    return false;
}

}  // namespace

int galaxyRank(const Lexicon& lexicon, const std::string& word) {
    const int size = lexicon.sizeOf(word);
    if (size <= kCommonSize || !formedFromCommon(lexicon, word)) return size * 2;
    // Doubling the levels leaves the odd numbers free: level 35 ranks 70 and level 40 ranks 80, so
    // 71 falls between them.
    return kCommonSize * 2 + 1;
}

bool buildGalaxy(const Lexicon& lexicon, GalaxyPools& pools, std::string& error) {
    std::vector<std::string> ranked;
    for (auto& w : lexicon.words(kGalaxySize, kGalaxyMinLength, kGalaxyMaxLength)) {
        if (w.size() == 2 && std::find(kGalaxyTwoLetterWords.begin(), kGalaxyTwoLetterWords.end(),
                                       w) == kGalaxyTwoLetterWords.end()) {
            continue;
        }
        ranked.push_back(std::move(w));
    }
    std::vector<int> rank(ranked.size());
    std::vector<size_t> order(ranked.size());
    for (size_t i = 0; i < ranked.size(); ++i) {
        rank[i] = galaxyRank(lexicon, ranked[i]);
        order[i] = i;
    }
    // Ties keep the order of Lexicon::words, level and then alphabet, so the cuts between pools
    // are repeatable.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::tuple(rank[a], ranked[a].size()) < std::tuple(rank[b], ranked[b].size());
    });
    size_t at = 0;
    for (size_t p = 0; p < pools.size(); ++p) {
        const size_t want = static_cast<size_t>(kGalaxyPoolSizes[p]);
        // The unsigned subtraction cannot wrap, because at advances only by a want that fitted;
        // the four pools need 41380 words in total.
        if (order.size() - at < want) {
            error = "galaxy pool " + std::to_string(p) + ": only " +
                    std::to_string(order.size() - at) + " words left";
            return false;
        }
        pools[p].clear();
        for (size_t i = at; i < at + want; ++i) pools[p].push_back(ranked[order[i]]);
        std::sort(pools[p].begin(), pools[p].end());
        at += want;
    }
    return true;
}

}  // namespace levelgen
