/*
 * Turns a plist of words into 26 per-letter tables and answers look-ups in them. Both entry points
 * pass the same parse function to the content helpers, so a value handed in and one read from disk
 * meet the same checks. Tables are indexed by letter minus 'a', and keys count from 1 while the
 * vectors count from 0.
 */
#include "kit/LetterDictionary.h"

#include <algorithm>
#include <cassert>

namespace qm {

namespace {

constexpr const char* kFile = "AlphabetData copy.plist";

// Stops at the first problem and returns false; `out` then keeps the tables filled before it.
bool parse(const qe::Value& root, ContentCheck& check, LetterDictionary& out) {
    const qe::ValueMap* letters = check.dictionary(root, "");
    if (!letters) return false;
    for (int l = 0; l < 26; ++l) {
        const char letter = static_cast<char>('a' + l);
        const std::string key(1, letter);
        const qe::ValueMap* table = check.child(*letters, key, "");
        if (!table) return false;
        // Refusing an empty table means key 1 exists for each letter after a successful parse.
        if (table->empty()) return check.fail(key, "holds no words");
        auto& words = out.tables[static_cast<size_t>(l)];
        if (!check.numberedStrings(*table, "", 1, key, words)) return false;
        for (size_t i = 0; i < words.size(); ++i) {
            // Element i came from key i + 1, so a bad word at i = 4 is reported under key "5".
            const std::string& w = words[i];
            bool plain = w.size() >= static_cast<size_t>(kLetterDictionaryMinLength) &&
                         w.size() <= static_cast<size_t>(kLetterDictionaryMaxLength);
            for (char c : w) plain = plain && c >= 'a' && c <= 'z';
            // A word of the wrong length leaves `plain` false, so w[0] is not read for an empty
            // string.
            if (!plain || w[0] != letter) {
                return check.fail(
                    joinPath(key, std::to_string(i + 1)),
                    "\"" + w + "\" is not 3 to 9 lower-case letters beginning with '" + key + "'");
            }
        }
    }
    return true;
}

}  // namespace

int LetterDictionary::entryCount(char letter) const {
    assert(letter >= 'a' && letter <= 'z');
    return static_cast<int>(tables[static_cast<size_t>(letter - 'a')].size());
}

const std::string& LetterDictionary::word(char letter, int key) const {
    assert(key >= 1 && key <= entryCount(letter) && "key 1…N of the letter's table");
    return tables[static_cast<size_t>(letter - 'a')][static_cast<size_t>(key - 1)];
}

bool LetterDictionary::contains(std::string_view word) const {
    // Tested before the subtraction below, which would otherwise index outside the array. "Cat" is
    // refused here, since case is not folded.
    if (word.empty() || word[0] < 'a' || word[0] > 'z') return false;
    const auto& table = tables[static_cast<size_t>(word[0] - 'a')];
    // A linear search, because parsing does not require the words to be sorted.
    return std::find(table.begin(), table.end(), word) != table.end();
}

ContentResult<LetterDictionary> parseLetterDictionary(const qe::Value& root) {
    return parseContent<LetterDictionary>(root, kFile, parse);
}

ContentResult<LetterDictionary> loadLetterDictionary() {
    return loadContentFile<LetterDictionary>(kFile, parse);
}

}  // namespace qm
