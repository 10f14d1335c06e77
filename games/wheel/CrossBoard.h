#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "games/wheel/CrossGrid.h"
#include "games/wheel/WheelBoard.h"

namespace qe {
class Label;
class Node;
class ParticleSystem;
class Sprite;
}  // namespace qe

namespace qm {

// Word Cross's crossword: one line of cells per answer, across or down, crossing words
// sharing their cells. A letter's label opacity is its state: 0 hidden; 1 its cell filled
// by a later word found through it (that word's label shows the letter); 3 found by the
// answer check, until its stamp has played (then 255); 254 shown by a hint. A label's tag
// is its `sharedMark`. A word is found when traced, completed by a hint, or completed by
// itself once every one of its cells lies on found words.
class CrossBoard {
  public:
    static constexpr int kEffectZ = 500;
    // From the find to the letters' stamp and their sparkles (seconds).
    static constexpr float kFoundDelay = 0.3f;
    static constexpr int kFoundZ = 2;

    // Adds every cell to `layer`; its timers (the sparkles) run on `layer`.
    void build(qe::Node* layer, int levelIndex, std::vector<std::string> words,
               const CrossLayout* layout);

    // The word just spelled (or completed by a hint): a word not found yet stamps its
    // cells in and fills them for the words crossing it; a found one pulses where it shows.
    WheelBoard::Spelled check(const std::string& word);
    // A paid hint: shows the first hidden letter of its own (words in order, letters in
    // order) and returns the word when that letter completes it. With no such letter left it
    // returns the first word not found yet; with none, nothing.
    std::optional<std::string> revealLetter();
    // After a find: a cell a later word now shows counts as filled for the earlier word on
    // it, so a hint does not reveal it (label opacity 1).
    void hintBox();
    // After `word` is found: its cells are filled for every word on them; a word whose every
    // cell is filled so is found.
    void wordFill(int word);

    int wordCount() const { return static_cast<int>(words_.size()); }
    int foundCount() const { return foundCount_; }
    bool isFound(int word) const { return found_[static_cast<size_t>(word)]; }
    // Cells of `word` filled by the other words found so far.
    int crossFill(int word) const { return crossFill_[static_cast<size_t>(word)]; }
    const CrossPlacement& placement() const { return placement_; }
    const CrossGridLook& look() const { return *look_; }
    // The parts of letter `letter` of word `word`; the word must have cells.
    qe::Sprite* emptyCell(int word, int letter) const { return at(word, letter).empty; }
    qe::Sprite* filledCell(int word, int letter) const { return at(word, letter).filled; }
    qe::Label* letter(int word, int letter) const { return at(word, letter).letter; }
    // The found word with a cell under `point` (layer space); on a cell two found words
    // share, the across one (of two across or two down words, the earlier).
    std::optional<std::string> foundWordAt(qe::Vec2 point) const;
    // One sparkle per letter of the longest word.
    const std::vector<qe::ParticleSystem*>& sparkles() const { return sparkles_; }

  private:
    struct Cell {
        qe::Sprite* empty = nullptr;
        qe::Sprite* filled = nullptr;
        qe::Label* letter = nullptr;
    };
    // The letters lying on one grid cell, in word order.
    struct Sharer {
        int word, letter;
    };
    static constexpr size_t kGridCells =
        static_cast<size_t>(kCrossGridRows) * static_cast<size_t>(kCrossWideGridColumns);

    const Cell& at(int word, int letter) const {
        return cells_[static_cast<size_t>(word)][static_cast<size_t>(letter)];
    }
    static size_t gridIndex(CrossCell cell);
    void buildCells(int word);
    void stamp(int word);
    void sparkle(int word);
    void pulseWhereShown(int word);
    bool hintCompletes(int word, int letter) const;
    bool isAcross(int word) const;

    qe::Node* layer_ = nullptr;
    const CrossGridLook* look_ = nullptr;
    std::vector<std::string> words_;
    CrossPlacement placement_;
    std::vector<std::vector<Cell>> cells_;
    std::array<std::vector<Sharer>, kGridCells> sharers_;
    std::array<bool, kGridCells> filled_{};
    std::vector<bool> found_;
    std::vector<int> crossFill_;
    int foundCount_ = 0;
    std::vector<qe::ParticleSystem*> sparkles_;
};

}  // namespace qm
