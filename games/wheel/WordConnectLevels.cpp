/*
 * Turns the level dictionary into checked level records, either one level at a time or the whole
 * file. Both ways go through parseLevel(), so a level meets the same rules in each. The first
 * problem stops the work: it is reported through ContentCheck with the path of the bad entry, and
 * false travels up to the caller. The whole-file way also demands the exact number of levels and
 * stores them in one flat list, episode after episode.
 */
#include "games/wheel/WordConnectLevels.h"

#include <cassert>
#include "games/wheel/WheelSpelling.h"

namespace qm {

namespace {

constexpr const char* kFile = "Word_Data.plist";

// The wheel letters are checked and stored first, because the spelling checks at the end measure
// each word against level.option. On false, `level` may be partly filled and must not be used.
bool parseLevel(const qe::ValueMap& entry, const std::string& path, ContentCheck& check,
                WordConnectLevel& level) {
    const std::string* option = check.string(entry, "Option", path);
    if (!option) return false;
    const std::string optionPath = joinPath(path, "Option");
    if (auto problem = wheelProblem(*option); !problem.empty()) {
        return check.fail(optionPath, problem);
    }
    level.option = *option;
    const qe::ValueMap* words = check.child(entry, "Word", path);
    if (!words) return false;
    const std::string wordsPath = joinPath(path, "Word");
    // At least one answer is required, whereas the bonus list further down may be empty. Counting
    // first also bounds the numbered read that follows.
    if (words->empty() || words->size() > static_cast<size_t>(kWordConnectMaxAnswers)) {
        return check.fail(wordsPath, std::to_string(words->size()) + " answers, not 1 to " +
                                         std::to_string(kWordConnectMaxAnswers));
    }
    if (!check.numberedStrings(*words, "Word_", 1, wordsPath, level.answers)) return false;
    const qe::ValueMap* extras = check.child(entry, "Extra", path);
    if (!extras) return false;
    const std::string extrasPath = joinPath(path, "Extra");
    if (extras->size() > static_cast<size_t>(kWordConnectMaxBonusWords)) {
        return check.fail(extrasPath, std::to_string(extras->size()) + " bonus words, more than " +
                                          std::to_string(kWordConnectMaxBonusWords));
    }
    if (!check.numberedStrings(*extras, "Extra_", 1, extrasPath, level.bonusWords)) return false;
    for (size_t i = 0; i < level.answers.size(); ++i) {
        const std::string& w = level.answers[i];
        // The list counts from 0 and the keys from 1, so a problem in answers[0] is reported at
        // "Word_1".
        const std::string at = joinPath(wordsPath, "Word_" + std::to_string(i + 1));
        if (w.empty() || w.size() > static_cast<size_t>(kWordConnectMaxAnswerLength)) {
            return check.fail(at, "\"" + w + "\" is not 1 to 9 letters long");
        }
        if (auto problem = spellingProblem(level.option, w); !problem.empty()) {
            return check.fail(at, problem);
        }
    }
    // Bonus words get no length limit of their own: each wheel letter serves once, so a word that
    // passes cannot be longer than the wheel.
    for (size_t i = 0; i < level.bonusWords.size(); ++i) {
        const std::string at = joinPath(extrasPath, "Extra_" + std::to_string(i + 1));
        if (level.bonusWords[i].empty()) return check.fail(at, "is empty");
        if (auto problem = spellingProblem(level.option, level.bonusWords[i]); !problem.empty()) {
            return check.fail(at, problem);
        }
    }
    return true;
}

bool parse(const qe::Value& root, ContentCheck& check, WordConnectLevels& out) {
    const qe::ValueMap* levels = check.dictionary(root, "");
    if (!levels) return false;
    constexpr int kCount = kWordConnectEpisodes * kWordConnectLevelsPerEpisode;
    // The exact count works together with the loop below: every expected key must be found, and
    // they are all different, so a matching total leaves no room for stray entries.
    if (levels->size() != static_cast<size_t>(kCount)) {
        return check.fail(
            "", std::to_string(levels->size()) + " levels, expected " + std::to_string(kCount));
    }
    out.levels.resize(kCount);
    for (int e = 0; e < kWordConnectEpisodes; ++e) {
        for (int l = 0; l < kWordConnectLevelsPerEpisode; ++l) {
            const std::string key = wordConnectLevelKey(e, l);
            const qe::ValueMap* entry = check.child(*levels, key, "");
            // With 12 levels to an episode, e = 2 and l = 3 read the key "Word_3_4" into slot 2 *
            // 12 + 3 = 27. level() uses the same formula, so the two must change together.
            if (!entry ||
                !parseLevel(*entry, key, check, out.levels[e * kWordConnectLevelsPerEpisode + l])) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

std::string wordConnectLevelKey(int episode, int level) {
    return "Word_" + std::to_string(episode + 1) + "_" + std::to_string(level + 1);
}

// Checks just the entry asked for; the total count that parse() demands plays no part here.
ContentResult<WordConnectLevel> loadWordConnectLevel(int episode, int level) {
    const std::string key = wordConnectLevelKey(episode, level);
    return loadContentEntry<WordConnectLevel>(
        kFile, key, [&key](const qe::ValueMap& entry, ContentCheck& check, WordConnectLevel& out) {
            return parseLevel(entry, key, check, out);
        });
}

const WordConnectLevel& WordConnectLevels::level(int episode, int level) const {
    // Both indexes are checked separately because a wrong pair can still give a valid slot:
    // episode 0, level 12 would land on the first level of episode 1. Builds with NDEBUG drop the
    // assert, so callers must keep to the ranges.
    assert(episode >= 0 && episode < kWordConnectEpisodes && level >= 0 &&
           level < kWordConnectLevelsPerEpisode && "episode 0…22, level 0…11");
    return levels[static_cast<size_t>(episode) * kWordConnectLevelsPerEpisode +
                  static_cast<size_t>(level)];
}

ContentResult<WordConnectLevels> parseWordConnectLevels(const qe::Value& root) {
    return parseContent<WordConnectLevels>(root, kFile, parse);
}

ContentResult<WordConnectLevels> loadWordConnectLevels() {
    return loadContentFile<WordConnectLevels>(kFile, parse);
}

}  // namespace qm
