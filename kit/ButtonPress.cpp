#include "kit/ButtonPress.h"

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

void playPress(qe::Node* button, PressDef def) {
    qe::Vec2 rest = def.restScale.value_or(qe::Vec2(1, Scale_XY));
    auto after = def.afterPress;
    button->runAction(qe::Sequence::create(
        qe::FadeTo::create(0, kBusy),
        qe::ScaleTo::create(def.stepSeconds, rest.x * def.squeeze, rest.y * def.squeeze),
        qe::ScaleTo::create(def.stepSeconds, rest.x, rest.y), qe::CallFunc::create([after] {
            if (after) after();
        }),
        qe::DelayTime::create(def.rearmDelay), qe::FadeTo::create(0, kArmed)));
}

void clickedSound() {
    qe::AudioEngine::playEffect("button_common.mp3");
}

}  // namespace qm
