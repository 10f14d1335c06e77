#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Random.h"

namespace qm {

// A cell of the grid: row 0 at the top, column 0 at the left.
struct point {  // NOLINT(readability-identifier-naming): the game's own name
    int row = 0;
    int column = 0;
};
// One step of a word's line: 0 up, 1 down, 2 left, 3 right, 4 up-left, 5 up-right,
// 6 down-left, 7 down-right.
using direction = int;  // NOLINT(readability-identifier-naming)
inline constexpr int kDirections = 8;

inline constexpr int kMaxGridSize = 12;  // the arrays of pzl, px, py
inline constexpr int kMinGridSize = 6;
inline constexpr int kMaxGridWords = 9;

// Words hidden in a grid of `gridSize`: 9 in a 9 x 9 grid, 6 in the smaller ones.
int wordsForGrid(int gridSize);

// Why a word set cannot be hidden: empty when it can. Every word of at most `gridSize`
// capitals and no more words than rows always fit (one word per row), so a set that
// passes never makes the generator search forever.
std::string refuseWords(const std::string* words, int count, int gridSize);

// Hides the first wordsForGrid(GRID_SIZE) words of `pzl` in a GRID_SIZE x GRID_SIZE grid,
// each on a straight line in one of the eight directions, no two sharing a cell, and fills
// the rest with random capitals. Placement and filling draw from lrand48: three draws per
// attempt (row, column, direction). After 5000 attempts of one word that hit occupied
// cells, the whole grid starts again from empty.
class Generator {
  public:
    static constexpr int kFailLimit = 5000;
    static constexpr char kEmptyMark = '*';

    Generator();

    // False (one log line naming the word) when the words cannot be hidden; `puzzle`, `px`
    // and `py` are then left alone. On true `puzzle` holds the grid, px/py the letter cells.
    bool pzlGenerat();
    // Places `word` as word number `wordCount`; false when this run has to start again.
    bool InsertWord(const char* word);
    int CanInsert(const char* word, point start, direction dir);
    point ShiftPoint(point p, direction dir);
    char GenerateRandomChar();

    // Whole-grid restarts of the last pzlGenerat.
    int restarts() const { return restarts_; }
    // The diagnostic lines (cleared grid, each placed word, restarts, the finished grid)
    // go to the log when this is set; off by default.
    static bool traceToLog;

    char grid[kMaxGridSize][kMaxGridSize] = {};
    char puzzle[kMaxGridSize][kMaxGridSize] = {};
    char emptyMark;
    int wordCount = 0;
    int failCount = 0;

  private:
    bool tryGenerate();
    void trace(const std::string& line) const;
    // lrand48 mod the grid size (or 8, 26): the draws are 31 bits, so 32-bit arithmetic
    // with a precomputed inverse gives the exact remainder without a division.
    uint32_t draw(uint64_t inverse, uint32_t divisor);
    uint32_t nextDraw();
    // What CanInsert finds for a placement, without counting a failure.
    enum class Fit : uint8_t { OutOfGrid, Blocked, Fits };
    Fit classify(const char* word, point start, direction dir);
    // Draws placements until the table says one fits or the fail limit is reached.
    template <int Size>
    void drawByTable(point& start, direction& dir);
    // classify() of every placement of a word of `length` letters, into fits_.
    void classifyAll(int length);
    void drawPlacement(point& start, direction& dir);

    int restarts_ = 0;
    // The lrand48 stream while a generation runs.
    std::optional<qe::Lrand48Run> stream_;
    uint64_t gridInverse_ = 0;
    // A word that takes long to place: every placement classified once on the grid as it
    // stands, so each further attempt is three draws and a look-up.
    std::array<Fit, kMaxGridSize * kMaxGridSize * kDirections> fits_{};
};

}  // namespace qm
