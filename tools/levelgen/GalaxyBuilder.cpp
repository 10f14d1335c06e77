/*
 * Ranks the lexicon's words and hands out consecutive slices, one per pool. It stops at the first
 * pool the remaining words cannot fill, leaving earlier pools already written.
 */
#include "GalaxyBuilder.h"

#include <algorithm>
#include <tuple>

namespace levelgen {

bool buildGalaxy(const Lexicon& lexicon, GalaxyPools& pools, std::string& error) {
    std::vector<std::string> ranked =
        lexicon.words(kGalaxySize, kGalaxyMinLength, kGalaxyMaxLength);
    // Must be stable: words() delivers alphabetical order within a level, which survives among
    // words of equal length.
    std::stable_sort(ranked.begin(), ranked.end(), [&](const auto& a, const auto& b) {
        return std::tuple(lexicon.sizeOf(a), a.size()) < std::tuple(lexicon.sizeOf(b), b.size());
    });
    size_t at = 0;
    for (size_t p = 0; p < pools.size(); ++p) {
        const size_t want = static_cast<size_t>(kGalaxyPoolSizes[p]);
        // The subtraction cannot wrap, since `at` grows only by amounts already found available.
        if (ranked.size() - at < want) {
            error = "galaxy pool " + std::to_string(p) + ": only " +
                    std::to_string(ranked.size() - at) + " words left";
            return false;
        }
        pools[p].assign(ranked.begin() + at, ranked.begin() + at + want);
        std::sort(pools[p].begin(), pools[p].end());
        at += want;
    }
    return true;
}

}  // namespace levelgen
