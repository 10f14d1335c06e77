/*
 * Registers a screen's back-key and touch-down listeners on its node and returns the listener
 * pointer to the caller.
 */
#include "kit/Listeners.h"

#include "engine/nodes/Node.h"
#include "kit/globals.h"

namespace qm {

qe::KeyListenerPtr listenForBackKey(qe::Node* owner, std::function<void()> onBack, bool enabled) {
    qe::EventListenerKeyboard keys;
    keys.onKeyReleased = [onBack = std::move(onBack)](qe::KeyCode key) {
        if (key == qe::KeyCode::Back) onBack();
    };
    keys.enabled = enabled;
    return owner->addKeyListener(std::move(keys));
}

qe::TouchListenerPtr listenForTouchDown(qe::Node* owner, std::function<void(qe::Vec2)> onDown) {
    qe::EventListenerTouchOneByOne touch;
    touch.onTouchBegan = [owner, onDown = std::move(onDown)](qe::Touch* t) {
        onDown(owner->convertToNodeSpace(t->getLocation()));
        // Returning true claims the touch, without which its moves and lift would not reach the
        // handlers below. `location` is not written on touch down, so onDown should use its
        // argument.
        return true;
    };
    touch.onTouchMoved = [owner](qe::Touch* t) {
        location = owner->convertToNodeSpace(t->getLocation());
    };
    touch.onTouchEnded = [owner](qe::Touch* t) {
        location = owner->convertToNodeSpace(t->getLocation());
    };
    return owner->addTouchListener(std::move(touch));
}

}  // namespace qm
