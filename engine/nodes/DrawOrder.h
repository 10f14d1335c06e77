#pragma once

#include <algorithm>
#include <vector>

#include "engine/nodes/Node.h"

namespace qe {

// Draw order, the one rule that drawing, touch priority (the node drawn last is asked
// first), the headless dump and the tests' node look-ups share: a node's children with
// local z < 0 (by z, then order of arrival), then the node itself, then its children with
// z >= 0 (by z, then order of arrival). So a z = 0 child is drawn over its parent, and of
// two siblings with the same z the one added later is drawn over the other.
//
// Calls `child(c)` for every child `c` of `node` and `self()` once, in draw order. It does
// not descend: `child` decides what happens below (the renderer carries its transform and
// opacity down that way). `child` and `self` must not add or remove children of `node`.
template <class ChildFn, class SelfFn>
void visitInDrawOrder(const Node& node, ChildFn&& child, SelfFn&& self) {
    const std::vector<Node*>& children = node.getChildren();
    auto run = [&](const std::vector<Node*>& ordered) {
        size_t i = 0;
        for (; i < ordered.size() && ordered[i]->getLocalZOrder() < 0; ++i) child(ordered[i]);
        self();
        for (; i < ordered.size(); ++i) child(ordered[i]);
    };
    // Children are kept in order of arrival, so children whose z never decreases are
    // already in draw order: the common case is drawn without sorting or allocating.
    const bool inOrder = std::is_sorted(
        children.begin(), children.end(),
        [](const Node* a, const Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
    if (inOrder)
        run(children);
    else
        run(node.sortedChildren());
}

// Calls `fn(n)` for every node `n` of the subtree at `root`, `root` included, in draw
// order: the node drawn first comes first. `fn` must not add or remove nodes.
template <class Fn>
void forEachInDrawOrder(Node* root, Fn&& fn) {
    visitInDrawOrder(
        *root, [&](Node* child) { forEachInDrawOrder(child, fn); }, [&] { fn(root); });
}

}  // namespace qe
