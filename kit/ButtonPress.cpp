/*
 * Plays the press animation of a node and keeps its armed or busy state in the node's opacity.
 * pulse() turns a PressDef into one Sequence, playPress() does the same with the busy flag forced
 * on, and the functions returning a PressDef only preset fields. pulse() does not consult
 * isArmed(), so a caller that wants to drop a second tap has to ask first.
 */
#include "kit/ButtonPress.h"

#include <vector>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/device/AudioEngine.h"
#include "engine/nodes/Node.h"
#include "kit/globals.h"

namespace qm {

bool isArmed(const qe::Node* button) {
    return button && button->getOpacity() == kArmed;
}

PressDef defaultPressDef() {
    return {};
}

PressDef plainPulseDef() {
    PressDef def;
    def.busy = false;
    return def;
}

PressDef unsqueezedPressDef() {
    PressDef def;
    def.restScale = qe::Vec2(1, 1);
    return def;
}

void pulse(qe::Node* node, PressDef def) {
    // The squeeze is relative to this scale, not to the node's current one: with rest (1, 1) and
    // squeeze 0.9 the node shrinks to 0.9 and ends at 1.
    const qe::Vec2 rest = def.restScale.value_or(qe::Vec2(1, Scale_XY));
    std::vector<qe::FiniteTimeAction*> steps;
    if (def.busy) {
        // NOTE: at once, not in the action's first frame: a video that starts in this
        // frame pauses the game before that frame, and the button would stay armed.
        node->setOpacity(kBusy);
        steps.push_back(qe::FadeTo::create(0, kBusy));
    }
    steps.push_back(
        qe::ScaleTo::create(def.stepSeconds, rest.x * def.squeeze, rest.y * def.squeeze));
    steps.push_back(qe::ScaleTo::create(def.backSeconds.value_or(def.stepSeconds), rest.x, rest.y));
    if (def.afterPress) steps.push_back(qe::CallFunc::create(def.afterPress));
    if (def.holdSeconds > 0) steps.push_back(qe::DelayTime::create(def.holdSeconds));
    if (def.busy) {
        // Follows the callback and the hold, so with the defaults the button is armed again 0.2 +
        // 0.2 + 0 + 1.0 = 1.4 seconds after the press.
        steps.push_back(qe::DelayTime::create(def.rearmDelay));
        steps.push_back(qe::FadeTo::create(0, kArmed));
    }
    node->runAction(qe::Sequence::create(steps));
}

void playPress(qe::Node* button, PressDef def) {
    def.busy = true;
    pulse(button, std::move(def));
}

void clickedSound() {
    qe::AudioEngine::playEffect("button_common.mp3");
}

}  // namespace qm
