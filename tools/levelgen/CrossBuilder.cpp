#include "CrossBuilder.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "Letters.h"
#include "Random.h"
#include "WheelShuffle.h"

namespace levelgen {

namespace {

constexpr int kCommonSize = 35;    // SCOWL size level of the words a level may use
constexpr int kEverydaySize = 20;  // tried first, so levels use the plainest words they can
// The storage size of a Board; a level's shape may be smaller but must not exceed it.
constexpr int kRows = 7;
constexpr int kMaxColumns = 13;

// Layouts the levels must keep exactly: (index, per word: down?, start row, start column).
struct FixedLayout {
    int index;
    std::vector<CrossPlacement> words;
};
// Words are listed across first, then down, in the order sortWords produces, because filled
// layouts are stored without sorting. crossWordTarget reads the last entry by its position, so
// adding or moving entries means checking it.
const FixedLayout kFixedLayouts[] = {
    {0, {{false, 3, 2}, {true, 2, 2}, {true, 3, 4}}},
    {1, {{false, 2, 2}, {true, 2, 2}, {true, 1, 4}}},
    {2, {{false, 2, 3}, {false, 4, 1}, {true, 2, 3}}},
    {100,
     {{false, 0, 4},
      {false, 4, 3},
      {false, 2, 5},
      {true, 2, 3},
      {true, 0, 5},
      {true, 2, 6},
      {true, 0, 8}}},
    {370,
     {{false, 1, 1},
      {false, 2, 8},
      {false, 3, 4},
      {false, 5, 6},
      {false, 6, 2},
      {true, 0, 2},
      {true, 1, 4},
      {true, 0, 6},
      {true, 3, 7},
      {true, 0, 8},
      {true, 0, 10}}},
};

// Greedy attempts per wheel, wheels per level before a longer wheel is tried (a wide
// window, so most levels find a wheel that spells about as many everyday words as they
// place), and the search budget of one fixed layout per wheel: every level at well under
// a minute for the whole table.
constexpr int kAttemptsPerWheel = 300;
constexpr int kWheelsPerLength = 3000;
// Counts calls of the recursive search, including the ones that lead nowhere.
constexpr int kFixedNodeBudget = 200000;

// Gives only the starting length; buildCrossLevels moves on to longer wheels, up to 7 letters,
// when none of this length works.
int wheelLengthFor(int target) {
    if (target <= 4) return 4;
    if (target <= 6) return 5;
    if (target <= 8) return 6;
    return 7;
}

// A partly filled crossword. Each cell knows its letter and the index of the across and down word
// covering it, with -1 for none, so a legal crossing can be told from an overlap. Copies are
// independent, which the fixed layout search uses to step back.
class Board {
  public:
    explicit Board(CrossGridShape shape) : shape_(shape) {
        for (auto& row : cells_) row.fill(Cell{});
    }

    // Crossings made by putting `w` at `p`, or -1 when it may not go there.
    int fit(const std::string& w, CrossPlacement p) const {
        const int len = static_cast<int>(w.size());
        // One step along the word is (dr, dc); swapping the two gives the step to the cells beside
        // it.
        const int dr = p.down ? 1 : 0, dc = p.down ? 0 : 1;
        const int endRow = p.row + dr * (len - 1), endColumn = p.column + dc * (len - 1);
        if (p.row < 0 || p.column < 0 || endRow >= shape_.rows || endColumn >= shape_.columns) {
            return -1;
        }
        // A letter directly before or after the word would make it read as a longer one. Cells
        // outside the grid count as empty, so a word may touch the border.
        if (filled(p.row - dr, p.column - dc) || filled(endRow + dr, endColumn + dc)) return -1;
        int crossings = 0;
        for (int i = 0; i < len; ++i) {
            const int r = p.row + dr * i, c = p.column + dc * i;
            const Cell& cell = cells_[r][c];
            if (cell.letter != 0) {
                // A shared cell needs the same letter and must not belong to a word in the same
                // direction, or the two would overlap along their length.
                if (cell.letter != w[i] || (p.down ? cell.down : cell.across) != -1) return -1;
                ++crossings;
            } else if (filled(r + dc, c + dr) || filled(r - dc, c - dr)) {
                // A new letter may not touch a neighbour at its side, since that would form an
                // unplanned run of letters. Crossing cells skip this test because their neighbours
                // belong to the crossed word.
                return -1;
            }
        }
        // Zero means the word is allowed here but stands alone.
        return crossings;
    }

