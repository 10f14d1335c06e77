#pragma once

namespace qe {
class Node;
}

namespace qm {

// Scales a node so its content covers the whole window (768 x 1024), width and height
// independently. A node without content (a missing image) is left as it is.
void stretchToWindow(qe::Node* node);

}  // namespace qm
