/*
 * Holds the Word Connect level file to its rules in two ways: damaged data must be refused with
 * the key path of the fault, and the shipped levels must meet limits on letters, words and
 * difficulty. The refusal tests alter the shipped plist and compare the start of the error text.
 * The content tests share one parsed copy through shipped() and walk all episodes and levels. The
 * loading test swaps the global asset root and log sink, and has to put both back before other
 * tests load anything.
 */
#include "games/wheel/WordConnectLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/ContentTestSupport.h"
#include "engine/base/Log.h"

namespace qm {
namespace {

using test::dictionaryAt;
using test::shippedPlist;

// Loaded on the first call and kept until the program ends, so references into it stay valid
// across tests.
const WordConnectLevels& shipped() {
    static const ContentResult<WordConnectLevels> levels = loadWordConnectLevels();
    EXPECT_TRUE(levels.ok()) << levels.error.message();
    return *levels.value;
}

TEST(WordConnectLevels, ReportsTheKeyPathOfABadFile) {
    // Each edit breaks one rule. Several expected texts stop early, before a letter or a count
    // that depends on the shipped content.
    const test::BadFileCase cases[] = {
        {"letter off the wheel",
         [](qe::Value& r) {
             dictionaryAt(r, {"Word_3_5", "Word"}).set("Word_2", "QUA");
         },
         "Word_Data.plist: Word_3_5/Word/Word_2: letter 'Q' is not on the wheel \""},
        {"letter used twice",
         [](qe::Value& r) {
             auto& level = dictionaryAt(r, {"Word_1_1"});
             const std::string option = level.find("Option")->asString();
             // The whole wheel plus its first letter needs that letter once more than the wheel
             // has it, whatever the letters are: a wheel TAE would give TAET.
             dictionaryAt(r, {"Word_1_1", "Extra"}).set("Extra_1", option + option.substr(0, 1));
         },
         "Word_Data.plist: Word_1_1/Extra/Extra_1: letter '"},
        {"gap in the answer keys",
         [](qe::Value& r) {
             auto& words = dictionaryAt(r, {"Word_2_2", "Word"});
             qe::ValueMap renamed;
             // Moving Word_1 to Word_9 keeps the number of entries, so the gap shows only if the
             // keys are looked up in order. The message names the missing key, not the stray one.
             for (const auto& [k, v] : words) renamed.set(k == "Word_1" ? "Word_9" : k, v);
             words = renamed;
         },
         "Word_Data.plist: Word_2_2/Word/Word_1: is missing (keys must run Word_1 … Word_"},
        {"lower-case answer on a capital wheel",
         [](qe::Value& r) {
             auto& words = dictionaryAt(r, {"Word_1_1", "Word"});
             std::string w = words.find("Word_1")->asString();
             // Turns a capital into its small letter, T into t, which shows that letters are
             // matched by case.
             w[0] = static_cast<char>(w[0] - 'A' + 'a');
             words.set("Word_1", w);
         },
         "Word_Data.plist: Word_1_1/Word/Word_1: letter '"},
        {"wheel too long",
         [](qe::Value& r) { dictionaryAt(r, {"Word_4_4"}).set("Option", "ABCDEFGH"); },
         "Word_Data.plist: Word_4_4/Option: wheel \"ABCDEFGH\" has 8 letters, not 3 to 7"},
        {"level key out of the numbering",
         [](qe::Value& r) {
             // The number of levels stays the same here too. The map is rebuilt on the side
             // because r cannot be replaced while its entries are being read.
             qe::ValueMap renamed;
             for (const auto& [k, v] : r.asDictionary())
                 renamed.set(k == "Word_7_3" ? "Word_24_1" : k, v);
             r = qe::Value(std::move(renamed));
         },
         "Word_Data.plist: Word_7_3: is missing"},
        {"option not a string",
         [](qe::Value& r) { dictionaryAt(r, {"Word_5_1"}).set("Option", 12); },
         "Word_Data.plist: Word_5_1/Option: is of type Integer, not a string"},
    };
    test::expectRefused("Word_Data.plist", parseWordConnectLevels, cases);
}

// A bad or missing file reaches the game as an empty result and one log line.
TEST(WordConnectLevels, LoadingABadFileLogsOneLine) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "qm-content-test";
    fs::create_directories(root / "data");
    qe::Value bad = shippedPlist("Word_Data.plist");
    dictionaryAt(bad, {"Word_9_9", "Word"}).set("Word_1", "ZZZ");
    ASSERT_TRUE(qe::writePlistFile((root / "data" / "Word_Data.plist").string(), bad));
    auto& files = qe::FileUtils::getInstance();
    // The asset root and the log sink are shared by the whole process. The sink also refers to the
    // local lines, so it must be reset before this function returns.
    const std::string shippedRoot = files.getAssetRoot();
    std::vector<std::string> lines;
    qe::setLogSink([&](qe::LogLevel, const std::string& m) { lines.push_back(m); });