    // Like fit, for fixed layouts: a neighbour beside the word may still be joined to it
    // by a word placed later, so only the letters and the two end cells are checked.
    bool fitsLoosely(const std::string& w, CrossPlacement p) const {
        // The start must already be inside the grid, as it is for each fixed layout; only the far
        // end is checked.
        const int len = static_cast<int>(w.size());
        const int dr = p.down ? 1 : 0, dc = p.down ? 0 : 1;
        const int endRow = p.row + dr * (len - 1), endColumn = p.column + dc * (len - 1);
        if (endRow >= shape_.rows || endColumn >= shape_.columns) return false;
        if (filled(p.row - dr, p.column - dc) || filled(endRow + dr, endColumn + dc)) return false;
        for (int i = 0; i < len; ++i) {
            const Cell& cell = cells_[p.row + dr * i][p.column + dc * i];
            if (cell.letter != 0 && cell.letter != w[i]) return false;
            if ((p.down ? cell.down : cell.across) != -1) return false;
        }
        return true;
    }

    // Writes without checking, so call fit or fitsLoosely first. The index is taken before the
    // word is appended and therefore matches its position in both lists.
    void place(const std::string& w, CrossPlacement p) {
        const int k = static_cast<int>(words_.size());
        for (int i = 0; i < static_cast<int>(w.size()); ++i) {
            Cell& cell = cells_[p.row + (p.down ? i : 0)][p.column + (p.down ? 0 : i)];
            cell.letter = w[i];
            (p.down ? cell.down : cell.across) = k;
        }
        words_.push_back(w);
        placements_.push_back(p);
    }

    // Every start that lets `w` cross a letter already on the board, with its crossings.
    void crossingsFor(const std::string& w,
                      std::vector<std::pair<CrossPlacement, int>>& out) const {
        const int len = static_cast<int>(w.size());
        for (int r = 0; r < shape_.rows; ++r) {
            for (int c = 0; c < shape_.columns; ++c) {
                const Cell& cell = cells_[r][c];
                // A cell with words in both directions is already a crossing and can take no third
                // word.
                if (cell.letter == 0 || (cell.across != -1 && cell.down != -1)) continue;
                // The new word runs at right angles to the one already there.
                const bool down = cell.across != -1;
                for (int i = 0; i < len; ++i) {
                    if (w[i] != cell.letter) continue;
                    // Steps back so that letter i lands on this cell: a down word matching at row
                    // 3 with i = 2 starts at row 1. A start above or left of the grid is refused
                    // by fit.
                    const CrossPlacement p{down, down ? r - i : r, down ? c : c - i};
                    const int crossings = fit(w, p);
                    // A spot that crosses two words is found from both cells and so listed twice,
                    // which also doubles its share in the weighted choice.
                    if (crossings > 0) out.emplace_back(p, crossings);
                }
            }
        }
    }

    const std::vector<std::string>& words() const { return words_; }
    const std::vector<CrossPlacement>& placements() const { return placements_; }

  private:
    struct Cell {
        char letter = 0;
        int across = -1;
        int down = -1;
    };
    // False outside the grid, so callers can probe past an edge without a test of their own.
    bool filled(int r, int c) const {
        return r >= 0 && c >= 0 && r < shape_.rows && c < shape_.columns && cells_[r][c].letter;
    }

