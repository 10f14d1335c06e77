#pragma once

#include <memory>
#include <vector>

namespace qe {

class Action;
class Node;

// Steps every running action once per frame. Targets are retained while they have
// actions. Timing: an action run between frames (from a touch, a test, a host command)
// gets the full dt of the next frame; one run during a frame's update gets a zero
// step in that same frame (so a zero-length action completes in the frame it starts)
// and full steps from the next frame on.
class ActionManager {
  public:
    // A target's actions (defined in the .cpp). The target holds a pointer to its own,
    // so finding a node's actions costs no look-up: tearing down N nodes stays linear
    // and touches each node's own memory only.
    struct Element;

    ActionManager();
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // The frame's pass over all actions.
    void update(float dt);
    // Zero steps for actions run after the pass (by timers) in the same frame.
    void flushFresh();
    // Called by the director around the update phase of a frame.
    void setInFrameUpdate(bool on) { inFrame_ = on; }

    size_t runningActionCount() const;

  private:
    struct Entry {
        Action* action;
        bool fresh;  // waits for its zero step
    };

    static Element* find(const Node* target);
    void stepFresh();
    // Drops e's removed entries; true when that left it empty (marked removed, and no
    // longer the target's).
    bool dropEmpty(Element* e);
    // After a removal between passes: e's entries only, and its target released if done.
    void compactTarget(Element* e);
    // Erases the elements marked removed.
    void sweep();
    void compact();

    std::vector<std::unique_ptr<Element>> elements_;
    bool inFrame_ = false;
    int passDepth_ = 0;
    size_t removedElements_ = 0;  // marked removed, still in elements_ until a sweep
};

}  // namespace qe
