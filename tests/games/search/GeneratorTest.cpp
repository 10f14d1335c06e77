/*
 * Checks how words are hidden in a letter grid, both by the rules a finished grid must meet and by
 * the exact random draws that lead to it. hide() puts the input into the globals GRID_SIZE and
 * pzl, pzlGenerat() then fills puzzle and writes each letter's row and column to px and py, and
 * the tests read both back. Because the grid depends on the order of the draws, tests that compare
 * grids seed the random source again right before each run. plainGrid is a second, simpler
 * placement that serves as the reference.
 */
#include "games/search/Generator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "kit/globals.h"

namespace qm {
namespace {

// The 36 letters are the six rows of a 6 x 6 grid one after another; the first, NEMOLE, holds MOLE
// from column 2. A change in the order or number of draws is likely to change this string.
constexpr const char* kPinnedGrid = "NEMOLEOOVRNLSWREOYILXGRNBUAIEXAJWTHW";

// Row step, then column step: up, down, left, right, then the four diagonals. The order matters
// because a drawn number from 0 to 7 is used as the index.
constexpr int kSteps[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

class GeneratorTest : public ::testing::Test {
  protected:
    // Size, words and positions are globals, so they are reset to keep one test from seeing
    // another's. The seed makes each run repeatable.
    void SetUp() override {
        resetGlobals();
        qe::seedRandomSources(1);
        qe::setLogSink([this](qe::LogLevel, const std::string& line) { log.push_back(line); });
    }
    // The sink holds a pointer to this fixture and must go before the fixture does. traceToLog is
    // static and would otherwise stay on for later tests.
    void TearDown() override {
        qe::resetLogSink();
        qe::resetRandomSources();
        Generator::traceToLog = false;
    }
    // Only as many entries of pzl are written as there are words; entries after them keep what
    // they had.
    void hide(int size, const std::vector<std::string>& words) {
        GRID_SIZE = size;
        for (size_t i = 0; i < words.size(); ++i) pzl[i] = words[i];
    }
    // Every straight run of the grid that reads `word`, as (row, column, direction).
    int occurrences(const Generator& g, const std::string& word) const {
        int found = 0;
        for (int r = 0; r < GRID_SIZE; ++r)
            for (int c = 0; c < GRID_SIZE; ++c)
                for (const auto& step : kSteps) {
                    // i counts the letters matched so far. It reaches the word's length only if
                    // the walk was not cut short by the edge or a wrong letter, and only then does
                    // the run count.
                    size_t i = 0;
                    for (int rr = r, cc = c; i < word.size(); ++i, rr += step[0], cc += step[1]) {
                        if (rr < 0 || rr >= GRID_SIZE || cc < 0 || cc >= GRID_SIZE ||
                            g.puzzle[rr][cc] != word[i])
                            break;
                    }
                    found += i == word.size();
                }
        // A one-letter word reads the same in every direction.
        return word.size() == 1 ? found / 8 : found;
    }
    // The cells px/py give word w: in the grid, each step one of the eight directions,
    // holding the word's letters, and used by no other word.
    void expectPlaced(const Generator& g, int count) {
        // Holds the index of the word on each cell, with -1 for none, so that a clash can name the
        // other word.
        std::vector<std::vector<int>> usedBy(GRID_SIZE, std::vector<int>(GRID_SIZE, -1));
        for (int w = 0; w < count; ++w) {
            const std::string& word = pzl[static_cast<size_t>(w)];
            int dr = 0, dc = 0;
            for (size_t i = 0; i < word.size(); ++i) {
                const int r = px[w][i], c = py[w][i];
                // A failed ASSERT leaves this method at once, before the cell is used as an index
                // into the grid.
                ASSERT_TRUE(r >= 0 && r < GRID_SIZE && c >= 0 && c < GRID_SIZE) << word;
                EXPECT_EQ(g.puzzle[r][c], word[i]) << word << " letter " << i;
                EXPECT_EQ(usedBy[r][c], -1) << word << " shares a cell with word " << usedBy[r][c];
                usedBy[r][c] = w;
                // The second letter fixes the direction; each later one must repeat the same step,
                // so a word that turns is caught.
                if (i == 1) {
                    dr = r - px[w][0];
                    dc = c - py[w][0];
                    EXPECT_TRUE(std::abs(dr) <= 1 && std::abs(dc) <= 1 && (dr || dc)) << word;
                } else if (i > 1) {
                    EXPECT_EQ(r - px[w][i - 1], dr) << word << " bends at letter " << i;
                    EXPECT_EQ(c - py[w][i - 1], dc) << word << " bends at letter " << i;
                }
            }
        }
    }
    std::vector<std::string> log;
};

TEST_F(GeneratorTest, HidesEveryWordOnceOnAStraightLineAndFillsTheRestWithCapitals) {
    struct Case {
        int size;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {6, {"OWL", "HERON", "MOLE", "BISON", "TIGER", "LYNX"}},
        {7, {"PLUM", "KIWI", "LEMON", "MANGO", "GUAVA", "PEACH"}},
        {8, {"CLIFF", "DELTA", "RAPIDS", "GORGE", "SUMMIT", "GLACIER"}},
        {9,
         {"ORCHID", "LILAC", "TULIP", "DAISY", "POPPY", "IRIS", "MAGNOLIA", "HYACINTH",
          "SNOWDROPS"}},
    };
    for (const Case& c : cases) {
        hide(c.size, c.words);
        Generator g;
        ASSERT_TRUE(g.pzlGenerat()) << c.size;
        expectPlaced(g, static_cast<int>(c.words.size()));
        // Unlike expectPlaced, this also finds a second copy that random filler and neighbouring
        // letters happen to spell.
        for (const std::string& w : c.words) EXPECT_EQ(occurrences(g, w), 1) << w;
        for (int r = 0; r < c.size; ++r)
            for (int col = 0; col < c.size; ++col)
                EXPECT_TRUE(g.puzzle[r][col] >= 'A' && g.puzzle[r][col] <= 'Z')
                    << c.size << " x " << c.size << " cell " << r << "," << col;
    }
}

TEST_F(GeneratorTest, AWordAsLongAsTheGridRunsEdgeToEdge) {
    // Six words of six letters fill a 6 x 6 grid: each needs a whole row or column.
    hide(6, {"BADGER", "FALCON", "MARTEN", "TOUCAN", "JACKAL", "WALRUS"});
    Generator g;
    // A word along a row and one down a column would need the same cell, so the six must all lie
    // parallel. A first pair that crosses leaves no solution except to start again.
    ASSERT_TRUE(g.pzlGenerat());
    expectPlaced(g, 6);
    for (int w = 0; w < 6; ++w) {
        const int ends[2][2] = {{px[w][0], py[w][0]}, {px[w][5], py[w][5]}};
        for (const auto& end : ends)
            EXPECT_TRUE(end[0] == 0 || end[0] == 5 || end[1] == 0 || end[1] == 5)
                << pzl[static_cast<size_t>(w)] << " does not reach an edge";
    }
}

TEST_F(GeneratorTest, StartsAgainFromAnEmptyGridAtADeadEndAndStillPlacesEveryWord) {
    // Thirty of 36 cells: the last words often find no free line among the first ones.
    hide(6, {"HERON", "BISON", "TIGER", "RAVEN", "OTTER", "EAGLE"});
    int restarted = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        qe::seedRandomSources(seed);
        Generator g;
        ASSERT_TRUE(g.pzlGenerat()) << seed;
        expectPlaced(g, 6);
        for (int w = 0; w < 6; ++w) EXPECT_EQ(occurrences(g, pzl[static_cast<size_t>(w)]), 1);
        restarted += g.restarts() > 0;
    }
    // Guards the test itself: if no seed needed a restart, the checks above would say nothing
    // about it.
    EXPECT_GT(restarted, 0) << "no seed reached a dead end: the restart went untried";
}

TEST_F(GeneratorTest, FollowsTheLrand48StreamThreeDrawsAnAttempt) {
    // The first word on an empty grid goes where the first attempt that stays inside it
    // points: row, column and direction, in that order.
    hide(7, {"PEACH", "PLUM", "KIWI", "LIME", "FIG", "DATE"});
    // The loop below makes the same draws the generator is expected to make, and so works out in
    // advance where PEACH must go.
    qe::seedRandomSources(42);
    int row = 0, column = 0, dir = 0;
    for (;;) {
        row = static_cast<int>(qe::lrand48() % 7);
        column = static_cast<int>(qe::lrand48() % 7);
        dir = static_cast<int>(qe::lrand48() % 8);
        // PEACH has five letters, so its last lies four steps from its first. The line is straight
        // and starts inside, so checking the end is enough: going up from row 2 ends at -2 and is
        // refused, from row 5 it ends at 1.
        const int endRow = row + kSteps[dir][0] * 4, endColumn = column + kSteps[dir][1] * 4;
        if (endRow >= 0 && endRow < 7 && endColumn >= 0 && endColumn < 7) break;
    }
    // Takes the stream back to its start, so that the generator sees the draws the loop has
    // already used.
    qe::seedRandomSources(42);
    Generator g;
    ASSERT_TRUE(g.pzlGenerat());
    EXPECT_EQ(px[0][0], row);
    EXPECT_EQ(py[0][0], column);
    EXPECT_EQ(px[0][1] - px[0][0], kSteps[dir][0]);
    EXPECT_EQ(py[0][1] - py[0][0], kSteps[dir][1]);
}

// The placement as written plainly: every attempt three lrand48 draws and a walk along
// the word, 5000 blocked walks start the grid again.
std::string plainGrid(int size, const std::vector<std::string>& words) {
    // Twelve is the largest grid size the generator accepts. A '*' marks a free cell.
    char cells[12][12];
    for (;;) {
        for (int r = 0; r < size; ++r)
            for (int c = 0; c < size; ++c) cells[r][c] = '*';
        bool restart = false;
        for (const std::string& word : words) {
            int fails = 0;
            for (;;) {
                // The three draws are separate statements because their order is part of the
                // result.
                const int r = static_cast<int>(qe::lrand48() % size);
                const int c = static_cast<int>(qe::lrand48() % size);
                const int d = static_cast<int>(qe::lrand48() % 8);
                // Only a walk that meets a taken cell counts as blocked; one that leaves the grid
                // is retried without being counted. Whichever comes first along the word decides.
                bool fits = true, blocked = false;
                for (size_t i = 0; i < word.size() && fits; ++i) {
                    const int rr = r + kSteps[d][0] * static_cast<int>(i);
                    const int cc = c + kSteps[d][1] * static_cast<int>(i);
                    if (rr < 0 || rr >= size || cc < 0 || cc >= size)
                        fits = false;
                    else if (cells[rr][cc] != '*')
                        fits = false, blocked = true;
                }
                if (blocked && ++fails == Generator::kFailLimit) break;
                if (!fits) continue;
                // Letters are written only after the whole walk has succeeded, so a failed attempt
                // leaves nothing behind.
                for (size_t i = 0; i < word.size(); ++i)
                    cells[r + kSteps[d][0] * static_cast<int>(i)]
                         [c + kSteps[d][1] * static_cast<int>(i)] = word[i];
                break;
            }
            // Tells the two ways out of the loop apart: a placed word always has fewer fails than
            // the limit.
            if (fails == Generator::kFailLimit) {
                restart = true;
                break;
            }
        }
        // A restart clears the cells but not the random source, so the next try goes on with the
        // following draws.
        if (!restart) break;
    }
    std::string grid;
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) {
            // Filler is drawn once per free cell, row by row, after the last word is placed.
            // Thirty letters on 36 cells leave six such draws.
            if (cells[r][c] == '*') cells[r][c] = static_cast<char>('A' + qe::lrand48() % 26);
            grid += cells[r][c];
        }
    return grid;
}

TEST_F(GeneratorTest, GivesTheGridOfThePlainPlacementForEverySeed) {
    const std::vector<std::string> sets[] = {
        {"HERON", "BISON", "TIGER", "RAVEN", "OTTER", "EAGLE"},
        {"PLUM", "KIWI", "LEMON", "MANGO", "GUAVA", "PEACH"},
        {"CLIFF", "DELTA", "RAPIDS", "GORGE", "SUMMIT", "GLACIER"},
        {"ORCHID", "LILAC", "TULIP", "DAISY", "POPPY", "IRIS", "MAGNOLIA", "HYACINTH", "SNOWDROPS"},
    };
    for (int size = 6; size <= 9; ++size) {
        const std::vector<std::string>& words = sets[size - 6];
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            qe::seedRandomSources(seed);
            const std::string expected = plainGrid(size, words);
            hide(size, words);
            qe::seedRandomSources(seed);
            Generator g;
            ASSERT_TRUE(g.pzlGenerat());
            std::string grid;
            // The row is added by length, so only the cells in use are compared.
            for (int r = 0; r < size; ++r) grid.append(g.puzzle[r], static_cast<size_t>(size));
            ASSERT_EQ(grid, expected) << size << " x " << size << ", seed " << seed;
        }
    }
}

