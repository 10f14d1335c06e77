#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace qm {

class WheelPlay;

// What a letter-wheel game shows above the wheel, for WheelPlay: Word Connect's answer rows
// and bonus jar, Word Cross's crossword. The board keeps which words are found and plays
// its own effects; the play does the rest (praise, shake, shortcuts, hints, level end).
class WheelBoard {
  public:
    enum class Spelled {
        Found,       // a word not found before: the board shows it
        FoundAgain,  // found before: the board reminds the player where
        Bonus,       // counted elsewhere (the jar); the wheel keeps its letters until touch up
        Wrong,
    };

    virtual ~WheelBoard() = default;

    // Adds the board's parts to the play's layer, after the HUD and the wheel and before the
    // level-end effects; the play's HUD and switches are there to use from now on.
    virtual void build(WheelPlay& play) = 0;
    // The word just spelled on the wheel, or completed by a hint.
    virtual Spelled check(const std::string& word) = 0;
    // A paid hint: shows one hidden letter. When it was the last hidden letter of a word not
    // yet found, returns that word, which the play then checks as if it had been spelled.
    virtual std::optional<std::string> revealLetter() = 0;
    virtual bool isComplete() const = 0;
    // The words the level pays for at its end.
    virtual int wordCount() const = 0;
    // A touch down (layer space) that no button of the play took; true when the board's own
    // button took it (Word Connect's jar).
    virtual bool press(qe::Vec2 point) {
        (void)point;
        return false;
    }
    // The found word (as spelled) shown under `point` (layer space), for its definition.
    virtual std::optional<std::string> wordAt(qe::Vec2 point) const {
        (void)point;
        return std::nullopt;
    }
};

}  // namespace qm
