// The shipped "definitions.plist" against the shipped word files: every entry loads as
// the game reads it, no gloss or word in it is blocked, and the words the games accept
// have definitions in the share the content promises.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>

#include "app/ContentTestSupport.h"
#include "games/wheel/CrossWordLevels.h"
#include "games/wheel/WordConnectLevels.h"
#include "kit/Definitions.h"
#include "kit/LetterDictionary.h"
#include "levelgen/AbuseLabels.h"

namespace qm {
namespace {

constexpr std::string_view kPartsOfSpeech = "nvar";
constexpr std::string_view kForms = "PTNGCSF";

std::vector<std::string_view> segments(std::string_view entry) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t end; (end = entry.find('|', start)) != std::string_view::npos; start = end + 1) {
        out.push_back(entry.substr(start, end - start));
    }
    out.push_back(entry.substr(start));
    return out;
}

bool plainWord(std::string_view w) {
    if (w.empty()) return false;
    for (char c : w) {
        if (c < 'a' || c > 'z') return false;
    }
    return true;
}

std::vector<std::string> glossWords(std::string_view gloss) {
    std::vector<std::string> words(1);
    for (char c : gloss) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c >= 'a' && c <= 'z') {
            words.back() += c;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    return words;
}

// What the definitions add to the game's download, the licence beside them included.
TEST(ContentDefinitions, TheFilesAddAtMostFourMegabytes) {
    constexpr std::uintmax_t kMaxBytes = 4'000'000;
    std::uintmax_t bytes = 0;
    for (const char* name : {"definitions.plist", "definitions-LICENSE.txt"}) {
        const std::string path = qe::FileUtils::getInstance().fullPathForFilename(name);
        ASSERT_FALSE(path.empty()) << name;
        bytes += std::filesystem::file_size(path);
    }
    EXPECT_LE(bytes, kMaxBytes);
}

TEST(ContentDefinitions, EveryEntryLoadsAndNoneIsBlocked) {
    const qe::Value& root = test::shippedPlist("definitions.plist");
    ASSERT_TRUE(root.isDictionary());
    const qe::Value* bases = root.asDictionary().find("bases");
    ASSERT_TRUE(bases && bases->isArray());
    const auto& blocked = test::excludedWords();
    resetDefinitions();
    std::map<std::string, std::string, std::less<>> baseOf;  // every word of the file
    std::set<std::string> baseWords;
    for (const qe::Value& v : bases->asArray()) {
        ASSERT_TRUE(v.isString());
        const std::vector<std::string_view> parts = segments(v.asString());
        const std::string base(parts[0]);
        EXPECT_TRUE(plainWord(base) && !blocked.count(base)) << v.asString();
        size_t senses = 0;
        for (size_t i = 1; i < parts.size(); ++i) {
            const std::string_view p = parts[i];
            ASSERT_GE(p.size(), 2u) << v.asString();
            const bool sense = kPartsOfSpeech.find(p[0]) != std::string_view::npos;
            if (sense) {
                EXPECT_EQ(i, ++senses) << "a sense after a form: " << v.asString();
                EXPECT_EQ(p.find('"'), std::string_view::npos) << "an example left: " << p;
                EXPECT_EQ(p.find('`'), std::string_view::npos) << "WordNet's quote: " << p;
                EXPECT_EQ(std::count(p.begin(), p.end(), '('), std::count(p.begin(), p.end(), ')'))
                    << "a parenthesis left open: " << p;
                EXPECT_FALSE(levelgen::labelsAbuse(p)) << "a term of abuse: " << v.asString();
                EXPECT_FALSE(p.substr(1).starts_with("e.g.") || p.find("; e.g.") != p.npos)
                    << "an example left: " << p;
                for (const std::string& w : glossWords(p.substr(1))) {
                    EXPECT_FALSE(blocked.count(w)) << '"' << w << "\" in " << v.asString();
                }
                continue;
            }
            ASSERT_NE(kForms.find(p[0]), std::string_view::npos) << v.asString();
            const std::string form(p.substr(1));
            EXPECT_TRUE(plainWord(form) && !blocked.count(form)) << v.asString();
            EXPECT_TRUE(baseOf.emplace(form, base).second) << form << " twice";
        }
        EXPECT_GE(senses, 1u) << v.asString();
        EXPECT_TRUE(baseWords.insert(base).second) << base << " twice";
    }
    // A word that is both is looked up as the form (fixing: -ing form of fix, the base of
    // fixings).
    for (const std::string& base : baseWords) baseOf.emplace(base, base);
    // What a form shows: the senses of its part of speech.
    const std::map<std::string, std::vector<std::string>> shownFor = {
        {"", {"noun", "verb", "adjective", "adverb"}},
        {"plural of", {"noun"}},
        {"past tense of", {"verb"}},
        {"past participle of", {"verb"}},
        {"-ing form of", {"verb"}},
        {"form of", {"verb"}},
        {"comparative of", {"adjective", "adverb"}},
        {"superlative of", {"adjective", "adverb"}}};
    for (const auto& [word, base] : baseOf) {
        const auto d = lookupDefinition(word);
        ASSERT_TRUE(d.has_value()) << word;
        EXPECT_EQ(d->base, base) << word;
        EXPECT_EQ(d->form.empty(), word == base) << word;
        ASSERT_TRUE(d->senses.size() >= 1 && d->senses.size() <= 2) << word;
        const auto shown = shownFor.find(d->form);
        ASSERT_NE(shown, shownFor.end()) << word << ": " << d->form;
        for (const DefinitionSense& s : d->senses) {
            EXPECT_NE(std::find(shown->second.begin(), shown->second.end(), s.partOfSpeech),
                      shown->second.end())
                << word << " (" << d->form << " " << base << ") shows a " << s.partOfSpeech;
        }
    }
}

