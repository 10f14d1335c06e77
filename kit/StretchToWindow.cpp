/*
 * Scales width and height apart: a 384 x 1024 picture in a 768 x 1024 window gets 2 and 1.
 */
#include "kit/StretchToWindow.h"

#include "engine/nodes/Node.h"
#include "engine/runtime/Director.h"

namespace qm {

void stretchToWindow(qe::Node* node) {
    qe::Size content = node->getContentSize();
    if (content.width <= 0 || content.height <= 0) return;
    qe::Size window = qe::Director::getInstance().getWinSize();
    node->setScale(window.width / content.width, window.height / content.height);
}

}  // namespace qm
