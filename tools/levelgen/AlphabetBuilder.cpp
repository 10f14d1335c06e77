/*
 * Groups one lexicon query by first letter and sorts each group; a word must begin with a
 * lower-case letter to index its table.
 */
#include "AlphabetBuilder.h"

#include <algorithm>

namespace levelgen {

AlphabetTables buildAlphabet(const Lexicon& lexicon) {
    AlphabetTables tables;
    for (auto& w : lexicon.words(kAlphabetSize, kAlphabetMinLength, kAlphabetMaxLength)) {
        tables[w[0] - 'a'].push_back(std::move(w));
    }
    for (auto& t : tables) std::sort(t.begin(), t.end());
    return tables;
}

}  // namespace levelgen