// Everyday forms of each kind, with the base and name the generator must choose: irregular
// ones from the exception lists (of a verb's two irregular pasts the one ending like a
// participle is the participle, unless both do), regular ones from the detachment rules
// (y to i and a doubled consonant among them), and words where the first rule found is
// not the one to show (does is no plural of doe, devotees no form of devote, stopped more
// than its adjective, mars no Roman god); an irregular form whose own senses are far
// rarer than its base's shows as the form (gone, found, better), a common word of its
// own does not (left).
TEST(ContentDefinitions, EverydayFormsNameTheirBase) {
    struct Case {
        const char* word;
        const char* base;
        const char* form;
        const char* partOfSpeech;
    };
    const Case cases[] = {
        {"geese", "goose", "plural of", "noun"},
        {"children", "child", "plural of", "noun"},
        {"churches", "church", "plural of", "noun"},
        {"boxes", "box", "plural of", "noun"},
        {"devotees", "devotee", "plural of", "noun"},
        {"ran", "run", "past tense of", "verb"},
        {"carried", "carry", "past tense of", "verb"},
        {"stopped", "stop", "past tense of", "verb"},
        {"went", "go", "past tense of", "verb"},
        {"rode", "ride", "past tense of", "verb"},
        {"ridden", "ride", "past participle of", "verb"},
        {"ate", "eat", "past tense of", "verb"},
        {"gone", "go", "past participle of", "verb"},
        {"found", "find", "past tense of", "verb"},
        {"left", "left", "", "adjective"},
        {"better", "good", "comparative of", "adjective"},
        {"men", "man", "plural of", "noun"},
        {"began", "begin", "form of", "verb"},
        {"does", "do", "form of", "verb"},
        {"wishes", "wish", "form of", "verb"},
        {"hoping", "hope", "-ing form of", "verb"},
        {"happier", "happy", "comparative of", "adjective"},
        {"biggest", "big", "superlative of", "adjective"},
        {"hillier", "hilly", "comparative of", "adjective"},
        {"gutting", "gut", "-ing form of", "verb"},
        {"walk", "walk", "", "verb"},
        {"mars", "mar", "form of", "verb"},
    };
    resetDefinitions();
    for (const Case& c : cases) {
        const auto d = lookupDefinition(c.word);
        ASSERT_TRUE(d.has_value()) << c.word;
        EXPECT_EQ(d->base, c.base) << c.word;
        EXPECT_EQ(d->form, c.form) << c.word;
        EXPECT_EQ(d->senses[0].partOfSpeech, c.partOfSpeech) << c.word;
    }
    EXPECT_FALSE(lookupDefinition("his").has_value()) << "a pronoun read as a plural of hi";
}

// A sense that names a people, or calls someone names, never shows, even where WordNet's
// gloss does not say so (frog) or only its usage marks do (peter); the word keeps its
// other senses, and one left with none is not read as a form of another word.
TEST(ContentDefinitions, TermsOfAbuseAreLeftOut) {
    struct Case {
        const char* word;
        const char* notShown;  // in no sense, nor in the form line
    };
    const Case cases[] = {
        {"frogs", "French"},   {"taco", "Mexican"}, {"colored", "Blacks"}, {"runt", "people"},
        {"paleface", "white"}, {"babe", "women"},   {"peter", "pet"},      {"shrimp", "people"},
    };
    resetDefinitions();
    for (const Case& c : cases) {
        const auto d = lookupDefinition(c.word);
        if (!d) continue;
        EXPECT_EQ(d->base.find(c.notShown), std::string::npos) << c.word;
        for (const DefinitionSense& sense : d->senses)
            EXPECT_EQ(sense.gloss.find(c.notShown), std::string::npos)
                << c.word << ": " << sense.gloss;
    }
    ASSERT_TRUE(lookupDefinition("frogs").has_value());
    EXPECT_EQ(lookupDefinition("frogs")->senses.size(), 1u) << "the amphibian only";
}

struct Coverage {
    const char* list;
    std::vector<std::string> words;
    double target;  // the share of words with a definition, at least
};

void addWords(std::vector<std::string>& to, const std::vector<std::string>& words) {
    to.insert(to.end(), words.begin(), words.end());
}

TEST(ContentDefinitions, TheGamesWordsAreDefined) {
    const auto connect = loadWordConnectLevels();
    const auto cross = loadCrossWordLevels();
    const auto letters = loadLetterDictionary();
    ASSERT_TRUE(connect.ok() && cross.ok() && letters.ok());
    Coverage lists[] = {{"Word Connect answers", {}, 0.95},
                        {"Word Connect bonus words", {}, 0.0},
                        {"Word Cross answers", {}, 0.95},
                        {"letter dictionary", {}, 0.85}};
    for (const auto& level : connect.value->levels) {
        addWords(lists[0].words, level.answers);
        addWords(lists[1].words, level.bonusWords);
    }
    for (const auto& level : cross.value->levels) addWords(lists[2].words, level.words);
    for (const auto& table : letters.value->tables) addWords(lists[3].words, table);
    resetDefinitions();
    for (Coverage& c : lists) {
        std::sort(c.words.begin(), c.words.end());
        c.words.erase(std::unique(c.words.begin(), c.words.end()), c.words.end());
        size_t defined = 0;
        for (const std::string& w : c.words) defined += lookupDefinition(w).has_value();
        const double share = double(defined) / double(c.words.size());
        std::printf("  %-26s %6zu of %6zu defined (%.1f %%)\n", c.list, defined, c.words.size(),
                    100.0 * share);
        EXPECT_GE(share, c.target) << c.list;
    }
}

}  // namespace
}  // namespace qm
