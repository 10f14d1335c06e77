// The rules that need the word lists the content was built from: commonness of the
// answers, completeness of the bonus words, no names outside the place themes. SCOWL is
// a tool input (scripts/bootstrap --tools), so without it these checks are skipped.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/ContentTestSupport.h"
#include "games/search/WordSearchWords.h"
#include "games/typing/GalaxyWords.h"
#include "games/wheel/CrossWordLevels.h"
#include "games/wheel/WordConnectLevels.h"
#include "kit/LetterDictionary.h"

namespace qm {
namespace {

constexpr const char* kScowl = "/usr/share/dict/scowl";

// Plain SCOWL words (lower-case a–z) with the smallest size level they appear at.
const std::map<std::string, int>& scowlSizes() {
    static const std::map<std::string, int> sizes = [] {
        std::map<std::string, int> out;
        for (int level : {10, 20, 35, 40, 50, 55, 60, 70, 80, 95}) {
            for (const char* list : {"english-words", "american-words"}) {
                std::ifstream in(std::string(kScowl) + "/" + list + "." + std::to_string(level));
                std::string w;
                while (std::getline(in, w)) {
                    if (!w.empty() && std::all_of(w.begin(), w.end(),
                                                  [](char c) { return c >= 'a' && c <= 'z'; })) {
                        out.emplace(w, level);
                    }
                }
            }
        }
        for (const auto& b : test::excludedWords()) out.erase(b);
        return out;
    }();
    return sizes;
}

int sizeOf(const std::string& word) {
    auto it = scowlSizes().find(test::lower(word));
    return it == scowlSizes().end() ? 1000 : it->second;
}

class ContentScowl : public testing::Test {
  protected:
    void SetUp() override {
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
        for (const auto& w : level.bonusWords) EXPECT_LE(sizeOf(w), 60) << level.option << " " << w;
        // Every other word of the wheel from the broader list is a bonus word, up to 30.
        if (level.bonusWords.size() < static_cast<size_t>(kWordConnectMaxBonusWords)) {
            std::array<int, 26> wheel{};
            for (char c : level.option) ++wheel[c - 'A'];
            for (const auto& [w, size] : scowlSizes()) {
                if (size > 60 || w.size() < 3 || w.size() > level.option.size()) continue;
                std::array<int, 26> left = wheel;
                bool spells = true;
                for (char c : w) spells = spells && --left[c - 'a'] >= 0;
                if (!spells) continue;
                std::string upper = w;
                for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
                const bool listed =
                    std::count(level.answers.begin(), level.answers.end(), upper) +
                    std::count(level.bonusWords.begin(), level.bonusWords.end(), upper);
                EXPECT_TRUE(listed) << level.option << ": " << upper << " is missing";
            }
        }
    }
    const auto cross = loadCrossWordLevels();
    ASSERT_TRUE(cross.ok());
    for (const auto& level : cross.value->levels) {
        for (const auto& w : level.words) EXPECT_LE(sizeOf(w), 35) << level.option << " " << w;
    }
}

TEST_F(ContentScowl, DictionariesComeFromThePlainLists) {
    const auto dict = loadLetterDictionary();
    ASSERT_TRUE(dict.ok());
    for (const auto& table : dict.value->tables) {
        for (const auto& w : table) EXPECT_LE(sizeOf(w), 50) << w;
    }
    const auto galaxy = loadGalaxyWords();
    ASSERT_TRUE(galaxy.ok());
    for (const auto& pool : galaxy.value->pools) {
        for (const auto& w : pool) EXPECT_LE(sizeOf(w), 60) << w;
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
