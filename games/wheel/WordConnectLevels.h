#pragma once

#include <string>
#include <vector>

#include "kit/ContentFile.h"

namespace qm {

inline constexpr int kWordConnectEpisodes = 23;
inline constexpr int kWordConnectLevelsPerEpisode = 12;
// Limits of the play screen: rows of answer boxes, boxes per row, bonus labels.
inline constexpr int kWordConnectMaxAnswers = 10;
inline constexpr int kWordConnectMaxAnswerLength = 9;
inline constexpr int kWordConnectMaxBonusWords = 30;

// One level of "Word_Data.plist": key "Word_<episode>_<level>", both 1-based.
struct WordConnectLevel {
    std::string option;                   // wheel letters, as stored ("Option")
    std::vector<std::string> answers;     // "Word/Word_1" …, in key order
    std::vector<std::string> bonusWords;  // "Extra/Extra_1" …, may be empty
};

struct WordConnectLevels {
    std::vector<WordConnectLevel> levels;  // episode-major: episode e, level l at e * 12 + l

    // Episode and level are 0-based (`whichLevel`, `whichSubLevel`).
    const WordConnectLevel& level(int episode, int level) const;
};

// Checks every level against the screen's limits: all 23 × 12 keys present, answers and
// bonus words numbered from 1 without gaps, 1 … 10 answers of 1 … 9 letters, at most 30
// bonus words, a 3 … 7 letter wheel, every word spelled from the wheel in its case.
ContentResult<WordConnectLevels> parseWordConnectLevels(const qe::Value& root);
// Reads "Word_Data.plist" through FileUtils; logs one line on failure.
ContentResult<WordConnectLevels> loadWordConnectLevels();

// The "Word_<episode + 1>_<level + 1>" key of a level (0-based arguments).
std::string wordConnectLevelKey(int episode, int level);
// One level for the screens, checked as above on its own, so that one bad level leaves
// the others playable. The file is read once and kept (read again when it changes on
// disk). A missing or bad level logs one line naming its key and returns no value:
// "Word_Data.plist: Word_3_5/Word/Word_2: letter 'Q' is not on the wheel \"TEARS\"".
ContentResult<WordConnectLevel> loadWordConnectLevel(int episode, int level);

}  // namespace qm
