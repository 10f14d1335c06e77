#pragma once

#include <span>
#include <string>
#include <vector>

#include "games/wheel/CrossLayouts.h"
#include "kit/ContentFile.h"

namespace qm {

inline constexpr int kCrossWordMaxWordLength = 14;

// One level of "CrossWordData.plist": key "lvl_<index + 1>".
struct CrossWordLevel {
    std::string option;              // wheel letters, as stored ("Option")
    std::vector<std::string> words;  // "Word/Word_0" …, word k placed by layout word k
};

struct CrossWordLevels {
    std::vector<CrossWordLevel> levels;  // by level index 0 … 370
};

// Checks every level against the screen's limits and against its layout entry: all 371
// keys, words numbered from 0 without gaps, 1 … 14 words of 1 … 14 letters spelled from a
// 3 … 7 letter wheel in its case, as many words as the layout places, every word inside
// its grid and every shared cell holding one letter. `layouts` defaults to the built-in
// table; tests pass their own.
ContentResult<CrossWordLevels> parseCrossWordLevels(
    const qe::Value& root, std::span<const CrossLayout> layouts = kCrossLayouts);
// Reads "CrossWordData.plist" through FileUtils; logs one line on failure.
ContentResult<CrossWordLevels> loadCrossWordLevels();

// The "lvl_<index + 1>" key of a level index.
std::string crossWordLevelKey(int levelIndex);
// One level for the play screen, checked as above on its own against its layout entry, so
// that one bad level leaves the others playable. The file is read once and kept. A level
// that is missing, bad or without a layout entry logs one line naming its key and returns
// no value.
ContentResult<CrossWordLevel> loadCrossWordLevel(int levelIndex);

// Why the words of level `levelIndex` do not fit `layout`: `word` is the word at fault
// (-1 for the word count), `reason` is empty when they fit.
struct CrossLayoutProblem {
    int word = -1;
    std::string reason;
};
CrossLayoutProblem crossLayoutProblem(int levelIndex, const std::vector<std::string>& words,
                                      const CrossLayout& layout);

}  // namespace qm
