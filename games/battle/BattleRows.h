#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace qe {
class Label;
class Node;
class Sprite;
}  // namespace qe

namespace qm {

// The word rows of a match: row i holds the opponent's box on the left and the player's on
// the right, at y = 920 − 65 i (design units, box bottoms), both at scale 0 until filled.
// Rows are built as the match needs them, so missed turns and passes never run out of
// rows; from row 6 on every turn moves all rows up 65 units to keep the newest in view.
class BattleRows {
  public:
    enum Side { kOpponent, kPlayer };
    static constexpr float kFirstRowY = 920;
    static constexpr float kRowPitch = 65;
    static constexpr int kFirstScrollingRow = 6;

    // `z`: the boxes' local z in the parent.
    void build(qe::Node* parent, int count, int z = 0);
    // Builds rows up to `row` (placed where the rows scrolled so far put them).
    void ensure(int row);
    int count() const { return static_cast<int>(rows_.size()); }

    // Fills a box after `delay` s: it plays `sound` and scales in over 0.1 s; its texture
    // is the box of the word's length, the word shows with its last letter red and the
    // points "+N" (N the length; "+0" and no word for a missed turn or a pass). A word that
    // scores nothing (the opening word) shows no points.
    void fill(Side side, int row, const std::string& word, float delay, const char* sound,
              bool scores = true);
    // The box's last letter returns to the ink colour, after `delay` s.
    void darkenLast(Side side, int row, float delay = 0);
    // Every row waits `delay` s and moves up one pitch in 0.5 s.
    void scrollUp(float delay);

    qe::Sprite* box(Side side, int row) const;
    qe::Label* word(Side side, int row) const;
    qe::Label* points(Side side, int row) const;
    // The word of a box shown under `point` (world), either side; nothing over an empty
    // box, a missed turn or a box still to scale in.
    std::optional<std::string> wordAt(qe::Vec2 point) const;

  private:
    struct Box {
        qe::Sprite* box = nullptr;
        qe::Label* word = nullptr;
        qe::Label* points = nullptr;
    };
    struct Row {
        Box sides[2];
    };
    void buildRow(int index);

    // Holds every box: a scroll moves it alone, however many rows there are.
    qe::Node* container_ = nullptr;
    std::vector<Row> rows_;
};

}  // namespace qm
