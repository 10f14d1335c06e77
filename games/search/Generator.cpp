/*
 * Builds a word search grid by drawing random placements until every word lies on free cells.
 * pzlGenerat checks the words, takes the random stream, repeats tryGenerate until one run
 * succeeds, then fills the blanks and copies the grid out. For each word InsertWord tries a few
 * draws through CanInsert, and if those fail it classifies every placement once and goes on
 * drawing against that table. The steps share grid, wordCount and failCount, and both GRID_SIZE
 * and pzl must be set beforehand and stay unchanged during a run.
 */
#include "games/search/Generator.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "kit/globals.h"

namespace qm {

namespace {

// Indexed by direction, so the order must match the numbering given at that type. Each entry is a
// row step followed by a column step.
constexpr point kSteps[kDirections] = {{-1, 0},  {1, 0},  {0, -1}, {0, 1},
                                       {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
constexpr int kLetters = 26;
// Attempts of one word before its placements are classified once for all.
constexpr int kAttemptsBeforeTable = 16;

// Gives 2^64 / divisor rounded up, the factor that modulo needs. The divisor must not be 0.
constexpr uint64_t inverseOf(uint32_t divisor) {
    return UINT64_MAX / divisor + 1;
}
constexpr uint64_t kLetterInverse = inverseOf(kLetters);

// Where a placement's outcome sits in Generator::fits_.
size_t placement(int row, int column, int dir) {
    // Row 2, column 3, direction 5 gives (2 * 12 + 3) * 8 + 5 = 221. The stride is the largest
    // grid size, so the layout is the same for every GRID_SIZE and the last index is 1151.
    return (static_cast<size_t>(row) * kMaxGridSize + static_cast<size_t>(column)) * kDirections +
           static_cast<size_t>(dir);
}

// value mod divisor for a 32-bit value, by multiplying with inverseOf(divisor).
inline uint32_t modulo(uint64_t inverse, uint32_t divisor, uint32_t value) {
    // The product wraps at 64 bits on purpose: the quotient drops out and the fraction of value /
    // divisor stays. Multiplying that by the divisor leaves the remainder in the upper half. For
    // 27 and 26 the fraction is about 1/26, and the result is 1.
    const uint64_t low = inverse * value;
    return static_cast<uint32_t>((static_cast<unsigned __int128>(low) * divisor) >> 64);
}

bool inGrid(point p) {
    return p.row >= 0 && p.row < GRID_SIZE && p.column >= 0 && p.column < GRID_SIZE;
}

}  // namespace

bool Generator::traceToLog = false;

int wordsForGrid(int gridSize) {
    // Sizes 10 to 12 also get nine words. Neither count exceeds the number of rows for a size that
    // refuseWords accepts.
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
        // Besides fixing the alphabet, this keeps the empty mark '*' out of the words; a cell
        // holding it would read as free.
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
    // Must come before the loop below, which has no limit of its own and would not end for a word
    // longer than the grid.
    if (std::string refusal = refuseWords(pzl.data(), count, GRID_SIZE); !refusal.empty()) {
        qe::logError("Word Search generator: " + refusal);
        return false;
    }
    restarts_ = 0;
    // Held until the last blank is filled. While it is set nextDraw reads from it, and InsertWord
    // may switch to the table.
    stream_.emplace();
    gridInverse_ = inverseOf(static_cast<uint32_t>(GRID_SIZE));
    while (!tryGenerate()) {
        trace("PZL RECREATE");
        ++restarts_;
    }
    // Runs after the last word is placed, since a filled cell no longer counts as empty.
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
    stream_.reset();
    trace("\nPuzzle fill:");
    trace(shown);
    return true;
}

// Makes one run over the whole grid. On false the grid is left partly filled, and the next call
// wipes it.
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

// The order row, column, direction matters: drawByTable reads its three values the same way, so
// changing over to the table keeps the sequence of placements.
void Generator::drawPlacement(point& start, direction& dir) {
    const auto size = static_cast<uint32_t>(GRID_SIZE);
    start.row = static_cast<int>(draw(gridInverse_, size));
    start.column = static_cast<int>(draw(gridInverse_, size));
    // A power of two: the remainder is the low bits.
    dir = static_cast<direction>(nextDraw() & (kDirections - 1));
}

bool Generator::InsertWord(const char* word) {
    // The limit counts per word, so failures of the word before must not carry over.
    failCount = 0;
    point start;
    direction dir = 0;
    bool placed = false;
    // Outside pzlGenerat (no stream taken) every attempt goes through CanInsert.
    for (int attempt = 0; (attempt < kAttemptsBeforeTable || !stream_) && !placed; ++attempt) {
        drawPlacement(start, dir);
        // A 1 from CanInsert can also mean that the limit was reached, so placed says only that
        // drawing stops; the failCount test below tells the two apart.
        placed = CanInsert(word, start, dir) == 1;
    }
    if (!placed) {
        // NOTE: the same draws and the same outcomes as CanInsert on this grid, which stays
        // as it is until the word is placed.
        classifyAll(static_cast<int>(std::strlen(word)));
        // The size is a template argument and has to be known when compiling. The default can
        // stand for 12 because refuseWords lets only 6 to 12 through.
        switch (GRID_SIZE) {
            case 6:
                drawByTable<6>(start, dir);
                break;
            case 7:
                drawByTable<7>(start, dir);
                break;
            case 8:
                drawByTable<8>(start, dir);
                break;
            case 9:
                drawByTable<9>(start, dir);
                break;
            case 10:
                drawByTable<10>(start, dir);
                break;
            case 11:
                drawByTable<11>(start, dir);
                break;
            default:
                drawByTable<12>(start, dir);
                break;
        }
    }
    if (failCount >= kFailLimit) return false;
    // Letters are written only now, so a word that failed leaves nothing in the grid.
    point at = start;
    for (int i = 0; word[i] != '\0'; ++i) {
        grid[at.row][at.column] = word[i];
        px[wordCount][i] = at.row;
        py[wordCount][i] = at.column;
        at = ShiftPoint(at, dir);
    }
    return true;
}

template <int Size>
void Generator::drawByTable(point& start, direction& dir) {
    // The grid size as a constant: the remainders compile to multiplications.
    for (;;) {
        long v[3];
        stream_->peek(v);
        stream_->skip(3);
        // The draws are never negative and fit 32 bits, so this plain remainder equals the one
        // drawPlacement gets through modulo.
        start.row = static_cast<int>(static_cast<uint32_t>(v[0]) % Size);
        start.column = static_cast<int>(static_cast<uint32_t>(v[1]) % Size);
        dir = static_cast<direction>(v[2] & (kDirections - 1));
        const Fit fit = fits_[placement(start.row, start.column, dir)];
        // Without a branch on the outcome, which is as good as random.
        failCount += fit == Fit::Blocked;
        // Equality is enough, as failCount starts below the limit and grows by at most 1 per
        // round. The single | evaluates both sides without a jump.
        if ((fit == Fit::Fits) | (failCount == kFailLimit)) return;
    }
}

// Finds the free run from each cell by adding 1 to its neighbour's run. Take a four-letter word
// going right in a row of six. In an empty row, column 3 has a run of 3 that ends at the edge:
// OutOfGrid. With a letter in column 5, column 2 has a run of 3 that ends at it: Blocked, while
// column 1 has 4 and fits.
void Generator::classifyAll(int length) {
    const int size = GRID_SIZE;
    for (int d = 0; d < kDirections; ++d) {
        const int dr = kSteps[d].row, dc = kSteps[d].column;
        // Empty cells in a row from each cell along d, and whether that run ends at a letter
        // (else at the edge): the next cell along d is always done first.
        int run[kMaxGridSize + 1][kMaxGridSize + 1] = {};
        bool atLetter[kMaxGridSize + 1][kMaxGridSize + 1] = {};
        for (int i = 0; i < size; ++i) {
            // Walks against the step, so that run[nr][nc] is ready when it is read. For a downward
            // direction that means from the bottom row up.
            const int r = dr > 0 ? size - 1 - i : i;
            for (int j = 0; j < size; ++j) {
                const int c = dc > 0 ? size - 1 - j : j;
                Fit& fit = fits_[placement(r, c, d)];
                if (grid[r][c] != emptyMark) {
                    run[r][c] = 0;
                    atLetter[r][c] = true;
                    fit = Fit::Blocked;
                    continue;
                }
                const int nr = r + dr, nc = c + dc;
                if (nr < 0 || nr >= size || nc < 0 || nc >= size) {
                    run[r][c] = 1;
                    atLetter[r][c] = false;
                } else {
                    run[r][c] = 1 + run[nr][nc];
                    atLetter[r][c] = atLetter[nr][nc];
                }
                fit = run[r][c] >= length ? Fit::Fits
                      : atLetter[r][c]    ? Fit::Blocked
                                          : Fit::OutOfGrid;
            }
        }
    }
}

// Whichever obstacle comes first along the walk decides the outcome. Letters are not compared, so
// words cannot cross even where they share one. The bounds test must precede the read of grid.
Generator::Fit Generator::classify(const char* word, point start, direction dir) {
    point at = start;
    for (int i = 0; word[i] != '\0'; ++i) {
        if (!inGrid(at)) return Fit::OutOfGrid;
        if (grid[at.row][at.column] != emptyMark) return Fit::Blocked;
        at = ShiftPoint(at, dir);
    }
    return Fit::Fits;
}

// Returns 1 to stop drawing and 0 to draw again. Leaving the grid costs nothing; hitting a letter
// counts towards the limit.
int Generator::CanInsert(const char* word, point start, direction dir) {
    if (failCount > kFailLimit - 1) return 1;
    switch (classify(word, start, dir)) {
        case Fit::OutOfGrid:
            return 0;
        case Fit::Blocked:
            ++failCount;
            // At the limit the caller stops drawing and sees failCount.
            return failCount == kFailLimit ? 1 : 0;
        case Fit::Fits:
            return 1;
    }
    return 0;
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
    return static_cast<char>('A' + draw(kLetterInverse, kLetters));
}

// Outside a generation there is no stream, and the draw comes straight from lrand48.
uint32_t Generator::nextDraw() {
    return static_cast<uint32_t>(stream_ ? stream_->next() : qe::lrand48());
}

uint32_t Generator::draw(uint64_t inverse, uint32_t divisor) {
    return modulo(inverse, divisor, nextDraw());
}

}  // namespace qm