TEST_F(GeneratorTest, TheSameSeedGivesThePinnedGrid) {
    hide(6, {"OWL", "HERON", "MOLE", "BISON", "TIGER", "LYNX"});
    qe::seedRandomSources(2027);
    Generator g;
    ASSERT_TRUE(g.pzlGenerat());
    std::string grid;
    for (int r = 0; r < 6; ++r) grid.append(g.puzzle[r], 6);
    EXPECT_EQ(grid, kPinnedGrid) << "actual: " << grid;
}

TEST_F(GeneratorTest, RefusesWhatCouldNeverFitBeforeDrawingAnything) {
    struct Case {
        int size;
        std::vector<std::string> words;
        const char* logged;
    };
    // Each case breaks one rule: a word of eight letters on six cells, an empty word, and a size
    // below 6. In the last one the longest words have five letters and would fit, so the size
    // alone is refused.
    const Case cases[] = {
        {6,
         {"OWL", "HERON", "ELEPHANT", "BISON", "TIGER", "LYNX"},
         "Word Search generator: word \"ELEPHANT\" does not fit a 6 x 6 grid"},
        {7,
         {"OWL", "", "MOLE", "BISON", "TIGER", "LYNX"},
         "Word Search generator: word \"\" does not fit a 7 x 7 grid"},
        {5,
         {"OWL", "HERON", "MOLE", "BISON", "TIGER", "LYNX"},
         "Word Search generator: grid size 5 is not 6 to 12"},
    };
    for (const Case& c : cases) {
        log.clear();
        hide(c.size, c.words);
        // A marker that no placement could write, since rows on these grids go up to 6 at most. If
        // it is still there, the refusal came before the positions were touched.
        px[0][0] = 11;
        Generator g;
        EXPECT_FALSE(g.pzlGenerat()) << c.logged;
        EXPECT_EQ(log, std::vector<std::string>{c.logged});
        EXPECT_EQ(px[0][0], 11) << "positions written for a refused set";
    }
}

TEST_F(GeneratorTest, WritesItsTraceToTheLogOnlyWhenAsked) {
    hide(6, {"OWL", "HERON", "MOLE", "BISON", "TIGER", "LYNX"});
    Generator quiet;
    ASSERT_TRUE(quiet.pzlGenerat());
    EXPECT_TRUE(log.empty());
    Generator::traceToLog = true;
    Generator traced;
    ASSERT_TRUE(traced.pzlGenerat());
    // Must stop the test when the log is empty, because front() and back() need at least one line.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "clear Puzzle:");
    EXPECT_EQ(log.back().rfind("Generated Puzzle:", 0), 0u) << log.back();
}

}  // namespace
}  // namespace qm
