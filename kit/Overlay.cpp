/*
 * Raises and clears the flags that tell a screen something is over it, and lets that screen wait
 * for the flag to drop. An opener raises the flag, starts the poll and then shows the overlay;
 * releaseOverlay clears the flag, and the poll notices on its next run.
 */
#include "kit/Overlay.h"

#include "engine/nodes/Node.h"
#include "kit/ScreenLinks.h"
#include "kit/ScreenNames.h"
#include "kit/globals.h"

namespace qm {

namespace {

bool isTypingGame(const std::string& name) {
    return name == screen::kTyping;
}

bool isUp(const std::string& name) {
    // The typing game has its own flag, while all other names share isPushScene. That is a flag
    // and not a count, so one release clears it for all of them.
    return isTypingGame(name) ? isTyping : isPushScene != 0;
}

void setUp(const std::string& name, bool up) {
    if (isTypingGame(name))
        isTyping = up;
    else
        isPushScene = up ? 1 : 0;
}

std::string usualPollKey(const std::string& name) {
    return isTypingGame(name) ? "hintUpdateTyping" : "hintUpdate";
}

}  // namespace

OverlayDef defaultOverlayDef() {
    return {};
}

void holdOverlay(const std::string& name) {
    setUp(name, true);
}

bool openOverlay(const std::string& name, OverlayDef def) {
    // Raised before the poll starts, or the poll could find the flag clear and report a close too
    // early.
    holdOverlay(name);
    if (def.owner) {
        std::string key = def.pollKey.empty() ? usualPollKey(name) : def.pollKey;
        waitForOverlay(name, def.owner, std::move(key), std::move(def.onClosed));
    }
    const bool opened =
        def.way == OverlayWay::Push ? pushScreen(name) : layerScreen(name, def.slideSeconds);
    if (!opened) setUp(name, false);
    return opened;
}

void releaseOverlay(const std::string& name) {
    setUp(name, false);
}

bool overlayIsUp() {
    return isPushScene != 0;
}

void clearOverlays() {
    isPushScene = 0;
    isTyping = false;
}

void waitForOverlay(const std::string& name, qe::Node* owner, std::string pollKey,
                    std::function<void()> onClosed) {
    owner->schedule(
        [name, owner, pollKey, onClosed = std::move(onClosed)](float) {
            if (isUp(name)) return;
            // Copied first: unscheduling destroys this callback and what it holds.
            std::function<void()> closed = onClosed;
            // Unscheduled before the callback runs, so that a new poll started by the callback
            // under the same key is not removed.
            owner->unschedule(pollKey);
            if (closed) closed();
        },
        0, pollKey);
}

}  // namespace qm
