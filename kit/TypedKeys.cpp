/*
 * Builds one keyboard listener on the owner node out of a set of optional callbacks: a claim test,
 * a press handler and a release handler. The three lambdas share one heap copy of the def, so it
 * lives as long as they do, and conditions such as `erasing` are asked afresh at each key.
 */
#include "kit/TypedKeys.h"

#include "engine/nodes/Node.h"

namespace qm {

qe::KeyListenerPtr listenForTypedKeys(qe::Node* owner, TypedKeysDef def) {
    auto shared = std::make_shared<TypedKeysDef>(std::move(def));
    qe::EventListenerKeyboard keys;
    keys.claims = [shared](qe::KeyCode key) {
        if (key == qe::KeyCode::Eraser)
            return shared->eraser && (!shared->erasing || shared->erasing());
        if (key == qe::KeyCode::Back) return shared->holdsBack && shared->holdsBack();
        return false;
    };
    keys.onKeyPressed = [shared](qe::KeyCode key) {
        // A zero from keyLetter means no letter and skips the call; 'c' is passed on as 2.
        if (char c = qe::keyLetter(key); c && shared->letterDown) shared->letterDown(c - 'a');
        if (key == qe::KeyCode::Eraser && shared->eraser) shared->eraser();
        if (key == qe::KeyCode::Done && shared->done) shared->done();
    };
    keys.onKeyReleased = [shared](qe::KeyCode key) {
        if (char c = qe::keyLetter(key); c && shared->letterUp) shared->letterUp(c - 'a');
        // The back key acts on release, as everywhere.
        if (key == qe::KeyCode::Back && shared->back && shared->holdsBack && shared->holdsBack())
            shared->back();
    };
    return owner->addKeyListener(std::move(keys));
}

}  // namespace qm