    CrossGridShape shape_;
    std::array<std::array<Cell, kMaxColumns>, kRows> cells_;
    std::vector<std::string> words_;
    std::vector<CrossPlacement> placements_;
};

// `required`: the everyday words that use the whole wheel. With no bonus jar any other
// word shakes the wheel, so the crossword must hold every one of them.
bool acceptable(CrossGridShape shape, const std::vector<std::string>& words,
                const std::vector<CrossPlacement>& placements,
                const std::vector<std::string>& required) {
    for (const auto& r : required) {
        if (std::find(words.begin(), words.end(), r) == words.end()) return false;
    }
    for (int k = 0; k < static_cast<int>(words.size()); ++k) {
        if (isFullyCrossed(words, placements, k)) return false;
    }
    return checkCrossGrid(shape, words, placements).empty();
}

// Grows one crossword from the longest word outwards; nullopt when it stalls.
std::optional<CrossLevel> growCrossword(CrossGridShape shape, const std::vector<std::string>& pool,
                                        const std::vector<std::string>& required, int target,
                                        Rng& rng) {
    Board board(shape);
    const size_t longest = pool.front().size();
    std::vector<std::string> firsts;
    for (const auto& w : pool) {
        if (w.size() == longest) firsts.push_back(w);
    }
    if (!required.empty()) firsts = {required.front()};
    const std::string& first = firsts[rng.below(static_cast<int>(firsts.size()))];
    const int len = static_cast<int>(first.size());
    const bool down = len <= shape.rows && rng.below(3) == 0;
    const CrossPlacement start{down, rng.below(shape.rows - (down ? len - 1 : 0)),
                               rng.below(shape.columns - (down ? 0 : len - 1))};
    board.place(first, start);
    std::set<std::string> used{first};
    struct Option {
        const std::string* word;
        CrossPlacement place;
        int weight;
    };
    std::vector<Option> options;
    std::vector<std::pair<CrossPlacement, int>> spots;
    while (static_cast<int>(board.words().size()) < target) {
        options.clear();
        int total = 0;
        for (const auto& w : pool) {
            if (used.count(w)) continue;
            spots.clear();
            board.crossingsFor(w, spots);
            for (const auto& [p, crossings] : spots) {
                // Words that cross several others make the dense grids of later levels;
                // a required word is placed as soon as it fits.
                const bool needed =
                    std::find(required.begin(), required.end(), w) != required.end();
                const int weight = (1 + 3 * crossings * crossings) * (needed ? 1000 : 1);
                options.push_back({&w, p, weight});
                total += weight;
            }
        }
        if (options.empty()) return std::nullopt;
        int pick = rng.below(total);
        size_t i = 0;
        while (pick >= options[i].weight) pick -= options[i++].weight;
        board.place(*options[i].word, options[i].place);
        used.insert(*options[i].word);
    }
    if (!acceptable(shape, board.words(), board.placements(), required)) return std::nullopt;
    return CrossLevel{{}, board.words(), board.placements(), {}};
}

// Fills a fixed layout with distinct words of the pool (any lengths that fit).
std::optional<std::vector<std::string>> fillFixedLayout(CrossGridShape shape,
                                                        const std::vector<CrossPlacement>& slots,
                                                        const std::vector<std::string>& pool,
                                                        const std::vector<std::string>& required,
                                                        Rng& rng) {
    const int n = static_cast<int>(slots.size());
    std::vector<std::string> chosen(n);
    std::vector<int> order;  // slots in the order they were filled
    int budget = kFixedNodeBudget;
    std::vector<std::string> shuffled = pool;
    rng.shuffle(shuffled);

    std::function<bool(const Board&, std::set<std::string>&)> solve =
        [&](const Board& board, std::set<std::string>& used) -> bool {
        if (--budget < 0) return false;
        if (static_cast<int>(order.size()) == n) {
            std::vector<CrossPlacement> placements(slots.begin(), slots.end());
            return acceptable(shape, chosen, placements, required);
        }
        // The slot with the fewest fitting words first.
        int best = -1;
        std::vector<const std::string*> bestFits;
        for (int s = 0; s < n; ++s) {
            if (!chosen[s].empty()) continue;
            std::vector<const std::string*> fits;
            for (const auto& w : shuffled) {
                if (!used.count(w) && board.fitsLoosely(w, slots[s])) fits.push_back(&w);
            }
            if (best == -1 || fits.size() < bestFits.size()) {
                best = s;
                bestFits = std::move(fits);
            }
            if (bestFits.empty()) return false;
        }
        for (const std::string* w : bestFits) {
            Board next = board;
            next.place(*w, slots[best]);
            chosen[best] = *w;
            order.push_back(best);
            used.insert(*w);
            if (solve(next, used)) return true;
            used.erase(*w);
            order.pop_back();
            chosen[best].clear();
        }
        return false;
    };
    std::set<std::string> used;
    if (!solve(Board(shape), used)) return std::nullopt;
    return chosen;
}

// Across words by row then column, down words by column then row: the order the grid
// reads in, which is also the order of the fixed layouts.
void sortWords(CrossLevel& level) {
    std::vector<int> idx(level.words.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
    std::sort(idx.begin(), idx.end(), [&](int a, int b) {
        const auto& p = level.placements[a];
        const auto& q = level.placements[b];
        if (p.down != q.down) return !p.down;
        return p.down ? std::pair(p.column, p.row) < std::pair(q.column, q.row)
                      : std::pair(p.row, p.column) < std::pair(q.row, q.column);
    });
    CrossLevel sorted{level.wheel, {}, {}, {}};
    for (int i : idx) {
        sorted.words.push_back(level.words[i]);
        sorted.placements.push_back(level.placements[i]);
    }
    level = std::move(sorted);
}

// Candidate wheels of each length: the letters of common words, easiest words first and
// shuffled within one SCOWL size level.
struct WheelSource {
    std::map<int, std::vector<std::string>> basesByLength;
    // Position of the first base that may still be unused, per length; a missing entry starts at
    // 0.
    std::map<int, size_t> next;
};

}  // namespace

int crossWordTarget(int levelIndex) {
    // Adding about half the divisor rounds to the nearest step. Index 0 gives 3, index 6 still 3,
    // index 7 gives 4 and index 99 gives 11.
    if (levelIndex < 100) return 3 + (8 * levelIndex + 49) / 99;
    // Starts again at 7 for index 100 and climbs to 14 at index 369; later levels take the 11
    // words of the last fixed layout.
    if (levelIndex < 370) return 7 + (7 * (levelIndex - 100) + 134) / 269;
    return static_cast<int>(kFixedLayouts[4].words.size());
}

bool buildCrossLevels(const Lexicon& lexicon, const Blocklist& blocklist, uint64_t seed,
                      std::vector<CrossLevel>& levels, std::string& error) {
    Rng rng(seed);
    const std::vector<std::string> common = lexicon.words(kCommonSize, 3, 7);
    std::vector<int> commonSizes;
    for (const auto& w : common) commonSizes.push_back(lexicon.sizeOf(w));

    WheelSource source;
    for (int len = 4; len <= 7; ++len) {
        std::vector<std::string> bases;
        std::set<std::string> keys;
        for (const auto& w : lexicon.words(kCommonSize, len, len)) {
            if (keys.insert(multisetKey(countLetters(w))).second) bases.push_back(w);
        }
        // Shuffle inside each size level so neighbouring levels do not share letters.
        for (size_t a = 0; a < bases.size();) {
            size_t b = a;
            while (b < bases.size() && lexicon.sizeOf(bases[b]) == lexicon.sizeOf(bases[a])) ++b;
            for (size_t i = b - 1; i > a; --i) {
                std::swap(bases[i], bases[a + rng.below(static_cast<int>(i - a + 1))]);
            }
            a = b;
        }
        source.basesByLength[len] = std::move(bases);
    }

    std::set<std::string> usedWheels;
    auto poolFor = [&](const LetterCounts& wheel, int maxSize) {
        std::vector<std::string> pool;
        for (size_t i = 0; i < common.size(); ++i) {
            if (commonSizes[i] <= maxSize && canSpell(common[i], wheel)) pool.push_back(common[i]);
        }
        std::stable_sort(pool.begin(), pool.end(),
                         [](const auto& a, const auto& b) { return a.size() > b.size(); });
        return pool;
    };

    levels.assign(kCrossLevelCount, {});
    for (int index = 0; index < kCrossLevelCount; ++index) {
        const CrossGridShape shape = crossShapeFor(index);
        const FixedLayout* fixed = nullptr;
        for (const auto& f : kFixedLayouts) {
            if (f.index == index) fixed = &f;
        }
        const int target = fixed ? static_cast<int>(fixed->words.size()) : crossWordTarget(index);
        Rng levelRng = rng.fork(static_cast<uint64_t>(index) + 1);
        bool done = false;
        for (int len = wheelLengthFor(target); len <= 7 && !done; ++len) {
            auto& bases = source.basesByLength[len];
            size_t& cursor = source.next[len];
            while (cursor < bases.size() &&
                   usedWheels.count(multisetKey(countLetters(bases[cursor])))) {
                ++cursor;
            }
            // The window's free wheels, those that leave the fewest everyday words
            // rejected first: a level of `target` everyday words rejects the rest.
            // Wheels with enough everyday words for the level come first: the others
            // need rarer words and seldom grow into a crossword.
            std::vector<std::pair<std::pair<bool, int>, size_t>> candidates;
            for (size_t at = cursor; at < bases.size() && at < cursor + kWheelsPerLength; ++at) {
                const LetterCounts wheel = countLetters(bases[at]);
                if (usedWheels.count(multisetKey(wheel))) continue;
                const int everyday = static_cast<int>(poolFor(wheel, kEverydaySize).size());
                candidates.push_back({{everyday < target, std::max(0, everyday - target)}, at});
            }
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const auto& x, const auto& y) { return x.first < y.first; });
            for (const auto& [estimate, at] : candidates) {
                if (done) break;
                // A wheel that fails this level stays available for later, denser ones.
                const LetterCounts wheel = countLetters(bases[at]);
                const std::string key = multisetKey(wheel);
                const std::vector<std::string> everyday = poolFor(wheel, kEverydaySize);
                std::vector<std::string> required;
                for (const auto& w : everyday) {
                    if (static_cast<int>(w.size()) == len) required.push_back(w);
                }
                std::optional<CrossLevel> level;
                for (int maxSize : {kEverydaySize, kCommonSize}) {
                    const std::vector<std::string> pool = poolFor(wheel, maxSize);
                    if (level || static_cast<int>(pool.size()) < target ||
                        pool.front().size() != bases[at].size()) {
                        continue;
                    }
                    if (fixed) {
                        if (auto words =
                                fillFixedLayout(shape, fixed->words, pool, required, levelRng)) {
                            level = CrossLevel{{}, *words, fixed->words, {}};
                        }
                    } else {
                        for (int a = 0; a < kAttemptsPerWheel && !level; ++a) {
                            level = growCrossword(shape, pool, required, target, levelRng);
                        }
                        if (level) sortWords(*level);
                    }
                }
                if (!level) continue;
                for (const auto& w : everyday) {
                    if (std::find(level->words.begin(), level->words.end(), w) ==
                        level->words.end()) {
                        level->rejected.push_back(w);
                    }
                }
                level->wheel = key;
                shuffleWheel(level->wheel, levelRng,
                             [&](const std::string& w) { return blocklist.blocks(w); });
                usedWheels.insert(key);
                levels[index] = std::move(*level);
                done = true;
            }
        }
        if (!done) {
            error = "Word Cross level index " + std::to_string(index) + ": no wheel gives " +
                    std::to_string(target) + " words";
            return false;
        }
    }
    return true;
}

}  // namespace levelgen
