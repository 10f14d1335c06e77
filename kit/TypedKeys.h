#pragma once

#include <functional>

#include "engine/runtime/EventDispatcher.h"

namespace qe {
class Node;
}

namespace qm {

// A computer keyboard on a screen that has an on-screen keyboard or a letter wheel: typed
// letters, the eraser (Backspace) and done (Enter) reach the screen as calls. Esc stays the
// screen's back key; Backspace is the back key only where `eraser` is not set.
struct TypedKeysDef {
    // A letter key went down / came up: 0 = a … 25 = z.
    std::function<void(int letter)> letterDown;
    std::function<void(int letter)> letterUp;
    // Set where the screen has an eraser: Backspace erases here instead of going back,
    // while `erasing` holds (unset: always).
    std::function<void()> eraser;
    std::function<bool()> erasing;
    std::function<void()> done;
    // While this is true the back key is this piece's too, and reaches `back` instead of
    // the screen (Esc cancels a trace typed on the wheel rather than opening the pause).
    std::function<bool()> holdsBack;
    std::function<void()> back;
};

// Registers the keys on `owner` (they act while it runs); keep the pointer to switch them
// off and on.
qe::KeyListenerPtr listenForTypedKeys(qe::Node* owner, TypedKeysDef def);

}  // namespace qm
