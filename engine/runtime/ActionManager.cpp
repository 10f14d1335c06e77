/*
 * Steps the actions of each target and keeps target and action retained while there is work.
 * elements_ owns one Element per target, and the target points back at it. update() gives
 * established actions their full step, then stepFresh() gives those started during the frame a
 * zero step. While passDepth_ is above zero, removals only null their entries, so the indexes of
 * the running loops stay valid; compact() erases them once the pass is over.
 */
#include "engine/runtime/ActionManager.h"

#include <algorithm>
#include <cassert>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

namespace qe {
namespace {
// Zero steps can start more zero-length actions; a chain longer than this is a loop.
constexpr int kMaxFreshRounds = 1000;
}  // namespace

struct ActionManager::Element {
    Node* target;
    std::vector<Entry> actions;  // removed entries are nulled and compacted later
    bool paused = false;
    bool removed = false;  // no actions left; erased from elements_ by sweep()
};

ActionManager::ActionManager() = default;

// Actions are stopped before their target is released, so stop() still finds the node alive. A
// removed element has already given its retain back and is skipped. The pointer is cleared because
// a node may outlive the manager.
ActionManager::~ActionManager() {
    for (auto& e : elements_) {
        for (auto& entry : e->actions) {
            if (!entry.action) continue;
            entry.action->stop();
            entry.action->release();
        }
        if (e->removed) continue;
        e->target->actions_ = nullptr;
        e->target->release();
    }
}

ActionManager::Element* ActionManager::find(const Node* target) {
    return target ? target->actions_ : nullptr;
}

// `paused` counts only when this call creates the element; a target that already has actions keeps
// its present state. The action is retained and listed before startWithTarget(), so code called
// from there can already find or remove it.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    assert(action && target);
    Element* e = find(target);
    if (!e) {
        auto owned = std::make_unique<Element>();
        e = owned.get();
        e->target = target;
        e->paused = paused;
        target->retain();
        elements_.push_back(std::move(owned));
        target->actions_ = e;
    }
    action->retain();
    e->actions.push_back({action, inFrame_});
    action->startWithTarget(target);
}

// An action with no target, or whose target has no element, is ignored. The entry is nulled before
// stop(), so code called from stop() can't remove and release it a second time.
void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Element* e = find(action->getTarget());
    if (!e) return;
    for (auto& entry : e->actions) {
        if (entry.action != action) continue;
        entry.action = nullptr;
        action->stop();
        action->release();
        break;
    }
    if (passDepth_ == 0) compactTarget(e);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (auto& entry : e->actions) {
        if (!entry.action) continue;
        Action* a = std::exchange(entry.action, nullptr);
        a->stop();
        a->release();
    }
    if (passDepth_ == 0) compactTarget(e);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (auto& entry : e->actions) {
        if (entry.action && entry.action->getTag() == tag) {
            // Return at once: outside a pass, removeAction() compacts the entries and may free e.
            // Only the first match goes.
            removeAction(entry.action);
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* e = find(target);
    if (!e) return nullptr;
    for (auto& entry : e->actions) {
        if (entry.action && entry.action->getTag() == tag) return entry.action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    if (!e) return 0;
    return std::count_if(e->actions.begin(), e->actions.end(),
                         [](const Entry& entry) { return entry.action != nullptr; });
}

// A pause is not remembered for a target without actions: the `paused` argument of its next
// addAction() decides.
void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
    ++passDepth_;
    // Index loops: callbacks may add elements and actions while we walk them.
    size_t elementCount = elements_.size();
    for (size_t i = 0; i < elementCount; ++i) {
        Element* e = elements_[i].get();
        if (e->paused || e->removed) continue;
        size_t actionCount = e->actions.size();
        for (size_t k = 0; k < actionCount; ++k) {
            Action* a = e->actions[k].action;
            if (!a || e->actions[k].fresh) continue;
            // Without this reference, an action that removes itself could be destroyed while its
            // step() is still running.
            RefPtr<Action> keep(a);
            a->step(dt);
            // The step may have removed this action (or every action of the target).
            if (e->actions[k].action == a && a->isDone()) {
                e->actions[k].action = nullptr;
                a->stop();
                a->release();
            }
            if (e->paused) break;
        }
    }
    stepFresh();
    --passDepth_;
    compact();
}

void ActionManager::flushFresh() {
    ++passDepth_;
    stepFresh();
    --passDepth_;
    compact();
}

// Sizes are re-read here, unlike in update(), so an action started by a zero step is reached too:
// in the same round if it lies further on, in the next if it went to an element already passed.
// Entries of a paused target stay fresh until it resumes.
void ActionManager::stepFresh() {
    for (int round = 0; round < kMaxFreshRounds; ++round) {
        bool any = false;
        for (size_t i = 0; i < elements_.size(); ++i) {
            Element* e = elements_[i].get();
            if (e->paused || e->removed) continue;
            for (size_t k = 0; k < e->actions.size(); ++k) {
                if (!e->actions[k].action || !e->actions[k].fresh) continue;
                e->actions[k].fresh = false;
                any = true;
                Action* a = e->actions[k].action;
                RefPtr<Action> keep(a);
                a->step(0);
                if (e->actions[k].action == a && a->isDone()) {
                    e->actions[k].action = nullptr;
                    a->stop();
                    a->release();
                }
            }
        }
        if (!any) return;
    }
    logError("actions keep starting zero-length actions; stopped after " +
             std::to_string(kMaxFreshRounds) + " rounds");
}

// True only on the change from filled to empty, so the caller releases the target exactly once.
bool ActionManager::dropEmpty(Element* e) {
    std::erase_if(e->actions, [](const Entry& entry) { return entry.action == nullptr; });
    if (!e->actions.empty() || e->removed) return false;
    e->removed = true;
    ++removedElements_;
    e->target->actions_ = nullptr;
    return true;
}

// The target is copied out because sweep() may free e. With 10 elements the sixth removal sweeps
// (6 > 5); a lone element goes at once (1 > 0). The release comes last, as it may destroy the
// node.
void ActionManager::compactTarget(Element* e) {
    if (!dropEmpty(e)) return;
    Node* target = e->target;
    // The element itself leaves the list at a later sweep: removing one target's actions
    // costs that target's actions only, so tearing down N nodes stays linear.
    if (removedElements_ > elements_.size() / 2) sweep();
    target->release();
}

void ActionManager::sweep() {
    std::erase_if(elements_, [](const auto& e) { return e->removed; });
    removedElements_ = 0;
}

void ActionManager::compact() {
    std::vector<Node*> released;
    for (auto& e : elements_)
        if (dropEmpty(e.get())) released.push_back(e->target);
    sweep();
    // Last: a released target may be destroyed, and its destructor may touch us.
    for (Node* n : released) n->release();
}

// Removed elements are skipped because their target may already be destroyed.
size_t ActionManager::runningActionCount() const {
    size_t n = 0;
    for (auto& e : elements_)
        if (!e->removed) n += getNumberOfRunningActionsInTarget(e->target);
    return n;
}

}  // namespace qe
