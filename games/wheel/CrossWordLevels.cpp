/*
 * Turns the crossword plist into checked CrossWordLevel values, each paired with the layout entry
 * of the same index. Loading the whole file and loading a single level both go through parseLevel,
 * so a level meets the same rules either way. That function checks the wheel letters first, then
 * the words against the wheel, and last the placed words against the grid, each step relying on
 * the ones before it. Checks stop at the first problem and report it under the path of the entry
 * at fault.
 */
#include "games/wheel/CrossWordLevels.h"

#include <array>

#include "games/wheel/WheelSpelling.h"

namespace qm {

namespace {

constexpr const char* kFile = "CrossWordData.plist";

std::string cellName(int row, int column) {
    return "(" + std::to_string(row) + ", " + std::to_string(column) + ")";
}

// Fills `level` step by step, so after a false return it may hold only part of the data. `index`
// picks the grid width in the layout check, while `path` only serves the error messages.
bool parseLevel(int index, const qe::ValueMap& entry, const std::string& path,
                const CrossLayout& layout, ContentCheck& check, CrossWordLevel& level) {
    const std::string* option = check.string(entry, "Option", path);
    if (!option) return false;
    // The wheel has to pass before any word is looked at, because spellingProblem below judges
    // each word against level.option.
    if (auto problem = wheelProblem(*option); !problem.empty()) {
        return check.fail(joinPath(path, "Option"), problem);
    }
    level.option = *option;
    const qe::ValueMap* words = check.child(entry, "Word", path);
    if (!words) return false;
    const std::string wordsPath = joinPath(path, "Word");
    if (words->empty() || words->size() > static_cast<size_t>(kCrossMaxPlacedWords)) {
        return check.fail(wordsPath, std::to_string(words->size()) + " words, not 1 to " +
                                         std::to_string(kCrossMaxPlacedWords));
    }
    // Numbering starts at 0 and allows no gaps, so words[k] is the word stored as "Word_k". The
    // paths built below and the layout's word k both depend on that match.
    if (!check.numberedStrings(*words, "Word_", 0, wordsPath, level.words)) return false;
    for (size_t k = 0; k < level.words.size(); ++k) {
        const std::string& w = level.words[k];
        const std::string at = joinPath(wordsPath, "Word_" + std::to_string(k));
        if (w.empty() || w.size() > static_cast<size_t>(kCrossWordMaxWordLength)) {
            return check.fail(at, "\"" + w + "\" is not 1 to 14 letters long");
        }
        if (auto problem = spellingProblem(level.option, w); !problem.empty()) {
            return check.fail(at, problem);
        }
    }
    if (auto problem = crossLayoutProblem(index, level.words, layout); !problem.reason.empty()) {
        // A count mismatch belongs to no single word (-1), so it is reported on the "Word"
        // dictionary itself.
        return check.fail(problem.word < 0
                              ? wordsPath
                              : joinPath(wordsPath, "Word_" + std::to_string(problem.word)),
                          problem.reason);
    }
    return true;
}

}  // namespace

// Writes the words into an empty grid one letter at a time and stops at the first letter that does
// not fit. A four-letter Down word placed at row 2, column 5 takes (2, 5), (3, 5), (4, 5) and (5,
// 5).
CrossLayoutProblem crossLayoutProblem(int levelIndex, const std::vector<std::string>& words,
                                      const CrossLayout& layout) {
    const int n = static_cast<int>(words.size());
    // Must come first: the loop below reads layout.words[k] for every k below n, and equal counts
    // keep it to the words the layout places.
    if (layout.wordCount != n) {
        return {-1, std::to_string(n) + " words, but the layout places " +
                        std::to_string(layout.wordCount)};
    }
    // The array has the width of the wide grid, but letters are held to the column count of this
    // level.
    const int columns = crossGridColumnsFor(levelIndex);
    struct Cell {
        char letter = 0;
        int word = -1;
    };
    std::array<std::array<Cell, kCrossWideGridColumns>, kCrossGridRows> grid{};
    for (int k = 0; k < n; ++k) {
        const CrossWordPlace& p = layout.words[static_cast<size_t>(k)];
        const bool down = p.direction == CrossDirection::Down;
        for (int i = 0; i < static_cast<int>(words[k].size()); ++i) {
            const int r = p.row + (down ? i : 0);
            const int c = p.column + (down ? 0 : i);
            // Tested before the cell is touched, since a negative row or column would turn into a
            // huge index in the casts below.
            if (r < 0 || c < 0 || r >= kCrossGridRows || c >= columns) {
                return {k, "letter " + std::to_string(i + 1) + " falls outside the " +
                               std::to_string(kCrossGridRows) + " x " + std::to_string(columns) +
                               " grid at " + cellName(r, c)};
            }
            Cell& cell = grid[static_cast<size_t>(r)][static_cast<size_t>(c)];
            // Words may cross only on the same letter, compared with case. If Word_0 is CAT
            // running across from (0, 0), a Down word starting at (0, 1) has to begin with A.
            if (cell.word != -1 && cell.letter != words[k][i]) {
                return {k, "has '" + std::string(1, words[k][i]) + "' at " + cellName(r, c) +
                               " where Word_" + std::to_string(cell.word) + " has '" +
                               std::string(1, cell.letter) + "'"};
            }
            cell = {words[k][i], k};
        }
    }
    return {};
}

namespace {

bool parseLevels(const qe::Value& root, std::span<const CrossLayout> layouts, ContentCheck& check,
                 CrossWordLevels& out) {
    const qe::ValueMap* levels = check.dictionary(root, "");
    if (!levels) return false;
    // Equal counts, together with the lookup of every key from lvl_1 up, also rule out stray keys
    // in the file.
    if (levels->size() != layouts.size()) {
        return check.fail("", std::to_string(levels->size()) + " levels, expected " +
                                  std::to_string(layouts.size()));
    }
    out.levels.resize(layouts.size());
    for (size_t i = 0; i < layouts.size(); ++i) {
        const std::string key = crossWordLevelKey(static_cast<int>(i));
        const qe::ValueMap* entry = check.child(*levels, key, "");
        if (!entry ||
            !parseLevel(static_cast<int>(i), *entry, key, layouts[i], check, out.levels[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

ContentResult<CrossWordLevels> parseCrossWordLevels(const qe::Value& root,
                                                    std::span<const CrossLayout> layouts) {
    // The span is copied into the lambda but not the layouts it views, so the caller's table has
    // to stay alive during the parse.
    return parseContent<CrossWordLevels>(
        root, kFile, [layouts](const qe::Value& r, ContentCheck& check, CrossWordLevels& out) {
            return parseLevels(r, layouts, check, out);
        });
}

std::string crossWordLevelKey(int levelIndex) {
    return "lvl_" + std::to_string(levelIndex + 1);
}

ContentResult<CrossWordLevel> loadCrossWordLevel(int levelIndex) {
    const std::string key = crossWordLevelKey(levelIndex);
    const CrossLayout* layout = crossLayoutFor(levelIndex);
    // This failure comes before loadContentEntry is reached, so the error is filled in and logged
    // here.
    if (!layout) {
        ContentResult<CrossWordLevel> none;
        none.error = {kFile, key, "no layout for this level"};
        logContentError(none.error);
        return none;
    }
    return loadContentEntry<CrossWordLevel>(
        kFile, key,
        [&key, levelIndex, layout](const qe::ValueMap& entry, ContentCheck& check,
                                   CrossWordLevel& out) {
            return parseLevel(levelIndex, entry, key, *layout, check, out);
        });
}

ContentResult<CrossWordLevels> loadCrossWordLevels() {
    return loadContentFile<CrossWordLevels>(
        kFile, [](const qe::Value& r, ContentCheck& check, CrossWordLevels& out) {
            return parseLevels(r, kCrossLayouts, check, out);
        });
}

}  // namespace qm
