#include "games/search/Generator.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "kit/globals.h"

namespace qm {

namespace {

constexpr point kSteps[kDirections] = {{-1, 0},  {1, 0},  {0, -1}, {0, 1},
                                       {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
constexpr int kLetters = 26;

bool inGrid(point p) {
    return p.row >= 0 && p.row < GRID_SIZE && p.column >= 0 && p.column < GRID_SIZE;
}

}  // namespace

bool Generator::traceToLog = false;

int wordsForGrid(int gridSize) {
    return gridSize >= kMaxGridWords ? kMaxGridWords : 6;
}

std::string refuseWords(const std::string* words, int count, int gridSize) {
    if (gridSize < kMinGridSize || gridSize > kMaxGridSize)
        return "grid size " + std::to_string(gridSize) + " is not 6 to 12";
    if (count > gridSize)
        return std::to_string(count) + " words do not fit in " + std::to_string(gridSize) + " rows";
    for (int w = 0; w < count; ++w) {
        const std::string& word = words[w];
        if (word.empty() || static_cast<int>(word.size()) > gridSize)
            return "word \"" + word + "\" does not fit a " + std::to_string(gridSize) + " x " +
                   std::to_string(gridSize) + " grid";
        for (char c : word)
            if (c < 'A' || c > 'Z') return "word \"" + word + "\" is not all capitals A-Z";
    }
    return {};
}

Generator::Generator() : emptyMark(kEmptyMark) {}

void Generator::trace(const std::string& line) const {
    if (traceToLog) qe::logInfo(line);
}

bool Generator::pzlGenerat() {
    const int count = wordsForGrid(GRID_SIZE);
    if (std::string refusal = refuseWords(pzl.data(), count, GRID_SIZE); !refusal.empty()) {
        qe::logError("Word Search generator: " + refusal);
        return false;
    }
    restarts_ = 0;
    while (!tryGenerate()) {
        trace("PZL RECREATE");
        ++restarts_;
    }
    for (int r = 0; r < GRID_SIZE; ++r)
        for (int c = 0; c < GRID_SIZE; ++c)
            if (grid[r][c] == emptyMark) grid[r][c] = GenerateRandomChar();
    std::string shown = "Generated Puzzle:";
    for (int r = 0; r < GRID_SIZE; ++r) {
        shown += '\n';
        for (int c = 0; c < GRID_SIZE; ++c) {
            puzzle[r][c] = grid[r][c];
            shown += puzzle[r][c];
            shown += ' ';
        }
    }
    trace("\nPuzzle fill:");
    trace(shown);
    return true;
}

bool Generator::tryGenerate() {
    trace("clear Puzzle:");
    for (int r = 0; r < GRID_SIZE; ++r)
        for (int c = 0; c < GRID_SIZE; ++c) grid[r][c] = emptyMark;
    wordCount = 0;
    failCount = 0;
    trace("word put in Puzzle:");
    for (const int count = wordsForGrid(GRID_SIZE); wordCount < count; ++wordCount) {
        if (!InsertWord(pzl[static_cast<size_t>(wordCount)].c_str())) return false;
        trace("PZL " + std::to_string(wordCount));
    }
    return true;
}

bool Generator::InsertWord(const char* word) {
    failCount = 0;
    point start;
    direction dir = 0;
    do {
        start.row = static_cast<int>(qe::lrand48() % GRID_SIZE);
        start.column = static_cast<int>(qe::lrand48() % GRID_SIZE);
        dir = static_cast<direction>(qe::lrand48() % kDirections);
    } while (CanInsert(word, start, dir) != 1);
    if (failCount >= kFailLimit) return false;
    point at = start;
    for (int i = 0; word[i] != '\0'; ++i) {
        grid[at.row][at.column] = word[i];
        px[wordCount][i] = at.row;
        py[wordCount][i] = at.column;
        at = ShiftPoint(at, dir);
    }
    return true;
}

int Generator::CanInsert(const char* word, point start, direction dir) {
    if (failCount > kFailLimit - 1) return 1;
    point at = start;
    for (int i = 0; word[i] != '\0'; ++i) {
        if (!inGrid(at)) return 0;
        if (grid[at.row][at.column] != emptyMark) {
            ++failCount;
            // At the limit the caller stops drawing and sees failCount.
            return failCount == kFailLimit ? 1 : 0;
        }
        at = ShiftPoint(at, dir);
    }
    return 1;
}

point Generator::ShiftPoint(point p, direction dir) {
    const point step = kSteps[dir];
    const point next{p.row + step.row, p.column + step.column};
    // One step past the edge is how a walk ends; further out is a caller's mistake.
    if (next.row < -1 || next.row > GRID_SIZE || next.column < -1 || next.column > GRID_SIZE)
        qe::logWarning("Out of Bounds");
    return next;
}

char Generator::GenerateRandomChar() {
    return static_cast<char>('A' + qe::lrand48() % kLetters);
}

}  // namespace qm
