// The blocklist matching the generator filters with and the content tests check with:
// tiers, inflections, severe roots inside longer words and the allowlist.

#include <gtest/gtest.h>

#include "app/ContentTestSupport.h"
#include "levelgen/Blocklist.h"

namespace qm {
namespace {

using levelgen::Blocklist;
using levelgen::Tier;

struct WordCase {
    const char* word;
    Tier tier;
    const char* root;  // the entry that matched, "" when none
};

void expectMatches(const Blocklist& blocklist, std::initializer_list<WordCase> cases) {
    for (const auto& c : cases) {
        const auto m = blocklist.match(c.word);
        EXPECT_EQ(m.tier, c.tier) << c.word << " (matched \"" << m.root << "\")";
        EXPECT_EQ(m.root, c.root) << c.word;
    }
}

// A small list in the file syntax: a plain root, a root found inside words, an exact
// word, and allowlist words that hold a root or share a form with one.
Blocklist smallList() {
    Blocklist b;
    std::string error;
    EXPECT_TRUE(b.build({"*cuss", "brat", "=grub", "fib"}, {"snot", "mope", "tizzy"},
                        {"discuss", "fibbery"}, error))
        << error;
    return b;
}

TEST(ContentBlocklist, RootsBlockTheirInflections) {
    expectMatches(smallList(), {
                                   {"brat", Tier::Severe, "brat"},
                                   {"brats", Tier::Severe, "brat"},
                                   {"bratted", Tier::Severe, "brat"},
                                   {"bratting", Tier::Severe, "brat"},
                                   {"brattier", Tier::Severe, "brat"},
                                   {"brattiest", Tier::Severe, "brat"},
                                   {"bratty", Tier::Severe, "brat"},
                                   {"bratter", Tier::Severe, "brat"},
                                   {"bratest", Tier::Severe, "brat"},
                                   {"snotty", Tier::Unfit, "snot"},
                                   {"snottier", Tier::Unfit, "snot"},
                                   {"moped", Tier::Unfit, "mope"},
                                   {"moping", Tier::Unfit, "mope"},
                                   {"mopey", Tier::Unfit, "mope"},
                                   {"tizzies", Tier::Unfit, "tizzy"},
                                   {"tizzier", Tier::Unfit, "tizzy"},
                                   {"cusses", Tier::Severe, "cuss"},
                                   {"grub", Tier::Severe, "grub"},
                                   // An exact entry keeps its forms, an inflection is not
                                   // read into a longer unrelated word.
                                   {"grubs", Tier::None, ""},
                                   {"brathe", Tier::None, ""},
                                   {"snotable", Tier::None, ""},
                               });
}

TEST(ContentBlocklist, SevereRootsInsideWordsUnlessAnAllowedWordHoldsThem) {
    expectMatches(smallList(), {
                                   {"cussword", Tier::Severe, "cuss"},
                                   {"uncussable", Tier::Severe, "cuss"},
                                   {"discuss", Tier::None, ""},
                                   {"discussed", Tier::None, ""},
                                   {"rediscussing", Tier::None, ""},
                                   // A second find outside the allowed word still counts.
                                   {"discusscuss", Tier::Severe, "cuss"},
                                   // Unfit roots are matched whole only.
                                   {"snotbrush", Tier::None, ""},
                                   // An allowed word wins over the form it shares.
                                   {"fibbery", Tier::None, ""},
                                   {"fibber", Tier::Severe, "fib"},
                               });
}

TEST(ContentBlocklist, RefusesEntriesThatCannotBeMeant) {
    struct Case {
        std::vector<std::string> severe, unfit, allowed;
        const char* error;
    };
    const Case cases[] = {
        {{"Brat"}, {}, {}, "severe: \"Brat\" is not a lower-case a-z root"},
        {{}, {"*snot"}, {}, "unfit: \"*snot\": only severe roots are found inside words"},
        {{"brat"}, {"brat"}, {}, "unfit: \"brat\" is listed twice"},
        {{"brat"}, {}, {"brat"}, "severe: \"brat\" is also on the allowlist"},
        {{}, {}, {"dis cuss"}, "allowlist: \"dis cuss\" is not lower-case a-z"},
    };
    for (const auto& c : cases) {
        Blocklist b;
        std::string error;
        EXPECT_FALSE(b.build(c.severe, c.unfit, c.allowed, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

// The shipped lists against words an editor found in earlier content, and the harmless
// words that hold a severe root.
TEST(ContentBlocklist, ShippedListsBlockWhatAParentWouldObjectTo) {
    const Blocklist& shipped = test::excludedWords().blocklist();
    for (const char* w : {"cums",     "wog",      "gyp",     "hos",        "arsed",     "feces",
                          "enema",    "poop",     "moron",   "sod",        "hag",       "wot",
                          "nuder",    "weer",     "niggaz",  "shittier",   "bullshits", "fagged",
                          "redskin",  "squaw",    "coolie",  "mulatto",    "midget",    "jackass",
                          "assholes", "cocksure", "dumbass", "whorehouse", "retarded"}) {
        EXPECT_TRUE(shipped.blocks(w)) << w;
    }
    for (const char* w :
         {"class",     "glass",      "passion", "assassin", "compass", "cocktail",  "peacock",
          "therapist", "scunthorpe", "cocoon",  "sturdy",   "squawk",  "saltwater", "butter",
          "peer",      "titter",     "grape",   "colour",   "shaggy",  "pedagogy"}) {
        EXPECT_FALSE(shipped.blocks(w)) << w << " (\"" << shipped.match(w).root << "\")";
    }
}

}  // namespace
}  // namespace qm
