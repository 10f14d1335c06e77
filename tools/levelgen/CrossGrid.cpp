/*
 * Judges a finished crossword. checkCrossGrid stamps the words one by one into a local grid that
 * remembers each cell's letter and its across and down owner, and merges crossing words in a
 * union-find. After that it scans neighbouring cells, then looks for words that are isolated or in
 * a separate piece; the first problem met is returned. isFullyCrossed works from the placements
 * alone, without a grid, and expects a valid index k.
 */
#include "CrossGrid.h"

#include <numeric>
#include <set>

namespace levelgen {

namespace {

// Fixed array size behind the check. A shape passed in must not exceed it, because words are
// bounded by the shape and not by these constants.
constexpr int kMaxRows = 7;
constexpr int kMaxColumns = 13;

// Owners are word indexes, -1 for none; letter 0 marks an empty cell.
struct Cell {
    char letter = 0;
    int across = -1;
    int down = -1;
};

std::string wordKey(int k) {
    return "Word_" + std::to_string(k);
}

// Halves the path while climbing: each visited node is pointed at its grandparent, which keeps
// later lookups short.
int findRoot(std::vector<int>& parent, int x) {
    while (parent[x] != x) x = parent[x] = parent[parent[x]];
    return x;
}

}  // namespace

std::string checkCrossGrid(CrossGridShape shape, const std::vector<std::string>& words,
                           const std::vector<CrossPlacement>& placements) {
    if (words.size() != placements.size()) return "word and placement counts differ";
    Cell grid[kMaxRows][kMaxColumns];
    const int n = static_cast<int>(words.size());
    std::vector<int> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    std::vector<bool> crosses(n, false);
    std::set<std::string> seen;
    for (int k = 0; k < n; ++k) {
        const auto& w = words[k];
        const auto& p = placements[k];
        if (!seen.insert(w).second) return wordKey(k) + ": \"" + w + "\" appears twice";
        const int len = static_cast<int>(w.size());
        const int endRow = p.row + (p.down ? len - 1 : 0);
        const int endColumn = p.column + (p.down ? 0 : len - 1);
        // Must come before the stamping loop, which indexes the array unchecked. An across word of
        // 5 letters at column 4 ends at column 8 and is refused on an 8-column grid.
        if (p.row < 0 || p.column < 0 || endRow >= shape.rows || endColumn >= shape.columns) {
            return wordKey(k) + ": runs outside the grid";
        }
        for (int i = 0; i < len; ++i) {
            Cell& cell = grid[p.row + (p.down ? i : 0)][p.column + (p.down ? 0 : i)];
            // One owner per direction, so two across words sharing a cell are refused even when
            // their letters agree.
            int& owner = p.down ? cell.down : cell.across;
            if (owner != -1) return wordKey(k) + ": overlaps " + wordKey(owner) + " lengthwise";
            owner = k;
            if (cell.letter != 0) {
                if (cell.letter != w[i]) return wordKey(k) + ": crossing letter differs";
                // Never -1 here: the cell has a letter but had no owner in this direction, so a
                // word of the other direction wrote it.
                const int other = p.down ? cell.across : cell.down;
                crosses[k] = crosses[other] = true;
                parent[findRoot(parent, k)] = findRoot(parent, other);
            }
            cell.letter = w[i];
        }
    }
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.columns; ++c) {
            const Cell& a = grid[r][c];
            if (a.letter == 0) continue;
            // The -1 test matters: two down words side by side both have across -1 and would
            // otherwise compare equal.
            if (c + 1 < shape.columns && grid[r][c + 1].letter != 0 &&
                (a.across == -1 || a.across != grid[r][c + 1].across)) {
                return "cells (" + std::to_string(r) + ", " + std::to_string(c) +
                       ") and the one to its right touch without one word through both";
            }
            if (r + 1 < shape.rows && grid[r + 1][c].letter != 0 &&
                (a.down == -1 || a.down != grid[r + 1][c].down)) {
                return "cells (" + std::to_string(r) + ", " + std::to_string(c) +
                       ") and the one below touch without one word through both";
            }
        }
    }
    for (int k = 0; k < n; ++k) {
        if (n > 1 && !crosses[k]) return wordKey(k) + ": crosses no other word";
        // Crossing something is not enough: if 0 crosses 1 and 2 crosses 3, word 2 has another
        // root than word 0 and is reported.
        if (findRoot(parent, k) != findRoot(parent, 0)) return wordKey(k) + ": not connected";
    }
    return {};
}

bool isFullyCrossed(const std::vector<std::string>& words,
                    const std::vector<CrossPlacement>& placements, int k) {
    const auto& p = placements[k];
    for (int i = 0; i < static_cast<int>(words[k].size()); ++i) {
        const int r = p.row + (p.down ? i : 0);
        const int c = p.column + (p.down ? 0 : i);
        bool shared = false;
        for (int j = 0; j < static_cast<int>(words.size()) && !shared; ++j) {
            // Words in the same direction cannot cross this one, so they never count as sharing a
            // cell.
            if (j == k || placements[j].down == p.down) continue;
            const auto& q = placements[j];
            const int len = static_cast<int>(words[j].size());
            shared = q.down ? (c == q.column && r >= q.row && r < q.row + len)
                            : (r == q.row && c >= q.column && c < q.column + len);
        }
        if (!shared) return false;
    }
    return true;
}

}  // namespace levelgen
