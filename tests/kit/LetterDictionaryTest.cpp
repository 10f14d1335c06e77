/*
 * Loads the shipped letter dictionary and checks that it can feed an opponent at every level, then
 * breaks copies of it to check the error texts. The first test counts, per letter and length
 * limit, the words that fit, prints the table and fails on an empty cell. The second hands each
 * broken copy to the parser and expects a message naming the file, the key path and what is wrong.
 */
#include "kit/LetterDictionary.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "app/ContentTestSupport.h"

namespace qm {
namespace {

using test::dictionaryAt;
using test::shippedPlist;

// The Word Battle opponent's length limit per level band: levels below 10, 20, 40, 100
// and from 100 on.
constexpr int kBandLimits[] = {5, 6, 7, 8, kLetterDictionaryMaxLength};
// Paired with kBandLimits by index, and the loops take their bounds from either array, so a new
// band needs an entry in both.
constexpr const char* kBandNames[] = {"<=5", "<=6", "<=7", "<=8", "any"};

TEST(LetterDictionary, EveryLetterHasOpponentWordsInEveryLevelBand) {
    const auto result = loadLetterDictionary();
    ASSERT_TRUE(result.ok()) << result.error.message();
    const LetterDictionary& dict = *result.value;
    const auto blocked = test::excludedWords();
    std::printf("opponent words per letter and band:\n  letter");
    for (const char* b : kBandNames) std::printf(" %6s", b);
    std::printf("\n");
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        std::printf("  %c     ", letter);
        for (size_t b = 0; b < std::size(kBandLimits); ++b) {
            int n = 0;
            // Word keys are counted from 1, so the loop runs up to and including entryCount.
            for (int k = 1; k <= dict.entryCount(letter); ++k) {
                // The comparison adds 1 for a word that fits. Bands are cumulative: a five-letter
                // word counts in every column, a nine-letter one only where the limit reaches
                // nine.
                n += static_cast<int>(dict.word(letter, k).size()) <= kBandLimits[b];
            }
            std::printf(" %6d", n);
            EXPECT_GT(n, 0) << "no word for '" << letter << "' in band " << kBandNames[b];
        }
        std::printf("\n");
        for (const auto& w : dict.tables[letter - 'a']) EXPECT_FALSE(blocked.count(w)) << w;
    }
    EXPECT_TRUE(dict.contains("apple"));
    EXPECT_FALSE(dict.contains("qzx"));
}

TEST(LetterDictionary, ReportsTheKeyPathOfABadFile) {
    const test::BadFileCase cases[] = {
        {"wrong first letter", [](qe::Value& r) { dictionaryAt(r, {"b"}).set("3", "apple"); },
         "AlphabetData copy.plist: b/3: \"apple\" is not 3 to 9 lower-case letters beginning with "
         "'b'"},
        {"apostrophe", [](qe::Value& r) { dictionaryAt(r, {"d"}).set("1", "don't"); },
         "AlphabetData copy.plist: d/1: \"don't\" is not 3 to 9 lower-case letters beginning with "
         "'d'"},
        {"gap in the keys",
         [](qe::Value& r) {
             // Renaming key 1 to 0 keeps the number of entries unchanged, so a parser that only
             // compared sizes would accept the table. The error has to come from looking up 1.
             auto& table = dictionaryAt(r, {"x"});
             qe::ValueMap renamed;
             for (const auto& [k, v] : table) renamed.set(k == "1" ? "0" : k, v);
             table = renamed;
         },
         "AlphabetData copy.plist: x/1: is missing"},
        {"empty table", [](qe::Value& r) { r.asDictionary().set("q", qe::Value(qe::ValueMap())); },
         "AlphabetData copy.plist: q: holds no words"},
        {"not a dictionary", [](qe::Value& r) { r.asDictionary().set("z", "zebra"); },
         "AlphabetData copy.plist: z: is of type String, not a dictionary"},
    };
    test::expectRefused("AlphabetData copy.plist", parseLetterDictionary, cases);
}

}  // namespace
}  // namespace qm
