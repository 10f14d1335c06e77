/*
 * Turns the word search plist into fixed categories and groups of words, and looks words up by
 * their key numbers. Parsing and loading share one checking function, which stops at the first
 * problem and reports where it is. The checks on count, length and letters run before a result is
 * accepted, so the lookup has only its arguments to assert.
 */
#include "games/search/WordSearchWords.h"

#include <cassert>

namespace qm {

namespace {

constexpr const char* kFile = "wordSearch.plist";

// On false, out may already hold the groups read before the failure.
bool parse(const qe::Value& root, ContentCheck& check, WordSearchWords& out) {
    const qe::ValueMap* categories = check.dictionary(root, "");
    if (!categories) return false;
    for (int c = 0; c < kWordSearchCategories; ++c) {
        const std::string catKey = std::to_string(c);
        const qe::ValueMap* groups = check.child(*categories, catKey, "");
        if (!groups) return false;
        for (int g = 0; g < kWordSearchGroups; ++g) {
            const std::string groupKey = "item_" + std::to_string(g + 1);
            const std::string path = joinPath(catKey, groupKey);
            const qe::ValueMap* items = check.child(*groups, groupKey, catKey);
            if (!items) return false;
            auto& words = out.categories[c].groups[g];
            // Group 1 numbers its keys from 0 and the others from 1; word() undoes the same shift.
            const int first = g == 0 ? 0 : 1;
            if (!check.numberedStrings(*items, "item_", first, path, words)) return false;
            if (static_cast<int>(words.size()) < kWordSearchMinWords[g]) {
                return check.fail(path, std::to_string(words.size()) + " words, needs at least " +
                                            std::to_string(kWordSearchMinWords[g]));
            }
            for (size_t i = 0; i < words.size(); ++i) {
                const std::string& w = words[i];
                // The reported key adds the shift back: in the second group, the word at index 2
                // is "item_3".
                const std::string at = joinPath(path, "item_" + std::to_string(first + i));
                // The limit belongs to the group: eight letters pass in group 4 but fail in group
                // 3, where six is the most.
                if (w.empty() || w.size() > static_cast<size_t>(kWordSearchMaxLength[g])) {
                    return check.fail(at, "\"" + w + "\" is not 1 to " +
                                              std::to_string(kWordSearchMaxLength[g]) +
                                              " letters long");
                }
                for (char ch : w) {
                    if (ch < 'A' || ch > 'Z') {
                        return check.fail(at, "\"" + w + "\" holds '" + std::string(1, ch) +
                                                  "', not only capitals A-Z");
                    }
                }
            }
        }
    }
    return true;
}

}  // namespace

const std::string& WordSearchWords::word(int category, int group, int key) const {
    assert(category >= 0 && category < kWordSearchCategories && group >= 1 &&
           group <= kWordSearchGroups && "category 0…7, group 1…5");
    const auto& words = categories[static_cast<size_t>(category)].groups[group - 1];
    // Group 1 key 0 and group 2 key 1 both give index 0, the first word of their group.
    const int index = group == 1 ? key : key - 1;
    // Asserts vanish when NDEBUG is defined, so callers must keep the key in range themselves.
    assert(index >= 0 && index < static_cast<int>(words.size()) && "key outside the group");
    return words[static_cast<size_t>(index)];
}

ContentResult<WordSearchWords> parseWordSearchWords(const qe::Value& root) {
    return parseContent<WordSearchWords>(root, kFile, parse);
}

ContentResult<WordSearchWords> loadWordSearchWords() {
    return loadContentFile<WordSearchWords>(kFile, parse);
}

}  // namespace qm
