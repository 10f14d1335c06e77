// The rules that need the word lists the content was built from: commonness of the
// answers, every everyday word a wheel spells accepted, completeness of the bonus words
// and of the letter dictionary in both spellings, no names outside the place themes.
// SCOWL is a tool input (scripts/bootstrap --tools), so without it these checks are
// skipped.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "app/ContentTestSupport.h"
#include "games/search/WordSearchWords.h"
#include "games/typing/GalaxyWords.h"
#include "games/wheel/CrossWordLevels.h"
#include "games/wheel/WordConnectLevels.h"
#include "kit/LetterDictionary.h"

namespace qm {
namespace {

constexpr const char* kScowl = "/usr/share/dict/scowl";

constexpr int kEverydaySize = 20;  // the words every wheel must accept

// Plain SCOWL words (lower-case a–z) of `lists` with the smallest size level they appear
// at, blocked words left out.
std::map<std::string, int> readScowl(std::initializer_list<const char*> lists) {
    std::map<std::string, int> out;
    for (int level : {10, 20, 35, 40, 50, 55, 60, 70, 80, 95}) {
        for (const char* list : lists) {
            std::ifstream in(std::string(kScowl) + "/" + list + "." + std::to_string(level));
            std::string w;
            while (std::getline(in, w)) {
                if (!w.empty() &&
                    std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
                    !test::excludedWords().count(w)) {
                    out.emplace(w, level);
                }
            }
        }
    }
    return out;
}

// Every spelling a player is told is a word: the American and British lists.
const std::map<std::string, int>& scowlSizes() {
    static const std::map<std::string, int> sizes = readScowl({"english-words", "american-words"});
    return sizes;
}
const std::map<std::string, int>& bothSpellings() {
    static const std::map<std::string, int> sizes =
        readScowl({"english-words", "american-words", "british-words"});
    return sizes;
}

std::string upper(std::string w) {
    for (char& c : w) c = static_cast<char>(c - 'a' + 'A');
    return w;
}

// True when `word` (lower case) can be spelled with the letters of `wheel` (capitals).
bool spells(const std::string& wheel, const std::string& word) {
    std::array<int, 26> left{};
    for (char c : wheel) ++left[c - 'A'];
    for (char c : word) {
        if (--left[c - 'a'] < 0) return false;
    }
    return true;
}

template <class Words>
bool holds(const Words& words, const std::string& w) {
    return std::find(words.begin(), words.end(), w) != words.end();
}

// An unlisted word gets 1000, above the highest level of 95, so it fails each limit used here. The
// word is lowered first because the wheel levels are written in capitals.
int sizeOf(const std::string& word) {
    auto it = scowlSizes().find(test::lower(word));
    return it == scowlSizes().end() ? 1000 : it->second;
}

class ContentScowl : public testing::Test {
  protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running; without the lists each word would get
        // 1000 and fail.
        if (!std::filesystem::exists(std::string(kScowl) + "/english-words.10")) {
            GTEST_SKIP() << "SCOWL is not installed (scripts/bootstrap --tools)";
        }
    }
};

TEST_F(ContentScowl, WheelGameWordsAreCommonAndBonusWordsComplete) {
    const auto connect = loadWordConnectLevels();
    ASSERT_TRUE(connect.ok());
    for (const auto& level : connect.value->levels) {
        for (const auto& w : level.answers) EXPECT_LE(sizeOf(w), 35) << level.option << " " << w;
        for (const auto& w : level.bonusWords) EXPECT_LE(sizeOf(w), 50) << level.option << " " << w;
        const bool full = level.bonusWords.size() >= static_cast<size_t>(kWordConnectMaxBonusWords);
        for (const auto& [w, size] : scowlSizes()) {
            if (size > 50 || w.size() < 3 || w.size() > level.option.size()) continue;
            if (!spells(level.option, w)) continue;
            const bool listed = holds(level.answers, upper(w)) || holds(level.bonusWords, upper(w));
            // Every everyday word the wheel spells is accepted; every other word of the
            // broader list too while the bonus labels have room.
            if (size <= kEverydaySize) {
                EXPECT_TRUE(listed)
                    << level.option << ": everyday word " << upper(w) << " is rejected";
            } else if (!full) {
                EXPECT_TRUE(listed) << level.option << ": " << upper(w) << " is missing";
            }
        }
    }
    const auto cross = loadCrossWordLevels();
    ASSERT_TRUE(cross.ok());
    for (const auto& level : cross.value->levels) {
        for (const auto& w : level.words) EXPECT_LE(sizeOf(w), 35) << level.option << " " << w;
        // No bonus jar: an everyday word that uses the whole wheel must be on the grid.
        for (const auto& [w, size] : scowlSizes()) {
            if (size > kEverydaySize || w.size() != level.option.size()) continue;
            if (spells(level.option, w)) {
                EXPECT_TRUE(holds(level.words, upper(w)))
                    << level.option << ": whole-wheel word " << upper(w) << " is rejected";
            }
        }
    }
}

TEST_F(ContentScowl, DictionariesComeFromThePlainLists) {
    const auto dict = loadLetterDictionary();
    ASSERT_TRUE(dict.ok());
    // The duel takes every word of 3 to 9 letters up to size 50 in either spelling,
    // and nothing else.
    std::set<std::string> expected, listed;
    for (const auto& [w, size] : bothSpellings()) {
        if (size <= 50 && w.size() >= 3 && w.size() <= 9) expected.insert(w);
    }
    for (const auto& table : dict.value->tables) listed.insert(table.begin(), table.end());
    for (const auto& w : expected) EXPECT_TRUE(listed.count(w)) << w << " is refused";
    for (const auto& w : listed) EXPECT_TRUE(expected.count(w)) << w << " is not a size-50 word";
    for (const char* w : {"colour", "color", "centre", "center", "grey", "gray", "theatre",
                          "theater", "organise", "organize"}) {
        EXPECT_TRUE(dict.value->contains(w)) << w;
    }
    const auto galaxy = loadGalaxyWords();
    ASSERT_TRUE(galaxy.ok());
    for (const auto& pool : galaxy.value->pools) {
        for (const auto& w : pool) {
            const auto it = bothSpellings().find(w);
            EXPECT_TRUE(it != bothSpellings().end() && it->second <= 50) << w;
        }
    }
    const auto search = loadWordSearchWords();
    ASSERT_TRUE(search.ok());
    for (int c = 0; c < kWordSearchCategories; ++c) {
        if (c == 2 || c == 5) continue;  // rivers, mountains, cities and countries are names
        for (const auto& group : search.value->categories[c].groups) {
            for (const auto& w : group) EXPECT_LT(sizeOf(w), 1000) << "category " << c << " " << w;
        }
    }
}

}  // namespace
}  // namespace qm
