#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qe {
class Node;
}

namespace qm {

// The overlay protocol. While a popup, the pause popup, the shop or the spin wheel is
// over a screen, isPushScene is 1 and the screen underneath ignores its touches and its
// back key; it polls every frame until the overlay has set isPushScene back to 0, then
// refreshes (its coins, mostly). The typing game signals the same way with isTyping.
// This is the one place that sets and clears those flags for an opener.

// How the screen is put over its opener.
enum class OverlayWay { Push, Layer };

struct OverlayDef {
    OverlayWay way = OverlayWay::Push;
    // Layer: slides in from the left over this many seconds instead of the entry's own
    // timing (the shop and the spin wheel slide faster over a game).
    std::optional<float> slideSeconds;
    // The screen underneath, which waits in a poll scheduled on it under `pollKey`: the
    // name of the screen's own poll ("hintUpdate", or "hintUpdateTyping" for the typing
    // game). Empty: the poll's usual name for the overlay.
    qe::Node* owner = nullptr;
    std::string pollKey;
    // Runs once, from the poll, in the first frame the overlay has gone.
    std::function<void()> onClosed;
};
OverlayDef defaultOverlayDef();

// Marks an overlay as up before it opens (a button's press plays first): from now on the
// screen underneath ignores touches and its back key. `name` says which flag.
void holdOverlay(const std::string& name);
// Holds, starts the owner's poll (when there is an owner) and opens `name`. When the
// screen cannot be opened, the hold is taken back at once (the poll then ends in the next
// frame, calling onClosed) and the call returns false.
bool openOverlay(const std::string& name, OverlayDef def);
// The overlay's own side: it has closed, the screen underneath takes over again.
void releaseOverlay(const std::string& name);
// True while an overlay (any but the typing game) is over the running screen.
bool overlayIsUp();
// A screen that starts afresh (the main menu, a new typing game) has nothing over it:
// clears what an earlier overlay or typing game left up.
void clearOverlays();

// The poll alone, for a hold whose overlay opens later: every frame on `owner` under
// `pollKey` until the flag of `name` is clear, then unscheduled and onClosed.
void waitForOverlay(const std::string& name, qe::Node* owner, std::string pollKey,
                    std::function<void()> onClosed);

}  // namespace qm
