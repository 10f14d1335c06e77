/*
 * Delivers touches, scrolls and keys to listeners attached to nodes of the running scene.
 * inDispatchOrder() picks and ranks the registrations for each new touch, scroll or key; moves and
 * the end of a touch go to the listeners that claimed it in touchBegan(). A registration's number
 * links its entry in touch_ or keys_ to the node's own list; when a node drops its listeners, the
 * numbers go into dead_ and the entries are swept later. Callbacks may change the registrations,
 * so the delivering loops run over copies and check registered_ again before each call.
 */
#include "engine/runtime/EventDispatcher.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>

#include "engine/nodes/DrawOrder.h"
#include "engine/nodes/Scene.h"
#include "engine/runtime/Director.h"

namespace qe {
namespace {

// The first epoch is 1, so the 0 stored by resumeTarget() never equals one.
uint64_t newEpoch() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace

EventDispatcher::EventDispatcher() : epoch_(newEpoch()) {}

TouchListenerPtr EventDispatcher::addTouchListener(TouchListenerPtr listener, Node* node) {
    registered_.insert(listener.get());
    touch_.push_back({listener, node, nextEntry_});
    node->listeners_.push_back({nextEntry_++, listener.get()});
    return listener;
}

KeyListenerPtr EventDispatcher::addKeyListener(KeyListenerPtr listener, Node* node) {
    registered_.insert(listener.get());
    keys_.push_back({listener, node, nextEntry_});
    node->listeners_.push_back({nextEntry_++, listener.get()});
    return listener;
}

// The entries left in touch_ and keys_ may outlive the node, so the node pointer of a dead entry
// must not be followed. Claims go at once, which ends the node's part in a touch in progress. With
// 8 entries, the fifth dead one triggers the sweep (5 > 4).
void EventDispatcher::removeListenersForNode(Node* node) {
    node->listenersPausedIn_ = 0;
    if (node->listeners_.empty()) return;
    for (const NodeListener& l : node->listeners_) {
        registered_.erase(l.listener);
        dead_.insert(l.entry);
    }
    node->listeners_.clear();
    std::erase_if(claimed_, [&](const TouchEntry& e) { return e.node == node; });
    // The dead entries leave the lists once they are half of them: removing one node's
    // listeners costs that node's listeners only, so tearing down N buttons stays linear.
    if (dead_.size() > (touch_.size() + keys_.size()) / 2) sweep();
}

// One set serves both lists, so it may be emptied only after both are filtered.
void EventDispatcher::sweep() {
    auto dead = [&](const auto& e) { return dead_.contains(e.entry); };
    std::erase_if(touch_, dead);
    std::erase_if(keys_, dead);
    dead_.clear();
}

size_t EventDispatcher::touchListenerCount() const {
    return std::count_if(touch_.begin(), touch_.end(),
                         [&](const TouchEntry& e) { return !dead_.contains(e.entry); });
}

void EventDispatcher::forgetEntry(Node* node, uint64_t entry) {
    std::erase_if(node->listeners_, [&](const NodeListener& l) { return l.entry == entry; });
}

void EventDispatcher::removeTouchListener(const TouchListenerPtr& listener) {
    registered_.erase(listener.get());
    std::erase_if(touch_, [&](const TouchEntry& e) {
        if (e.listener != listener) return false;
        // If the number was dead, the node has dropped it already and may be destroyed, so only
        // dead_ is updated; otherwise the node's own list must lose it too.
        if (!dead_.erase(e.entry)) forgetEntry(e.node, e.entry);
        return true;
    });
    std::erase_if(claimed_, [&](const TouchEntry& e) { return e.listener == listener; });
}

void EventDispatcher::removeKeyListener(const KeyListenerPtr& listener) {
    registered_.erase(listener.get());
    std::erase_if(keys_, [&](const KeyEntry& e) {
        if (e.listener != listener) return false;
        if (!dead_.erase(e.entry)) forgetEntry(e.node, e.entry);
        return true;
    });
}

// A finger still down is forgotten, so its later moves and end are ignored. enabled_ and blocked_
// keep their values.
void EventDispatcher::removeAll() {
    // A registration not yet dead belongs to a live node (its destructor removes them).
    for (const TouchEntry& e : touch_)
        if (!dead_.contains(e.entry)) e.node->listeners_.clear();
    for (const KeyEntry& e : keys_)
        if (!dead_.contains(e.entry)) e.node->listeners_.clear();
    touch_.clear();
    keys_.clear();
    claimed_.clear();
    registered_.clear();
    epoch_ = newEpoch();
    dead_.clear();
    touching_ = false;
    eraserAs_.reset();
}

void EventDispatcher::pauseTarget(Node* node) {
    node->listenersPausedIn_ = epoch_;
}
void EventDispatcher::resumeTarget(Node* node) {
    node->listenersPausedIn_ = 0;
}

bool EventDispatcher::active(const Node* node) const {
    return node && node->isRunning() && node->listenersPausedIn_ != epoch_;
}

// Numbers the running scene's nodes in draw order, drops entries that are dead, outside that scene
// or inactive, and sorts by falling number: nodes drawn as 0, 1, 2 are asked as 2, 1, 0. The dead
// check comes before the node is used, since that pointer may be stale. Without a running scene
// the result is empty. The copies hold shared pointers, so a listener removed by a callback stays
// valid through the caller's loop.
template <class Entry>
std::vector<Entry> EventDispatcher::inDispatchOrder(const std::vector<Entry>& entries) const {
    std::unordered_map<const Node*, size_t> order;
    if (Scene* scene = Director::getInstance().getRunningScene())
        forEachInDrawOrder(scene, [&](const Node* n) { order.emplace(n, order.size()); });
    std::vector<std::pair<size_t, Entry>> ranked;
    for (const auto& e : entries) {
        if (dead_.contains(e.entry)) continue;
        auto it = order.find(e.node);
        if (it == order.end() || !active(e.node)) continue;
        ranked.emplace_back(it->second, e);
    }
    // The node drawn last is asked first; a node's own listeners in order of registration.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Entry> out;
    out.reserve(ranked.size());
    for (auto& r : ranked) out.push_back(std::move(r.second));
    return out;
}

// A second press while a finger is down first cancels the earlier touch where it last was.
// Listeners are then asked in order until one both claims and swallows; one that returns false
// doesn't block those behind it.
void EventDispatcher::touchBegan(Vec2 location) {
    if (touching_) finishTouch(current_.location_, true);
    if (!enabled_ || blocked_) return;
    current_.start_ = current_.previous_ = current_.location_ = location;
    touching_ = true;
    claimed_.clear();
    for (auto& e : inDispatchOrder(touch_)) {
        if (!registered_.contains(e.listener.get()) || !e.listener->enabled) continue;
        if (!enabled_ || blocked_) break;
        if (!e.listener->onTouchBegan || !e.listener->onTouchBegan(&current_)) continue;
        // onTouchBegan may have removed its own listener, which then gets no claim even if it
        // returned true.
        if (!registered_.contains(e.listener.get())) continue;
        claimed_.push_back(e);
        if (e.listener->swallowTouches) break;
    }
}

// Positions are updated even while input is off, so the first delta after it comes back spans one
// move only. The claims are copied because a callback may call cancelTouchForOthers().
void EventDispatcher::touchMoved(Vec2 location) {
    if (!touching_) return;
    current_.previous_ = current_.location_;
    current_.location_ = location;
    if (!enabled_ || blocked_) return;
    auto claimed = claimed_;
    for (auto& e : claimed) {
        if (!registered_.contains(e.listener.get()) || !e.listener->enabled || !active(e.node))
            continue;
        // Still claimed? (a scroll view may have cancelled the others meanwhile)
        if (std::none_of(claimed_.begin(), claimed_.end(),
                         [&](const TouchEntry& c) { return c.listener == e.listener; }))
            continue;
        if (e.listener->onTouchMoved) e.listener->onTouchMoved(&current_);
    }
}

void EventDispatcher::touchEnded(Vec2 location) {
    finishTouch(location, false);
}

void EventDispatcher::touchCancelled(Vec2 location) {
    finishTouch(location, true);
}

// The touch is closed and its claims taken out before any callback, so a callback sees
// isTouching() false and can't end the touch again. If input is off by then, the claimers hear
// nothing.
void EventDispatcher::finishTouch(Vec2 location, bool cancelled) {
    if (!touching_) return;
    touching_ = false;
    current_.previous_ = current_.location_;
    current_.location_ = location;
    auto claimed = std::move(claimed_);
    claimed_.clear();
    if (!enabled_ || blocked_) return;
    for (auto& e : claimed) {
        if (!registered_.contains(e.listener.get()) || !e.listener->enabled || !active(e.node))
            continue;
        auto& fn = cancelled ? e.listener->onTouchCancelled : e.listener->onTouchEnded;
        if (fn) fn(&current_);
    }
}

// The touch itself goes on for `keep`. Claims are withdrawn before the callbacks run, so
// touchMoved() skips these listeners even when it is halfway through its own copy.
void EventDispatcher::cancelTouchForOthers(const EventListenerTouchOneByOne* keep) {
    std::vector<TouchEntry> others;
    std::erase_if(claimed_, [&](const TouchEntry& e) {
        if (e.listener.get() == keep) return false;
        others.push_back(e);
        return true;
    });
    for (auto& e : others) {
        if (registered_.contains(e.listener.get()) && e.listener->onTouchCancelled)
            e.listener->onTouchCancelled(&current_);
    }
}

// With two live listeners of which one claims A, that one alone receives A, while a key neither
// claims reaches both.
std::vector<EventDispatcher::KeyEntry> EventDispatcher::keyReceivers(KeyCode key) const {
    std::vector<KeyEntry> live, claimers;
    for (auto& e : inDispatchOrder(keys_)) {
        if (!registered_.contains(e.listener.get()) || !e.listener->enabled) continue;
        live.push_back(e);
        if (e.listener->claims && e.listener->claims(key)) claimers.push_back(e);
    }
    return claimers.empty() ? live : claimers;
}

bool EventDispatcher::isClaimed(KeyCode key) const {
    for (auto& e : inDispatchOrder(keys_))
        if (registered_.contains(e.listener.get()) && e.listener->enabled && e.listener->claims &&
            e.listener->claims(key))
            return true;
    return false;
}

void EventDispatcher::deliverKey(KeyCode key, bool pressed) {
    if (!enabled_ || blocked_) return;
    for (auto& e : keyReceivers(key)) {
        if (!enabled_) break;
        // An earlier receiver may have removed or disabled this one.
        if (!registered_.contains(e.listener.get()) || !e.listener->enabled) continue;
        auto& fn = pressed ? e.listener->onKeyPressed : e.listener->onKeyReleased;
        if (fn) fn(key);
    }
}

void EventDispatcher::keyPressed(KeyCode key) {
    if (key == KeyCode::Eraser) {
        key = isClaimed(KeyCode::Eraser) ? KeyCode::Eraser : KeyCode::Back;
        eraserAs_ = key;
    }
    deliverKey(key, true);
}

void EventDispatcher::keyReleased(KeyCode key) {
    if (key == KeyCode::Eraser) {
        // Released as it was pressed, whoever claims the eraser by now (an erased last
        // letter may have ended the claim): a press that erased never goes back.
        if (!eraserAs_) return;
        key = *eraserAs_;
        // Cleared before delivery, so a second release without a new press is dropped.
        eraserAs_.reset();
    }
    deliverKey(key, false);
}

void EventDispatcher::scrolled(Vec2 location, float amount) {
    if (!enabled_ || blocked_ || touching_) return;
    for (auto& e : inDispatchOrder(touch_)) {
        if (!registered_.contains(e.listener.get()) || !e.listener->enabled) continue;
        if (e.listener->onScroll && e.listener->onScroll(location, amount)) return;
    }
}

// Relies on the letters being consecutive in KeyCode: 'C' becomes 'c', offset 2, and so the second
// key after A.
KeyCode letterKey(char c) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c < 'a' || c > 'z') return KeyCode::Other;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
}

// Keys listed before A give a negative index, Done for instance -1, and so return 0.
char keyLetter(KeyCode key) {
    const int index = static_cast<int>(key) - static_cast<int>(KeyCode::A);
    if (index < 0 || index >= 26) return 0;
    return static_cast<char>('a' + index);
}

}  // namespace qe
