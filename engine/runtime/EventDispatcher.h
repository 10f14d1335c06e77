#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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
    bool swallowTouches = false;  // a claimed touch is not offered to later listeners
    bool enabled = true;
};

struct EventListenerKeyboard {
    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;  // the back key acts on release
    bool enabled = true;
};

using TouchListenerPtr = std::shared_ptr<EventListenerTouchOneByOne>;
using KeyListenerPtr = std::shared_ptr<EventListenerKeyboard>;

class EventDispatcher {
  public:
    // Registers a listener for `node` (scene-graph priority). Returns the same pointer,
    // which the owner keeps to enable or disable it.
    TouchListenerPtr addTouchListener(TouchListenerPtr listener, Node* node);
    KeyListenerPtr addKeyListener(KeyListenerPtr listener, Node* node);
    void removeListenersForNode(const Node* node);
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

    // Set by the director while a transition runs: touches and keys are ignored meanwhile.
    void setBlocked(bool blocked) { blocked_ = blocked; }

    // Cancels the touch in progress for every claiming listener except `keep`
    // (a scroll view taking over a drag from the button under the finger).
    void cancelTouchForOthers(const EventListenerTouchOneByOne* keep);

    // Node::pause()/resume(): a paused node's listeners are skipped.
    void pauseTarget(const Node* node);
    void resumeTarget(const Node* node);

    size_t touchListenerCount() const;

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
    struct NodeListener {
        uint64_t entry;
        const void* listener;
    };
    template <class Entry>
    std::vector<Entry> inDispatchOrder(const std::vector<Entry>& entries) const;
    bool active(const Node* node) const;
    void finishTouch(Vec2 location, bool cancelled);
    // Erases the dead entries from touch_ and keys_.
    void sweep();
    void forgetEntry(const Node* node, uint64_t entry);

    std::vector<TouchEntry> touch_;
    std::vector<KeyEntry> keys_;
    std::vector<TouchEntry> claimed_;
    std::unordered_set<const void*> registered_;  // listeners still registered
    std::unordered_set<const Node*> paused_;
    // Each node's registrations, and those removed but still in touch_ or keys_.
    std::unordered_map<const Node*, std::vector<NodeListener>> byNode_;
    std::unordered_set<uint64_t> dead_;
    uint64_t nextEntry_ = 1;
    Touch current_;
    bool touching_ = false;
    bool enabled_ = true;
    bool blocked_ = false;
};

}  // namespace qe
