#include "games/search/WordSearchWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/ContentTestSupport.h"

namespace qm {
namespace {

using test::dictionaryAt;
using test::shippedPlist;

const WordSearchWords& shipped() {
    static const ContentResult<WordSearchWords> words = loadWordSearchWords();
    EXPECT_TRUE(words.ok()) << words.error.message();
    return *words.value;
}

TEST(WordSearchWords, ReportsTheKeyPathOfABadFile) {
    struct Case {
        const char* what;
        std::function<void(qe::Value&)> edit;
        const char* message;
    };
    const Case cases[] = {
        {"lower-case word",
         [](qe::Value& r) {
             dictionaryAt(r, {"3", "item_2"}).set("item_4", "Rose");
         },
         "wordSearch.plist: 3/item_2/item_4: \"Rose\" holds 'o', not only capitals A-Z"},
        {"too long for a 6 x 6 grid",
         [](qe::Value& r) {
             dictionaryAt(r, {"0", "item_1"}).set("item_0", "ELEPHANT");
         },
         "wordSearch.plist: 0/item_1/item_0: \"ELEPHANT\" is not 1 to 6 letters long"},
        {"group 1 numbered from 1",
         [](qe::Value& r) {
             auto& group = dictionaryAt(r, {"6", "item_1"});
             qe::ValueMap shifted;
             for (int k = 0; k < static_cast<int>(group.size()); ++k) {
                 shifted.set("item_" + std::to_string(k + 1),
                             *group.find("item_" + std::to_string(k)));
             }
             group = shifted;
         },
         "wordSearch.plist: 6/item_1/item_0: is missing"},
        {"group too small to split in thirds",
         [](qe::Value& r) {
             qe::ValueMap two;
             two.set("item_1", "PEAK");
             two.set("item_2", "RIDGE");
             dictionaryAt(r, {"2"}).set("item_2", qe::Value(std::move(two)));
         },
         "wordSearch.plist: 2/item_2: 2 words, needs at least 3"},
        {"missing category",
         [](qe::Value& r) {
             qe::ValueMap without;
             for (const auto& [k, v] : r.asDictionary()) {
                 if (k != "7") without.set(k, v);
             }
             r = qe::Value(std::move(without));
         },
         "wordSearch.plist: 7: is missing"},
    };
    for (const auto& c : cases) {
        qe::Value root = shippedPlist("wordSearch.plist");
        c.edit(root);
        const auto result = parseWordSearchWords(root);
        ASSERT_FALSE(result.ok()) << c.what;
        EXPECT_EQ(result.error.message().rfind(c.message, 0), 0u)
            << c.what << ": " << result.error.message();
    }
}

TEST(WordSearchWords, ShippedListsKeepTheContentRules) {
    constexpr int kMinWords[] = {25, 12, 12, 12, 12};
    const auto blocked = test::blocklist();
    for (int c = 0; c < kWordSearchCategories; ++c) {
        std::vector<std::string> all;
        for (int g = 0; g < kWordSearchGroups; ++g) {
            const auto& group = shipped().categories[c].groups[g];
            EXPECT_GE(static_cast<int>(group.size()), kMinWords[g]) << c << " group " << g + 1;
            for (const auto& w : group) {
                EXPECT_FALSE(blocked.count(test::lower(w))) << c << " " << w;
                all.push_back(w);
            }
        }
        for (size_t i = 0; i < all.size(); ++i) {
            for (size_t j = 0; j < all.size(); ++j) {
                if (i == j) continue;
                std::string reversed(all[i].rbegin(), all[i].rend());
                EXPECT_TRUE(all[j].find(all[i]) == std::string::npos &&
                            all[j].find(reversed) == std::string::npos)
                    << "category " << c << ": " << all[i] << " can be read inside " << all[j];
            }
        }
    }
    // The level draw addresses group 1 from key 0 and the others from key 1.
    EXPECT_EQ(shipped().word(0, 1, 0), shippedPlist("wordSearch.plist")
                                           .asDictionary()
                                           .find("0")
                                           ->asDictionary()
                                           .find("item_1")
                                           ->asDictionary()
                                           .find("item_0")
                                           ->asString());
}

}  // namespace
}  // namespace qm
