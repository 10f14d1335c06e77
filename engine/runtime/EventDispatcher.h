#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/FlatSet.h"
#include "engine/base/Geometry.h"

namespace qe {

class Node;

// One finger. Locations are in design coordinates (768 x 1024, y up).
class Touch {
  public:
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

  private:
    friend class EventDispatcher;
    Vec2 location_, previous_, start_;
};

// Keys a screen may listen for: the back key; a typed letter, the eraser (Backspace) and
// done (Enter) of a computer keyboard, for screens with an on-screen keyboard or a letter
// wheel; anything else is Other.
// clang-format off
enum class KeyCode {
    Back, Other, Eraser, Done,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z
};
// clang-format on
// The key of letter `c` ('a'..'z' or 'A'..'Z'); Other for anything else.
KeyCode letterKey(char c);
// The lower-case letter of a letter key; 0 for every other key.
char keyLetter(KeyCode key);

// Listeners belong to a node: they are asked in scene-graph order (the node drawn last
// first) and only while the node is running, i.e. in the active scene and not pushed over.
struct EventListenerTouchOneByOne {
    std::function<bool(Touch*)> onTouchBegan;  // true claims the touch
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;
    // The mouse wheel over `location`: move the content as a drag of `amount` design units
    // upwards would (negative: downwards). True takes the scroll (no one else is asked).
    std::function<bool(Vec2 location, float amount)> onScroll;
    bool swallowTouches = false;  // a claimed touch is not offered to later listeners
    bool enabled = true;
};

struct EventListenerKeyboard {
    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;  // the back key acts on release
    // True for a key this listener takes for itself right now: a claimed key reaches the
    // claiming listeners only. The eraser is the back key wherever no one claims it (a
    // screen without an eraser), so Backspace goes back there.
    std::function<bool(KeyCode)> claims;
    bool enabled = true;
};

using TouchListenerPtr = std::shared_ptr<EventListenerTouchOneByOne>;
using KeyListenerPtr = std::shared_ptr<EventListenerKeyboard>;

class EventDispatcher {
  public:
    EventDispatcher();

    // Registers a listener for `node` (scene-graph priority). Returns the same pointer,
    // which the owner keeps to enable or disable it.
    TouchListenerPtr addTouchListener(TouchListenerPtr listener, Node* node);
    KeyListenerPtr addKeyListener(KeyListenerPtr listener, Node* node);
    void removeListenersForNode(Node* node);
    void removeTouchListener(const TouchListenerPtr& listener);
    void removeKeyListener(const KeyListenerPtr& listener);
    void removeAll();

    // "The touch system": off silences every touch and key listener.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    // Input from the host, design coordinates. Only one finger is tracked.
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled(Vec2 location);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);
    // The mouse wheel at `location` (design coordinates); see onScroll.
    void scrolled(Vec2 location, float amount);
    // A finger is down (a touch began and has not ended).
    bool isTouching() const { return touching_; }

    // Set by the director while a transition runs: touches and keys are ignored meanwhile.
    void setBlocked(bool blocked) { blocked_ = blocked; }

    // Cancels the touch in progress for every claiming listener except `keep`
    // (a scroll view taking over a drag from the button under the finger).
    void cancelTouchForOthers(const EventListenerTouchOneByOne* keep);

    // Node::pause()/resume(): a paused node's listeners are skipped.
    void pauseTarget(Node* node);
    void resumeTarget(Node* node);

    size_t touchListenerCount() const;

    // One of a node's registrations. The node keeps its own list (Node::listeners_), so
    // removing a node's listeners costs no look-up: tearing down N buttons stays linear
    // and touches each node's own memory only.
    struct NodeListener {
        uint64_t entry;
        const void* listener;
    };

  private:
    // `entry` numbers each registration, so a dead one is told from a later registration
    // of the same listener or of a new node at the same address.
    struct TouchEntry {
        TouchListenerPtr listener;
        Node* node;
        uint64_t entry;
    };
    struct KeyEntry {
        KeyListenerPtr listener;
        Node* node;
        uint64_t entry;
    };
    template <class Entry>
    std::vector<Entry> inDispatchOrder(const std::vector<Entry>& entries) const;
    bool active(const Node* node) const;
    void finishTouch(Vec2 location, bool cancelled);
    // The running, enabled key listeners that `key` reaches, in dispatch order: its
    // claimers when there are any, else all.
    std::vector<KeyEntry> keyReceivers(KeyCode key) const;
    bool isClaimed(KeyCode key) const;
    void deliverKey(KeyCode key, bool pressed);
    // Erases the dead entries from touch_ and keys_.
    void sweep();
    void forgetEntry(Node* node, uint64_t entry);

    std::vector<TouchEntry> touch_;
    std::vector<KeyEntry> keys_;
    std::vector<TouchEntry> claimed_;
    FlatSet<const void*> registered_;  // listeners still registered
    // Nodes paused in this epoch are paused (Node::listenersPausedIn_); removeAll starts
    // a new one. Epochs are unique across dispatchers, so no node of an old one matches.
    uint64_t epoch_;
    // Registrations removed but still in touch_ or keys_.
    FlatSet<uint64_t> dead_;
    uint64_t nextEntry_ = 1;
    Touch current_;
    bool touching_ = false;
    bool enabled_ = true;
    bool blocked_ = false;
    // What the eraser held down went as: itself, or the back key where no one claimed it.
    std::optional<KeyCode> eraserAs_;
};

}  // namespace qe
