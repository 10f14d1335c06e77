#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/runtime/EventDispatcher.h"

namespace qe {
class Node;
}

namespace qm {

class LetterWheel;

// The computer keyboard on the letter wheel: the letters of a word typed one by one trace
// it on the wheel, Enter lifts the trace (the word is checked), Backspace takes back the
// last letter and Esc cancels the trace. The trace is a finger's: a touch through the
// dispatcher that goes down on the first letter's centre, moves to each next letter's
// centre (back to the one before for Backspace) and ends on the last, so every check and
// effect of a traced word applies (touches off, overlays, flying letters, sounds).
// While a typed trace runs, Backspace and Esc are its own; otherwise they go back.
class WheelTyping {
  public:
    // Listens on `layer`, the layer the wheel's letters are children of.
    void attach(qe::Node* layer, const LetterWheel& wheel);

    bool isTracing() const;

  private:
    void type(char letter);
    void erase();
    void lift();
    void cancel();
    // A free letter showing `letter`, or -1.
    int freeLetter(char letter) const;
    qe::Vec2 centreOf(int index) const;
    // The touch moved to letter `index`; the path follows what the wheel made of it.
    void moveTo(int index);

    qe::Node* layer_ = nullptr;
    const LetterWheel* wheel_ = nullptr;
    qe::KeyListenerPtr keys_;
    std::vector<int> path_;  // letters the typed trace went through, in order
};

}  // namespace qm