    files.setAssetRoot(root.string());
    const auto result = loadWordConnectLevels();
    // This folder is never created, so the load finds no file at all.
    files.setAssetRoot((root / "empty").string());
    const auto missing = loadWordConnectLevels();

    // Everything is restored before the first check, so a failed ASSERT below cannot leave later
    // tests with the wrong assets.
    files.setAssetRoot(shippedRoot);
    qe::resetLogSink();
    fs::remove_all(root);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(missing.ok());
    // Has to stop the test on failure, since both lines are indexed next.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[0].rfind("Word_Data.plist: Word_9_9/Word/Word_1: letter 'Z' is not on the wheel", 0),
        0u)
        << lines[0];
    EXPECT_EQ(lines[1], "Word_Data.plist: not found in the assets");
}

TEST(WordConnectLevels, ShippedLevelsKeepTheContentRules) {
    const auto blocked = test::excludedWords();
    std::set<std::string> multisets;
    for (int e = 0; e < kWordConnectEpisodes; ++e) {
        for (int l = 0; l < kWordConnectLevelsPerEpisode; ++l) {
            const WordConnectLevel& level = shipped().level(e, l);
            const std::string at = "Word_" + std::to_string(e + 1) + "_" + std::to_string(l + 1);
            // Sorting makes wheels with the same letters equal: TEA and ATE both become AET, and
            // the second insert fails.
            std::string sorted = level.option;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_TRUE(multisets.insert(sorted).second) << at << ": wheel letters repeat";
            EXPECT_TRUE(std::all_of(level.option.begin(), level.option.end(), [](char c) {
                return c >= 'A' && c <= 'Z';
            })) << at;
            EXPECT_GE(level.answers.size(), 2u) << at;
            EXPECT_LE(level.answers.size(), 5u) << at;
            EXPECT_LE(level.bonusWords.size(), 30u) << at;
            bool usesWholeWheel = false;
            // Shared by answers and bonus words, so a bonus word may repeat neither an answer nor
            // another bonus word.
            std::set<std::string> seen;
            for (const auto& w : level.answers) {
                EXPECT_GE(w.size(), 3u) << at << " " << w;
                EXPECT_TRUE(test::traceable(level.option, w)) << at << " " << w;
                EXPECT_TRUE(seen.insert(w).second) << at << " " << w << " twice";
                // Length is enough here, because a traceable word uses each wheel letter at most
                // once.
                usesWholeWheel = usesWholeWheel || w.size() == level.option.size();
            }
            EXPECT_TRUE(usesWholeWheel) << at << ": no answer uses every wheel letter";
            for (const auto& w : level.bonusWords) {
                EXPECT_GE(w.size(), 3u) << at << " " << w;
                EXPECT_TRUE(test::traceable(level.option, w)) << at << " " << w;
                EXPECT_TRUE(seen.insert(w).second) << at << " bonus " << w << " repeats";
            }
            for (const auto& w : seen)
                EXPECT_FALSE(blocked.count(test::lower(w))) << at << " " << w;
            // The wheel's letters in their given order must not spell an excluded word either. The
            // list is in lower case, hence the conversion.
            EXPECT_FALSE(blocked.count(test::lower(level.option)))
                << at << ": the wheel reads " << level.option;
        }
    }
}

TEST(WordConnectLevels, DifficultyRisesAlongTheEpisodes) {
    auto letters = [](int e, size_t& lo, size_t& hi, size_t& answersLo, size_t& answersHi) {
        // Start values outside the real range, so the first level replaces them all.
        lo = answersLo = 100;
        hi = answersHi = 0;
        for (int l = 0; l < kWordConnectLevelsPerEpisode; ++l) {
            const auto& level = shipped().level(e, l);
            lo = std::min(lo, level.option.size());
            hi = std::max(hi, level.option.size());
            answersLo = std::min(answersLo, level.answers.size());
            answersHi = std::max(answersHi, level.answers.size());
        }
    };
    size_t lo, hi, aLo, aHi;
    letters(0, lo, hi, aLo, aHi);
    EXPECT_EQ(lo, 3u);
    EXPECT_EQ(hi, 4u);
    EXPECT_GE(aLo, 2u);
    EXPECT_LE(aHi, 3u);
    letters(kWordConnectEpisodes - 1, lo, hi, aLo, aHi);
    EXPECT_GE(lo, 6u);
    EXPECT_EQ(aLo, 5u);
    // Compares average wheel sizes, so single levels may be easier. Equal averages pass: 4.0 after
    // 4.0 is fine, 3.9 after 4.0 is not.
    double previous = 0;
    for (int e = 0; e < kWordConnectEpisodes; ++e) {
        double mean = 0;
        for (int l = 0; l < kWordConnectLevelsPerEpisode; ++l) {
            mean += static_cast<double>(shipped().level(e, l).option.size());
        }
        mean /= kWordConnectLevelsPerEpisode;
        EXPECT_GE(mean, previous) << "episode " << e + 1 << " is easier than the one before";
        previous = mean;
    }
}

}  // namespace
}  // namespace qm
