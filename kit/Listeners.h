#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/runtime/EventDispatcher.h"

namespace qe {
class Node;
}

namespace qm {

// The back key of a screen: `onBack` on release (as the key acts everywhere), while the
// listener is enabled. Keep the pointer to switch it off and on.
qe::KeyListenerPtr listenForBackKey(qe::Node* owner, std::function<void()> onBack,
                                    bool enabled = true);

// The touches of a screen that acts on touch down: `onDown` gets the point in the owner's
// space and the touch is claimed; its moves and its lift only keep `location` up to date.
qe::TouchListenerPtr listenForTouchDown(qe::Node* owner, std::function<void(qe::Vec2)> onDown);

}  // namespace qm
