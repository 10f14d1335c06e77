#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace qe {
class Label;
class Node;
class ParticleSystem;
class Sprite;
}  // namespace qe

namespace qm {

// Word Connect's answers as rows of boxes, one row per answer, centred above the wheel.
// A letter's label opacity is its state: 0 hidden, 254 shown by a hint, 255 found (set
// when the found-word stamp has played). Answers of 1 … 9 letters, up to 10 rows.
class AnswerBoard {
  public:
    static constexpr int kEffectZ = 500;
    // From the find to the stamp, the box pop and the row's particles (seconds).
    static constexpr float kFoundDelay = 0.3f;

    // Adds every row to `layer`; its timers (the row's particles) run on `layer`.
    void build(qe::Node* layer, const std::vector<std::string>& answers);

    int answerCount() const { return static_cast<int>(rows_.size()); }
    int letterCount(int answer) const { return static_cast<int>(row(answer).cells.size()); }
    qe::Label* letter(int answer, int index) const;
    qe::Sprite* emptyBox(int answer, int index) const;
    // The answer whose row has a box under `point` (layer space), or -1.
    int answerAt(qe::Vec2 point) const;

    // The found-word effects: boxes pop, letters and filled boxes stamp in, then the row's
    // particles start with "particle_SFX.mp3".
    void showFound(int answer);
    // An answer found again: every part of its row pulses twice.
    void pulseFound(int answer);

    // Shows the first hidden letter (answers in order, letters left to right) of an answer
    // not in `found`. Returns that answer and whether the letter was its last, or -1 when
    // no letter is hidden.
    struct Revealed {
        int answer = -1;
        bool lastLetter = false;
    };
    Revealed revealNextLetter(const std::vector<bool>& found);

  private:
    struct Cell {
        qe::Sprite* empty = nullptr;
        qe::Sprite* filled = nullptr;
        qe::Label* letter = nullptr;
    };
    struct Row {
        std::vector<Cell> cells;
        qe::ParticleSystem* effect = nullptr;
    };
    const Row& row(int answer) const { return rows_[static_cast<size_t>(answer)]; }

    qe::Node* layer_ = nullptr;
    std::vector<Row> rows_;
};

}  // namespace qm
